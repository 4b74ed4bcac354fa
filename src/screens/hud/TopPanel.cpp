/*
 * Keeps the currency counters up to date, explains a currency when its counter is tapped, and
 * moves the pointing hand. A currency event either rewrites the numbers at once or sends icons
 * flying to the counter, with UpdateView handed over as the callback. Either way it then checks
 * whether the second chapter has come within reach. The hand is driven by its own pair of events:
 * one stores a target and shows it, the other hides it, and MoveHand follows the target every
 * frame.
 */
#include "screens/hud/TopPanel.h"

#include "data/Const.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/supermarket/model/SuperMarketModel.h"
#include "framework/ui/widgets/PointingHand.h"
#include "framework/ui/widgets/ResourceAnimEffCom.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "screens/hud/MainPanel.h"
#include "screens/managers/ManagerPanel.h"
#include "screens/popups/PromptPopPanel.h"
#include "shop/panels/ShopPanel.h"

QUELLAN_COMPONENT(TopPanelCom);

namespace {

constexpr int kFlyingIcons = 15;

/// The first time that the second chapter is within the player's means, the tutorial leads to the map.
void NoticeAffordableChapter() {
    if (GuideManager::isPass(GuideId::ChapterAffordable) || GuideManager::isPass(GuideId::SecondChapter)) return;
    // If the money suffices while another panel is on top, nothing is recorded, and a later
    // currency event makes the check again.
    if (!GuideManager::isPass(GuideId::FirstManager) || !Mgr::uiMgr->IsTop<MainPanel>()) return;
    if (!DataStatic::player->HasEnoughRes(DataStatic::player->GetFirstUnlockChapterCost())) return;
    // Passed before the event goes out, so the next currency change stops at the first test above.
    GuideManager::Ins().PassGuide(GuideId::ChapterAffordable);
    EvtDispatcher::Trigger(Events::InspectGuide);
}

/// A counter says what its currency is, where it is earned and where it is spent.
void ShowWhatItIs(int id) { PromptPopPanel::ShowStr(PropModel(id, 0).GetDesc()); }

/// Stars buy nothing in the shop: they hire and promote managers, as their own description says.
void ShowWhereStarsGo() {
    if (GuideManager::isPass(GuideId::OrdersLearnt) && !Mgr::uiMgr->Get<ManagerPanel>()) {
        Mgr::uiMgr->Add<ManagerPanel>();
    }
    // After the list, which would otherwise open over it.
    ShowWhatItIs(Const::Star);
}

/// Once its add button is shown, that covers the whole counter and opens the shop, with the same word on top.
void ShopFor(int id, std::string shopId) {
    ShopPanel::OpenUI(std::move(shopId), true);
    ShowWhatItIs(id);
}

}  // namespace

void TopPanel::Init() {
    m_panel->AddBtn->onClick.Add([] { ShopFor(Const::Gem, Const::ShopId_Gem2); });
    m_panel->cPointAddBtn->onClick.Add([] { ShopFor(Const::ConstructionPoints, Const::ShopId_Hammer2); });
    m_panel->StarBtn->onClick.Add(ShowWhereStarsGo);
    m_panel->GemBtn->onClick.Add([] { ShowWhatItIs(Const::Gem); });
    m_panel->CPointBtn->onClick.Add([] { ShowWhatItIs(Const::ConstructionPoints); });
    m_panel->HonorBtn->onClick.Add([] { ShowWhatItIs(Const::Honor); });
    Listen(Events::OnCurrencyChange, Bind(this, &TopPanel::UpdateCurrency));
    Listen(Events::OnTipsHandShow, Bind(this, &TopPanel::OnTipsHandShow));
    Listen(Events::OnTipsHandHide, Bind(this, &TopPanel::OnTipsHandHide));
    // The target may move or scroll while the hand is up, so placing it once would not be enough.
    EveryFrame(Bind(this, &TopPanel::MoveHand));
    UpdateView();
}

void TopPanel::Show() {
    UIObject::Show();
    UpdateView();
}

void TopPanel::UpdateView() {
    using StringUtils::GetNumStr;
    const PlayerModel& player = *DataStatic::player;
    const bool village = player.GetIsAtVillageChapter();
    TopPanelCom& view = *m_panel;
    // Village coins take the place of money and construction points. The numbers below are written
    // for hidden counters too, so they are right when the chapter kind changes the view.
    SetShown(view.MoneyNode, !village);
    SetShown(view.CPointNode, !village);
    SetShown(view.VillageCoinNode, village);
    SetShown(view.AddBtn, !village && GuideManager::isPass(GuideId::FirstManager));
    // Needs no test for the village: the button sits under CPointNode and is hidden along with it.
    SetShown(view.cPointAddBtn, player.SMModel()->IsUnlocked());

    view.MoneyNumTxt->SetText(GetNumStr(player.GetCurrentMoney()));
    view.GemNumTxt->SetText(GetNumStr(player.GetGem()));
    view.StarNumTxt->SetText(GetNumStr(player.GetOrderCoin()));
    view.CPointNumTxt->SetText(GetNumStr(player.GetConstructionPoints()));
    view.HonorNumTxt->SetText(GetNumStr(player.GetHonor()));
    view.VillageCoinNumTxt->SetText(GetNumStr(player.GetVillageCoin()));
}

void TopPanel::UpdateCurrency(const Payload& payload) {
    // The payload holds the currency id and then a flag that asks for the flight. A shorter
    // payload, or a false flag, refreshes the numbers straight away.
    if (payload.Count() >= 2 && payload.Get<bool>(1)) {
        const int id = payload.Get<int>(0);
        ResourceAnim(id, IconOf(id)->Position());
    } else {
        UpdateView();
    }
    NoticeAffordableChapter();
}

void TopPanel::ResourceAnim(int id, Vec3 target) {
    const Vec3 middleOfScreen(0);
    ResourceAnimEffCom::CreateResourceEffect(Bind(this, &TopPanel::UpdateView), IconOf(id), middleOfScreen, target,
                                             kFlyingIcons);
}

Ref<SceneObject> TopPanel::IconOf(int id) const {
    switch (id) {
        case Const::Star: return m_panel->StarIconImg;
        case Const::Gem: return m_panel->GemIconImg;
        case Const::ConstructionPoints: return m_panel->CPointIconImg;
        case Const::VillageCoin: return m_panel->VillageCoinIconImg;
        case Const::Honor: return m_panel->HonorIconImg;
        // Ids without a case of their own, money among them, use the money icon.
        default: return m_panel->MoneyIconImg;
    }
}

void TopPanel::OnTipsHandShow(const Payload& payload) {
    // While the hand is up, further requests are ignored: the first target stays until
    // OnTipsHandHide.
    if (m_panel->TipsHand->IsActiveSelf()) return;
    const auto* target = payload.TryGet<Ref<SceneObject>>(0);
    // Without an object in the payload the old target is dropped, and the hand appears where it
    // last stood.
    handTarget_ = target ? *target : nullptr;
    SetShown(m_panel->TipsHand, true);
    m_panel->HandTween->Restart();
    // Places the hand now rather than at the next frame's call, so it doesn't first show at its
    // old spot.
    MoveHand();
}

void TopPanel::OnTipsHandHide() { SetShown(m_panel->TipsHand, false); }

void TopPanel::MoveHand() {
    if (handTarget_) PointHandAt(*m_panel->TipsHand, *handTarget_, RectTransform::Of(*m_go).Area());
}
