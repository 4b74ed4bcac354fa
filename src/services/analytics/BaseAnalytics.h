#pragma once

#include <string>

#include "engine/core/Callback.h"

/// Where the install came from: the store itself, or a paid campaign.
enum class eInstallRef { None = -1, GP, AD };

/// The base of an analytics back end. By default the named moments are sent as plain events.
class BaseAnalytics : public Object {
public:
    using InstallCallback = Callback<eInstallRef, const std::string& /*campaign*/>;

    virtual void InitAnalytics(const std::string& appId, InstallCallback installRefCb) = 0;
    virtual bool IsInited() const { return true; }

    virtual void Event(const std::string& /*name*/) {}
    virtual void Event(const std::string& /*name*/, const std::string& /*value*/) {}

    virtual void AchievedLevel(int level) { Event("Level", std::to_string(level)); }
    virtual void Purchased(float money, int id);
    virtual void Rate(int stars) { Event("Rate", std::to_string(stars)); }
    virtual void ShowRate() { Event("ShowRate"); }
    virtual void TutorialBegin() { Event("TutorialBegin"); }
    virtual void TutorialFinish() { Event("TutorialFinish"); }
};
