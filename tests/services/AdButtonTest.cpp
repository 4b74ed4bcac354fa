/*
 * Checks the buttons that offer a reward for an advert: when they can be pressed, how often they
 * pay, and how the payment is recorded. Coupons decide the route, since a player who has one
 * spends it in place of watching. Tests therefore set the number of coupons before they create a
 * button or panel.
 */
#include "engine/scene/Template.h"
#include "platform/desktop/HouseAdNetwork.h"
#include "player/Ledger.h"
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
    // Loading is made to fail before the unit is switched to a new id, so the preload that follows
    // cannot succeed and the button is caught in its loading state.
    network.failLoads = true;
    Mgr::adMgr->rewardVideoAd = "never-loaded";
    Mgr::adMgr->SetRVandINT(Mgr::adMgr->rewardVideoAd, "");
    Mgr::adMgr->PreLoadADs();
    const auto button = Template::Get("RewardAdButton").Instantiate()->GetComponent<ADBtnCom>();
    RunSeconds(1);
    ASSERT_EQ(button->State(), AdBtnState::Loading);

    // The owner's switch and the advert's state are separate conditions. The advert's arrival
    // moves the state to Complete, but the button stays dead until the owner turns it on again.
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
    // Each panel is tapped twice and spends one coupon: 3 − 1 − 1 = 1. A third coupon was there to
    // be taken, so a second payment would show.
    EXPECT_EQ(DataStatic::shop->GetCoupons(), 1);
}

// A coupon stands in for the advert: spending it is noted as the advert's, as is what the advert pays.
TEST_F(AdButton, ACouponSpentForAnAdvertIsNotedAsTheAdvertsWithItsReward) {
    RunSeconds(1);
    DataStatic::shop->SetCoupons(3);
    std::vector<std::tuple<std::string, CurrencyType, bool>> heard;
    Ledger::Listen(Unowned([&](const Ledger::Entry& entry) {
        heard.emplace_back(Ledger::Words(entry.source), entry.currency, entry.change > 0);
    }));
    Mgr::uiMgr->Add<MoneyPanel>()->m_panel->ConfirmBtn->OnClickCB();
    // The listener writes to a local vector, so it must be removed before the test returns.
    Ledger::Listen(nullptr);
    EXPECT_THAT(heard, testing::UnorderedElementsAre(std::tuple("advert", CurrencyType::Coupons, false),
                                                     std::tuple("advert", CurrencyType::Money, true)));
}
