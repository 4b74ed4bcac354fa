/*
 * Translates the common analytics calls into those of four platform services, one handler for
 * each. The main handler and the attribution handler need the player's record, so their set-up
 * runs in coroutines that poll until it exists. The main one also waits for the shared service
 * start and drops events until OnStarted reports success. The attribution handler is the one that
 * uses the install callback.
 */
#include "services/analytics/AnalyticsHandlers.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/time/SupportBehavior.h"
#include "framework/utils/Extend.h"
#include "platform/Attribution.h"
#include "player/DataStatic.h"
#include "player/PlayerRecordModel.h"
#include "services/analytics/AnalyticsServiceInstance.h"

namespace {

using platform::Get;

constexpr float kAnalyticsPollSeconds = 0.1f;
constexpr float kAttributionPollSeconds = 1;

// Turns "a-b c" into "a_b_c"; other characters pass unchanged.
std::string Safe(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == ' ' || c == '-'; }, '_');
    return text;
}

Routine IdentifyPlayer() {
    while (!DataStatic::playerRecord) co_await Seconds(kAnalyticsPollSeconds);
    Get<platform::Analytics>().SetUserId(DataStatic::playerRecord->GetDuid());
    Log::Info("The analytics user id is set");
    DataStatic::playerRecord->FirstOpen();
    Get<platform::Analytics>().RequestInstanceId([](const std::string& id) {
        DataStatic::FUID = id;
        if (DataStatic::isDebuggerModel) Log::Error(fmt::format("FUID:{}", id));
    });
}

// The parameters are taken by value because the coroutine may still be waiting after its caller
// has returned, when a reference would dangle.
Routine StartAttribution(std::string appToken, BaseAnalytics::InstallCallback installCallback) {
    while (!DataStatic::playerRecord) co_await Seconds(kAttributionPollSeconds);
    platform::Attribution::Config config;
    config.appToken = appToken;
    // The same id goes to the main analytics as its user id, so it can link a player's data in
    // both.
    config.callbackParameters["kwid"] = DataStatic::playerRecord->GetDuid();
    config.onAttributionChange = [installCallback](const std::string& network, const std::string& campaign) {
        // An empty network counts as the store, and so does one with "organic" anywhere in it,
        // whatever its case: "Organic" gives GP, any other name gives AD.
        const bool paid = !network.empty() && ToLower(network).find("organic") == std::string::npos;
        installCallback(paid ? eInstallRef::AD : eInstallRef::GP, campaign);
    };
    Get<platform::Attribution>().Start(std::move(config));
}

// Catches standard exceptions here so that a failed report cannot interrupt the game code that
// sent it.
void SendCustomEvent(const std::string& name, const std::string& value) {
    try {
        Get<platform::SecondAnalytics>().CustomEvent(ToLower(name), value);
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("Error:{}", failure.what()));
    }
}

}  // namespace

void AnalyticsServiceHandler::InitAnalytics(const std::string&, InstallCallback) {
    AnalyticsServiceInstance::InitIfOK(Bind(this, &AnalyticsServiceHandler::OnStarted));
}

void AnalyticsServiceHandler::Event(const std::string& name) {
    if (available_) Get<platform::Analytics>().LogEvent(Safe(name), {});
}

void AnalyticsServiceHandler::Event(const std::string& name, const std::string& value) {
    // The cleaned name serves twice, as the event and as the key of its one parameter.
    if (available_) Get<platform::Analytics>().LogEvent(Safe(name), {{Safe(name), Safe(value)}});
}

// Pads to three digits, so level 7 is sent as "zzLevel007" and names sort in level order up to
// 999.
void AnalyticsServiceHandler::AchievedLevel(int level) { Event(fmt::format("zzLevel{:03}", level)); }

void AnalyticsServiceHandler::OnStarted(bool available) {
    available_ = available;
    // Runs whether or not the service is available, so the record's FirstOpen is called in both
    // cases.
    SupportBehavior::Run(IdentifyPlayer());
}

void SecondAnalyticsHandler::InitAnalytics(const std::string&, InstallCallback) {
    Get<platform::SecondAnalytics>().Start();
}

void SecondAnalyticsHandler::Event(const std::string& name, const std::string& value) {
    SendCustomEvent(name, ToLower(value));
}

void SecondAnalyticsHandler::Event(const std::string& name, const platform::EventParameters& parameters) {
    std::string joined;
    for (const auto& [key, value] : parameters) {
        // Each pair ends in a semicolon, the last one too: a = 1 and b = x give "a=1;b=x;". The
        // visit formats whichever type the value holds.
        joined += fmt::format("{}={};", key, std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    }
    SendCustomEvent(name, joined);
}

void AttributionHandler::InitAnalytics(const std::string& appToken, InstallCallback installRefCb) {
    SupportBehavior::Run(StartAttribution(appToken, std::move(installRefCb)));
}

void AttributionHandler::Event(const std::string& name) {
    Get<platform::Attribution>().Track({.token = GetEvtName(name)});
}

void AttributionHandler::Event(const std::string& name, const std::string& value) {
    if (name.empty()) return;
    // The value travels as a partner parameter under the event's plain name, while the event
    // itself is known by its token.
    Get<platform::Attribution>().Track({.token = GetEvtName(name), .partnerParameters = {{name, value}}});
}

std::string AttributionHandler::GetEvtName(const std::string& name) {
    // Built once, on the first call. The keys are views of string literals, which last as long as
    // the program.
    static const std::map<std::string_view, const char*> tokens = {
        {"SecondDayOpen", "b7lw3r"},  {"SevenDayOpen", "g6tn2w"},   {"Watch5ADToday", "r8yv2k"},
        {"Watch10ADToday", "h5tj9s"}, {"Watch15ADToday", "m4xz6p"},
    };
    const auto found = tokens.find(name);
    return found == tokens.end() ? name : found->second;
}

void SocialSdkHandler::InitAnalytics(const std::string& appId, InstallCallback) {
    // Activation is reported from the start's callback, so it never precedes the start.
    Get<platform::SocialNetwork>().Start(appId, [] { Get<platform::SocialNetwork>().ReportActivation(); });
}

bool SocialSdkHandler::IsInited() const { return Get<platform::SocialNetwork>().IsStarted(); }
