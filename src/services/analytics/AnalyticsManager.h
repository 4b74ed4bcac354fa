#pragma once

#include <array>

#include "framework/services/IMgr.h"
#include "services/analytics/AnalyticsHandlers.h"

/// The one call through which every feature reports what the player does; it reaches each back end that is ready.
class AnalyticsManager final : public IMgr {
public:
    void Init() override;
    bool IsInited() const override { return isInited_; }
    bool CanSkip() const override { return true; }

    /// Sends the player's sign-in day as the value. In an activity chapter, advert events are marked as such.
    void Event(std::string name);
    /// With `isYB` the main back end gets name and value folded into one name.
    void Event(const std::string& name, const std::string& value, bool isYB = false);

    void TutorialStart();
    void TutorialFinish();
    void Purchased(float money, int id);
    void AchievedLevel(int level);
    void Rate(int stars);
    void ShowRate();
    /// Reports the milestones of a player who watches many adverts soon after installing.
    void AddWatchTime();

    void SetInstallRef(eInstallRef installRef, const std::string& campaign);
    eInstallRef GetInstallRef() const { return installRef_; }
    const std::string& GetCampaign() const { return campaign_; }
    static bool IsPad();

private:
    AnalyticsServiceHandler analyticsServiceHandler_;
    SecondAnalyticsHandler secondAnalyticsHandler_;
    AttributionHandler attributionHandler_;
    SocialSdkHandler socialSdkHandler_;
    const std::array<BaseAnalytics*, 3> analyticses_{&analyticsServiceHandler_, &secondAnalyticsHandler_,
                                                     &attributionHandler_};
    eInstallRef installRef_ = eInstallRef::None;
    std::string campaign_;
    int signupDays_ = 0;
    bool isInited_ = false;
};
