/*
 * Finds a rewarded offer that is open to the player and opens its panel, trying the offers in a
 * fixed order and stopping at the first that fits.
 */
#include "services/ads/ADRewardManager.h"

#include "progression/model/GuideManager.h"
#include "screens/hud/MainPanel.h"
#include "services/ads/panels/AcceleratePanel.h"
#include "services/ads/panels/DoubleProfitPanel.h"
#include "services/ads/panels/HelicopterPanel.h"
#include "services/ads/panels/MoneyPanel.h"
#include "shop/panels/VIPPanel.h"

bool ADRewardManager::CanWatchAD(eADType type) {
    constexpr float kFreeMoneyWaitWithPass = 60;
    // Without a main panel only FreeMoney can be on offer, since the other four read their flags
    // from it.
    const auto hud = Mgr::uiMgr->Get<MainPanel>();
    switch (type) {
        case eADType::VIP: return hud && hud->isShowVIP;
        case eADType::FreeMoney: return MoneyPanel::HasWaited(0, kFreeMoneyWaitWithPass);
        case eADType::Accel: return hud && hud->isShowAccel;
        case eADType::Double: return hud && hud->isShowDouble;
        case eADType::Helicopter: return hud && hud->IsShowHelicopterBtn;
    }
    return false;
}

bool ADRewardManager::GetADCanWatch() {
    // The guide steps are tested here and not in CanWatchAD, which may therefore say true for an
    // offer that is skipped here: with only Accel and Helicopter on offer and FirstManager not
    // passed, Helicopter opens.
    const bool buffsUnlocked = GuideManager::isPass(GuideId::FirstManager);
    if (CanWatchAD(eADType::VIP)) {
        VIPPanel::OpenUI(false);
    } else if (CanWatchAD(eADType::FreeMoney) && GuideManager::isPass(GuideId::FirstOrderClaim)) {
        MoneyPanel::AddMoneyPanel();
    } else if (CanWatchAD(eADType::Accel) && buffsUnlocked) {
        Mgr::uiMgr->Add<AcceleratePanel>();
    } else if (CanWatchAD(eADType::Double) && buffsUnlocked) {
        Mgr::uiMgr->Add<DoubleProfitPanel>();
    } else if (CanWatchAD(eADType::Helicopter)) {
        HelicopterPanel::OpenUI();
    } else {
        return false;
    }
    return true;
}
