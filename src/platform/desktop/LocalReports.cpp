/*
 * Appends analytics events, attribution data and crash notes as JSON objects to event logs.
 * Methods that owe an answer send it through Loop::Post, so a callback runs from the loop and not
 * inside the call that asked for it. What such an answer contains is copied when the request is
 * made. ReportUncaughtAsFatal differs from the rest: it changes the terminate handler of the whole
 * process and uses its own copy of the log.
 */
#include "platform/desktop/LocalReports.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Loop.h"

namespace platform {
namespace {

std::string DescribeCurrentFailure() {
    try {
        // Rethrowing is how the handler gets at the type of the failure. The pointer is null when
        // terminate was reached with no exception in flight, and control then falls through to the
        // last return.
        if (const auto failure = std::current_exception()) std::rethrow_exception(failure);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "An exception of an unknown type";
    }
    return "Terminated without an exception";
}

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(std::optional<std::string>)> done) {
    Loop::Post([done, problem = dependencyProblem] { done(problem); });
}

void LocalAnalytics::RequestInstanceId(std::function<void(std::string)> done) {
    // The id follows the user id held at this moment: "local-42" for user "42", or just "local-"
    // before one is set.
    Loop::Post([done, id = "local-" + userId_] { done(id); });
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    nlohmann::json entry = {{"event", name}};
    for (const auto& [key, value] : parameters) {
        // Indexing creates the object on first use, so an event without parameters gets no
        // "parameters" key.
        nlohmann::json& slot = entry["parameters"][key];
        std::visit([&slot](const auto& held) { slot = held; }, value);
    }
    log_.Append(std::move(entry));
}

void LocalSecondAnalytics::CustomEvent(const std::string& name, const std::string& value) {
    if (broken) throw std::runtime_error("The second analytics service is broken");
    log_.Append({{"event", name}, {"value", value}});
}

void LocalSocialNetwork::Start(const std::string&, std::function<void()> done) {
    // Set before the callback is posted, so IsStarted is already true when it runs.
    started_ = true;
    Loop::Post(std::move(done));
}

void LocalAttribution::Start(Config config) {
    log_.Append({{"launch", config.callbackParameters}});
    Loop::Post(
        [answer = config.onAttributionChange, network = network, campaign = campaign] { answer(network, campaign); });
}

void LocalAttribution::Track(const AttributionEvent& event) {
    nlohmann::json entry = {{"token", event.token}, {"parameters", event.partnerParameters}};
    // The currency is written only beside a revenue.
    if (event.revenue) entry.update({{"revenue", *event.revenue}, {"currency", event.currency}});
    if (!event.transactionId.empty()) entry["transaction"] = event.transactionId;
    log_.Append(std::move(entry));
}

void LocalCrashReports::ReportUncaughtAsFatal() {
    // set_terminate takes a plain function pointer, so the handler cannot capture and reaches the
    // log through a static. Both statics are set by the first call alone. Were the handler
    // installed twice, it would get itself back as the previous one and call itself without end.
    static const EventLog log = log_;
    [[maybe_unused]] static const std::terminate_handler previous = std::set_terminate([] {
        log.Append({{"fatal", DescribeCurrentFailure()}});
        previous();
    });
}

void LocalCrashReports::ReportNonFatal(const std::string& message) { log_.Append({{"nonFatal", message}}); }

void LocalCrashReports::Note(const std::string& message) { log_.Append({{"note", message}}); }

}  // namespace platform
