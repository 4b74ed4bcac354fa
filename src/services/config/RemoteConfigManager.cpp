/*
 * Answers typed reads of remote settings from two sources: the fetched values of the service and a
 * built-in table of defaults. Every typed getter goes through Read, which picks the source and
 * returns text, and the getter then converts that text. Init fills the table and starts the fetch;
 * when the fetch has ended, OnFetched opens the remote source and tells the listeners.
 */
#include "services/config/RemoteConfigManager.h"

#include <fmt/format.h>

#include <charconv>

#include "Settings.h"
#include "data/Const.h"
#include "engine/core/Log.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/Extend.h"

namespace {

// The values have mixed types here, but Read turns them into text, so a getter parses a default
// just as it parses a fetched value.
platform::RemoteValues BuiltInDefaults() {
    using namespace RemoteKey;
    return {
        {AND_INT, ""},
        {AND_RV, QUELLAN_REWARDED_AD_UNIT},
        {FREE_BOX, 5},
        {FREE_GEM, 5},
        {FREE_BOX_CD, 60},
        {FREE_GEM_CD, 300},
        {REDPOINT_SHOP, 1},
        {AD_BUTTON_LIGHT, 0},
        {MAIL_URL, QUELLAN_SUPPORT_MAIL},
        {INSTER_CD, -1},
        {AB_TEST, 1},
        {NOAD_POP_TIME, 0},
        {ADJUST_REVENUE_PER, 0.85},
        {FIREBASE_REVENUE_PER, 1.0},
        {AB_TEST_IAP, 1},
        {ADMOB_REPORT, false},
        {UNLOCK_SUPERMARKET_TIME, 28800},
        {UNLOCK_WORKSHOP_TIME, 7200},
        {HELICOPTER_OPEN, false},
        {app_AdjustEvents, ""},
        {taichi_v5, ""},
        {SLOTADNUM, 6},
        {app_MixRevenueThreshold, 1},
        {com_VersionId, 0},
        {COUPON_BUBBLE_CD, 1200},
        {FB_TRACKINGENABLED, true},
        {SHOP_IAP_PRODUCTIDS, Const::SHOP_IAP_PRODUCTIDS},
        {ACTIVITY_OPEN, true},
        {ACTIVITY_START_TIME, "2022/12/2 00:00:00"},
        {ACTIVITY_DURATION, 432000},
        {ACTIVITY_END, false},
        {SPECIAL_ACTIVITYS, ""},
        {REPORTCRASHLYTICS, false},
        {REPORTLOGTYPE, 4},
        {REPORTTIMEINTERVAL, 120.0},
        {TOTAL_ADS_REVENUE_THRESHOLD, 0.01},
        {CHECK_NETWORK, true},
    };
}

template <class Number>
Number Parse(const std::string& text) {
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed. "12.5" asked for as a long stops at the point and throws,
    // as do an empty text, a leading space and a number too large for the type.
    if (failure != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("The remote value \"{}\" is not a number of the asked kind", text));
    }
    return value;
}

}  // namespace

void RemoteConfigManager::Init() {
    // Filled before the fetch starts, since Read has nothing else to look in until it ends. Before
    // Init, each key reads as "0" with an error in the log.
    defaults_ = BuiltInDefaults();
    rcHandler_.Init(defaults_, Closure(this, [this] {
                        // OnFetched is handed to SupportBehavior with a delay of 0 instead of
                        // being called directly from the service's callback.
                        SupportBehavior::AddCallbackAfter(0, Bind(this, &RemoteConfigManager::OnFetched));
                    }));
}

std::string RemoteConfigManager::GetStringValue(std::string_view key) const { return Read(key, "string"); }

std::int64_t RemoteConfigManager::GetLongValue(std::string_view key) const {
    return Parse<std::int64_t>(Read(key, "long"));
}

double RemoteConfigManager::GetDoubleValue(std::string_view key) const { return Parse<double>(Read(key, "double")); }

float RemoteConfigManager::GetFloatValue(std::string_view key) const { return Parse<float>(Read(key, "float")); }

bool RemoteConfigManager::GetBoolValue(std::string_view key) const {
    // Unlike the number getters this does not throw: "TRUE" and "1" are true, and everything else,
    // such as "yes" or "2", is false.
    const std::string text = ToLower(Read(key, "bool"));
    return text == "1" || text == "true";
}

void RemoteConfigManager::OnFetched() {
    // Set before the event, so that a listener that reads a value while handling it already gets
    // the fetched one.
    isFetch_ = true;
    EvtDispatcher::Trigger(Events::OnRCFetched);
}

std::string RemoteConfigManager::Read(std::string_view key, std::string_view kind) const {
    if (isFetch_) {
        if (auto text = rcHandler_.GetRCValue(key)) return *text;
    }
    // Reached before the fetch has ended, and also afterwards for a key for which the service
    // returns no value.
    if (const auto found = defaults_.find(key); found != defaults_.end()) return platform::ToText(found->second);
    Log::Error(fmt::format("Try to get a unavailble {} value!", kind));
    return "0";
}
