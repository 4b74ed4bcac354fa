/*
 * Turns revenue events into reports for the analytics and attribution services.
 * BaseRevenueReporter reads the kind from the payload and calls OnImpression, OnPurchase or
 * OnRequest, and each reporter overrides those it cares about. Some send every event as it comes,
 * others add up advert revenue in the player's record and send it once a threshold is reached. The
 * attribution service is reached through Track, which needs a token from the record, so the record
 * must exist before revenue arrives.
 */
#include "services/analytics/RevenueReporters.h"

#include <fmt/format.h>

#include "Settings.h"
#include "engine/core/Log.h"
#include "framework/services/AppStatic.h"
#include "framework/services/Mgr.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/Extend.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/StoreListing.h"
#include "player/DataStatic.h"
#include "player/PlayerRecordModel.h"
#include "services/ads/MediationADHandler.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

using platform::AdInfo;
using platform::EventParameters;

constexpr const char* kAdvertCurrency = "USD";

void LogEvent(const std::string& name, const EventParameters& parameters) {
    platform::Get<platform::Analytics>().LogEvent(name, parameters);
}

/// False when the name has no token, and nothing was sent.
bool Track(const std::string& name, platform::AttributionEvent event) {
    // The event is a copy, so the token can be filled in here and callers need only give the name.
    event.token = DataStatic::playerRecord->GetAdjustToken(name);
    if (event.token.empty()) return false;
    platform::Get<platform::Attribution>().Track(event);
    return true;
}

// Keeps a parameter present, with a visible placeholder, when its text is empty.
std::string OrNull(const std::string& text) { return text.empty() ? "Null" : text; }

EventParameters GetParameterByADInfo(const AdInfo& info, const std::string& format) {
    return {{"report_from", Mediation::RevenueSource},
            {"mediation", Mediation::Name},
            {"report_data_version", "1"},
            {"app_version", QUELLAN_VERSION},
            {"adunit_id", OrNull(info.adUnitId)},
            {"adunit_name", OrNull(info.adUnitId)},
            {"adunit_format", OrNull(format)},
            {"id", ReplaceAll(AppUtils::NewGuid(), "-", "")},
            {"currency", kAdvertCurrency},
            {"value", info.revenue},
            {"publisher_revenue", fmt::to_string(info.revenue)},
            {"country", platform::Get<platform::AdNetwork>().CountryCode()},
            {"precision", info.revenuePrecision},
            {"network_name", OrNull(ToLower(info.networkName))},
            {"network_placement_id", OrNull(info.networkPlacement)},
            {"scene", "Null"},
            {"type", "ads"}};
}

EventParameters GetParameterByIAPInfo(const PurchaseContext& purchase) {
    return {{"currency", purchase.isoCurrencyCode},
            {"value", purchase.localPrice * AppStatic::FIREBASE_REVENUE_PER},
            {"transactionID", purchase.transactionId},
            {"type", "purchase"}};
}

void ReportImpression(const std::string& name, const AdInfo& info, const std::string& format) {
    LogEvent(name, GetParameterByADInfo(info, format));
    // Only the attribution service gets the scaled revenue; the analytics event above carries the
    // plain figure. A name without a token is simply not tracked, hence the ignored result.
    Track(name, {.revenue = info.revenue * AppStatic::ADJUST_REVENUE_PER,
                 .currency = kAdvertCurrency,
                 .partnerParameters = {{"type", "ads"}}});
}

void TrackPurchase(const std::string& name, const PurchaseContext& purchase, const std::string& reporterName) {
    const double revenue = purchase.localPrice * AppStatic::ADJUST_REVENUE_PER;
    if (!Track(name, {.revenue = revenue,
                      .currency = purchase.isoCurrencyCode,
                      .transactionId = purchase.transactionId,
                      .receipt = purchase.receipt,
                      .partnerParameters = {{"type", "purchase"}}})) {
        // Without a token nothing was tracked, so the event below, which records that this
        // reporter has sent a purchase, must not go out either.
        return;
    }
    if (DataStatic::isDebuggerModel) {
        Log::Error(fmt::format("{} token:{} factor:{}", name, DataStatic::playerRecord->GetAdjustToken(name),
                               AppStatic::ADJUST_REVENUE_PER));
        Log::Error(
            fmt::format("revenue:{} {} transaction:{}", revenue, purchase.isoCurrencyCode, purchase.transactionId));
    }
    Mgr::analyMgr->Event(reporterName);
}

// Sends the value as given to both services. A caller that wants a factor applied has to do so
// first.
void ReportValue(const std::string& name, double value, const std::string& currency) {
    Log::Info(fmt::format("{} revenue:{} {}", name, value, currency));
    LogEvent(name, {{"currency", currency}, {"value", value}});
    Track(name, {.revenue = value, .currency = currency});
}

/// Gives what is left of the total: nothing once it has been reported.
double ReportIfAbove(double total, double threshold, const std::string& name) {
    // A total equal to the threshold is reported. The whole sum goes out, not just the threshold:
    // 0.008 kept plus 0.005 new is 0.013, which passes 0.01, is sent as 0.013 and leaves 0.
    if (total < threshold) return total;
    ReportValue(name, total, kAdvertCurrency);
    return 0;
}

