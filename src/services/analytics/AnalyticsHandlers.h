#pragma once

#include "platform/Analytics.h"
#include "services/analytics/BaseAnalytics.h"

/// The main analytics back end. Events sent before it is available are dropped.
class AnalyticsServiceHandler final : public BaseAnalytics {
public:
    void InitAnalytics(const std::string& appId, InstallCallback installRefCb) override;
    bool IsInited() const override { return available_; }

    void Event(const std::string& name) override;
    void Event(const std::string& name, const std::string& value) override;
    void AchievedLevel(int level) override;
    void TutorialBegin() override { Event("tutorial_begin"); }
    void TutorialFinish() override { Event("tutorial_complete"); }

private:
    void OnStarted(bool available);

    bool available_ = false;
};

/// The second analytics back end, which takes everything in lower case. Its failures are logged and go no further.
class SecondAnalyticsHandler final : public BaseAnalytics {
public:
    void InitAnalytics(const std::string& appId, InstallCallback installRefCb) override;

    void Event(const std::string& name) override { Event(name, std::string()); }
    void Event(const std::string& name, const std::string& value) override;
    void Event(const std::string& name, const platform::EventParameters& parameters);
};

/// The attribution back end, which knows events by token and says where the install came from.
class AttributionHandler final : public BaseAnalytics {
public:
    void InitAnalytics(const std::string& appToken, InstallCallback installRefCb) override;

    void Event(const std::string& name) override;
    void Event(const std::string& name, const std::string& value) override;
    /// The event's token; a name without one is taken to be a token already.
    static std::string GetEvtName(const std::string& name);
};

/// The social network's SDK, which is started and never sent an event.
class SocialSdkHandler final : public BaseAnalytics {
public:
    void InitAnalytics(const std::string& appId, InstallCallback installRefCb) override;
    bool IsInited() const override;
};
