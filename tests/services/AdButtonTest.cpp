#include "engine/scene/Template.h"
#include "platform/desktop/HouseAdNetwork.h"
#include "services/ads/GameADManager.h"
#include "services/ads/panels/ADBtnCom.h"
#include "services/ads/panels/AcceleratePanel.h"
#include "services/ads/panels/MoneyPanel.h"
#include "shop/model/ShopModel.h"
#include "support/game/NewGame.h"

using AdButton = NewGame;

TEST_F(AdButton, AnArrivingAdvertDoesNotOverruleAnOwnerWhoSwitchedItOffMeanwhile) {
    auto& network = dynamic_cast<platform::HouseAdNetwork&>(platform::Get<platform::AdNetwork>());
    RunSeconds(1);
    DataStatic::shop->SetCoupons(0);
    network.failLoads = true;
    Mgr::adMgr->rewardVideoAd = "never-loaded";
    Mgr::adMgr->SetRVandINT(Mgr::adMgr->rewardVideoAd, "");
    Mgr::adMgr->PreLoadADs();
    const auto button = Template::Get("RewardAdButton").Instantiate()->GetComponent<ADBtnCom>();
    RunSeconds(1);
    ASSERT_EQ(button->State(), AdBtnState::Loading);

    button->SetUsable(false);
    network.failLoads = false;
    Mgr::adMgr->PreloadRewardVideo();
    RunSeconds(1);
    ASSERT_EQ(button->State(), AdBtnState::Complete);
    EXPECT_FALSE(button->Btn->IsInteractable());
    button->SetUsable(true);
    EXPECT_TRUE(button->Btn->IsInteractable());
}

TEST_F(AdButton, AnOfferThatHasPaidPaysNoMoreWhileItLeaves) {
    RunSeconds(1);
    DataStatic::shop->SetCoupons(3);
    // The second tap comes during the close effect, or from the button's hold-repeat.
    const auto money = Mgr::uiMgr->Add<MoneyPanel>();
    for (int tap = 0; tap < 2; ++tap) money->m_panel->ConfirmBtn->OnClickCB();
    const auto speedUp = Mgr::uiMgr->Add<AcceleratePanel>();
    for (int tap = 0; tap < 2; ++tap) speedUp->m_panel->RewardBtn->OnClickCB();
    EXPECT_EQ(DataStatic::shop->GetCoupons(), 1);
}