void ReportInstallReferrer(const std::optional<std::string>& referrer) {
    constexpr size_t kLongestParameter = 90;
    PlayerRecordModel& record = *DataStatic::playerRecord;
    // A referrer already in the record means that it was reported before, so it is sent once per
    // player record.
    if (!referrer || referrer->empty() || !record.GetInstallRef().empty()) return;
    EventParameters pieces;
    for (size_t start = 0; start <= referrer->size(); start += kLongestParameter) {
        // The number is taken before the piece is added, so names start at data_0. A referrer of
        // 200 characters gives data_0 and data_1 with 90 each and data_2 with 20.
        pieces.emplace_back(fmt::format("data_{}", pieces.size()), referrer->substr(start, kLongestParameter));
    }
    LogEvent("qz_install_referrer", pieces);
    // Stored whole, not in pieces; this is what stops the next request at the check above.
    record.SetInstallRef(*referrer);
}

}  // namespace

void BaseRevenueReporter::OnReceiveRevenue(const Payload& payload) {
    switch (payload.Get<eRevenueType>(0)) {
        case eRevenueType::AD:
            // Impressions without positive revenue go no further, so the reporters need not check
            // for them.
            if (payload.Get<AdInfo>(1).revenue > 0) OnImpression(payload.Get<AdInfo>(1), payload.Get<std::string>(2));
            break;
        case eRevenueType::IAP: OnPurchase(payload.Get<PurchaseContext>(1)); break;
        case eRevenueType::Normal: OnRequest(payload.Get<eReporterType>(1)); break;
    }
}

void TotalAdsRevenue001Reporter::OnImpression(const AdInfo& info, const std::string&) {
    constexpr double kDefaultThreshold = 0.01;
    PlayerRecordModel& record = *DataStatic::playerRecord;
    const auto& thresholds = record.GetRevenueReportsName();
    const auto configured = thresholds.find("total_ads_revenue_threshold");
    // The configured threshold wins; the default of 0.01 applies when the record has no entry of
    // that name.
    const double threshold = configured == thresholds.end() ? kDefaultThreshold : configured->second;
    const double total = record.GetAggregatedAdValue() + info.revenue;
    // Stores either the grown total or 0 after a report, so small amounts carry over to the next
    // impression.
    record.SetAggregatedAdValue(ReportIfAbove(total, threshold, "Total_Ads_Revenue_001"));
    if (DataStatic::isDebuggerModel) Log::Info(fmt::format("revenue:{}", record.GetAggregatedAdValue()));
}

void QzAdImpressionReporter::OnImpression(const AdInfo& info, const std::string& format) {
    ReportImpression("qz_ad_impression", info, format);
}

void AdImpressionReporter::OnImpression(const AdInfo& info, const std::string& format) {
    ReportImpression("ad_impression", info, format);
}

void QzRevenueReporter::OnImpression(const AdInfo& info, const std::string& format) {
    ReportImpression("qz_revenue", info, format);
}

void QzRevenueReporter::OnPurchase(const PurchaseContext& purchase) {
    TrackPurchase("qz_revenue", purchase, "QzRevenueReporter");
    // Sent even when TrackPurchase found no token, since that only holds back the attribution
    // side. The two sides also use different factors.
    LogEvent("qz_revenue", GetParameterByIAPInfo(purchase));
}

void QzInAppPurchaseReporter::OnPurchase(const PurchaseContext& purchase) {
    TrackPurchase("qz_in_app_purchase", purchase, "QzInAppPurchaseReporter");
    LogEvent("qz_in_app_purchase", GetParameterByIAPInfo(purchase));
}

void InAppPurchaseReporter::OnPurchase(const PurchaseContext& purchase) {
    // Goes to the attribution service alone; the analytics service gets its purchase from the
    // clone reporter below, under another name.
    TrackPurchase("in_app_purchase", purchase, "InAppPurchaseReporter");
}

void InAppPurchaseCloneReporter::OnPurchase(const PurchaseContext& purchase) {
    LogEvent("in_app_purchase_clone", GetParameterByIAPInfo(purchase));
}

void InstallReferrerReporter::OnRequest(eReporterType type) {
    if (type != eReporterType::InstallReferrer) return;
    // The answer arrives through ReportInstallReferrer, which decides whether there is anything
    // new to send.
    platform::Get<platform::StoreListing>().RequestInstallReferrer(ReportInstallReferrer);
}

void TaichiRevenueReporter::OnImpression(const AdInfo& info, const std::string&) {
    PlayerRecordModel& record = *DataStatic::playerRecord;
    for (const auto& [name, threshold] : record.GetRevenueReportsName()) {
        // Each name has its own running sum and threshold. With 0.04 kept for two names and 0.02
        // coming in, a threshold of 0.05 sends 0.06 and restarts at 0, while one of 0.1 keeps
        // 0.06.
        record.UpdateRevenueReport(name, ReportIfAbove(record.GetRevenueReport(name) + info.revenue, threshold, name));
    }
    // Saved once after the loop, when all the sums are up to date.
    record.SaveRevenueStr();
}

void TaichiRevenueReporter::OnPurchase(const PurchaseContext& purchase) {
    for (const auto& [name, threshold] : DataStatic::playerRecord->GetRevenueReportsName()) {
        // A purchase is reported in full under every configured name at once. It is not compared
        // with the thresholds and leaves the advert sums alone.
        ReportValue(name, purchase.localPrice * AppStatic::FIREBASE_REVENUE_PER, purchase.isoCurrencyCode);
    }
}
