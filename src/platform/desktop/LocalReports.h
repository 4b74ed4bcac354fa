/*
 * Declares desktop versions of the analytics, social, attribution and crash reporting interfaces,
 * which turn calls into log entries and posted callbacks. The classes that record anything own an
 * EventLog built from the path given to their constructor, while the social network keeps just a
 * flag. The public fields are read during a call, so they must be set before the call whose result
 * they are to shape.
 */
#pragma once

#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/CrashReports.h"
#include "platform/desktop/EventLog.h"

// The reporting services as files in the data folder. Nothing leaves the machine.
namespace platform {

class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(std::filesystem::path file) : log_(std::move(file)) {}

    void CheckDependencies(std::function<void(std::optional<std::string>)> done) override;
    // Only remembers the id, which RequestInstanceId later builds its answer from; nothing is
    // logged.
    void SetUserId(const std::string& id) override { userId_ = id; }
    void RequestInstanceId(std::function<void(std::string)> done) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

    /// Set by tests to make the back end unavailable.
    std::optional<std::string> dependencyProblem;

private:
    EventLog log_;
    std::string userId_;
};

class LocalSecondAnalytics final : public SecondAnalytics {
public:
    explicit LocalSecondAnalytics(std::filesystem::path file) : log_(std::move(file)) {}

    // There is nothing to start, so CustomEvent works whether or not this was called.
    void Start() override {}
    void CustomEvent(const std::string& name, const std::string& value) override;

    /// Set by tests to make every event throw.
    bool broken = false;

private:
    EventLog log_;
};

class LocalSocialNetwork final : public SocialNetwork {
public:
    void Start(const std::string& appId, std::function<void()> done) override;
    bool IsStarted() const override { return started_; }
    void ReportActivation() override {}

private:
    // Goes from false to true in Start and is never reset.
    bool started_ = false;
};

class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(std::filesystem::path file) : log_(std::move(file)) {}

    void Start(Config config) override;
    void Track(const AttributionEvent& event) override;

    /// What the install is credited to.
    std::string network = "Organic";
    // Copied together with the network when Start is called, so a later change does not reach an
    // answer already posted.
    std::string campaign;

private:
    EventLog log_;
};

class LocalCrashReports final : public CrashReports {
public:
    explicit LocalCrashReports(std::filesystem::path file) : log_(std::move(file)) {}

    void ReportUncaughtAsFatal() override;
    void ReportNonFatal(const std::string& message) override;
    void Note(const std::string& message) override;

private:
    EventLog log_;
};

}  // namespace platform
