#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Service.h"

namespace platform {

using EventParameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

/// The main analytics back end.
class Analytics : public Service {
public:
    /// `done` receives what is wrong, or nothing when the back end can be used.
    virtual void CheckDependencies(std::function<void(std::optional<std::string> problem)> done) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void RequestInstanceId(std::function<void(std::string id)> done) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// The second analytics back end, whose events are a name and a text.
class SecondAnalytics : public Service {
public:
    virtual void Start() = 0;
    virtual void CustomEvent(const std::string& name, const std::string& value) = 0;
};

/// A social network that is only told that the game was opened.
class SocialNetwork : public Service {
public:
    virtual void Start(const std::string& appId, std::function<void()> done) = 0;
    virtual bool IsStarted() const = 0;
    virtual void ReportActivation() = 0;
};

}  // namespace platform
