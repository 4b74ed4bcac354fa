/*
 * Wires the hub's buttons and events, decides which features are shown and which are open, and
 * slides the menus in and out. Init notes the resting places, binds buttons and events, starts the
 * timed side and then does a first refresh. From there on events drive it: InspectGuide and
 * LoadPanelRemove refresh the whole view, while a panel that closes and leaves the hub on top
 * brings the menus back. Both paths bring the buttons up to date before they end in
 * HudGuide::InspectGuide.
 */
#include "screens/hud/MainPanel.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/ChapterCom.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/construction/panels/ConstructionBuildPanel.h"
#include "features/construction/panels/ConstructionPanel.h"
#include "features/orders/model/OrderManager.h"
#include "features/orders/panels/OrderPanel.h"
#include "features/supermarket/scene/SupermarketCom.h"
#include "features/village/panels/VillageHouseRootPanel.h"
#include "features/village/panels/VillageShopPanel.h"
#include "features/workshop/model/WorkshopManager.h"
#include "features/workshop/scene/WorkShopCom.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "progression/model/RotationActivityManager.h"
#include "progression/panels/ChristmasAreaPanel.h"
#include "progression/panels/ChristmasTopMissionCom.h"
#include "progression/panels/RechargeActivityPanel.h"
#include "scenes/S1.h"
#include "screens/RedPointManager.h"
#include "screens/hud/HudGuide.h"
#include "screens/machines/MachineVechiclesPanel.h"
#include "screens/managers/ManagerPanel.h"
#include "services/ads/panels/HelicopterPanel.h"
#include "shop/panels/ShopPanel.h"
#include "shop/panels/VIPPanel.h"

QUELLAN_COMPONENT(MainPanelCom);

namespace {

/// Lower ids belong to machines and to the scarecrow.
constexpr int kLastReservedBubbleId = 200;

// How far the menus travel; SlideMenus picks the sign of each axis for each menu.
constexpr Vec2 kMenuSlide{400, 200};
constexpr float kMenuSlideSeconds = 0.5f;
constexpr float kBarPressScale = 0.9f;
constexpr float kBarPressSeconds = 0.15f;

// A slide still under way is dropped first, or two of them would write the same position. The new
// one carries on from wherever the menu stands at that moment.
void Slide(const Ref<RectTransform>& menu, Vec2 to) {
    Tween::KillAll(menu.Get());
    Tween::To(
        menu.Get(), [menu] { return menu->AnchoredPosition(); }, [menu](Vec2 at) { menu->SetAnchoredPosition(at); }, to,
        kMenuSlideSeconds)
        .SetEase(Ease::OutSine)
        .RealTime();
}

template <class Panel>
void Open() {
    Mgr::uiMgr->Add<Panel>();
}

// The button can be open before construction itself is: the ConstructionSite lesson opens the
// button, whereas IsUnlocked picks the panel.
void OpenConstruction() {
    ConstructionManager::Inst().IsUnlocked() ? Open<ConstructionPanel>() : Open<ConstructionBuildPanel>();
}

}  // namespace

// The first id handed out is 201. The counter is static and is never set back, so ids run on when
// the panel is closed and opened again.
int MainPanel::GetRubbleId() {
    static int rubbleId = kLastReservedBubbleId;
    return ++rubbleId;
}

void MainPanel::Init() {
    // Both places have to be read before the first slide, because SlideMenus adds its offset to
    // them. The other menus rest at zero and need no such note.
    giftBagRest_ = m_panel->GiftBagPlace->AnchoredPosition();
    activityRest_ = m_panel->ActivityPlace->AnchoredPosition();
    // The tour raises this mask during a stop and lowers it again by itself.
    managerTour_.Init(m_panel->TouchMask);
    m_panel->SideMenu->Init();
    InitButtons();
    InitEvent();
    InitSchedule();
    RefreshButtons();
    m_panel->ActivityBtn->Find<ActivntyBtnCom>("")->Init();
    DataStatic::player->InspectMachienStage();
}

void MainPanel::Close() {
    UIObject::Close();
    // Gives the rising figures the whole screen again, in fractions of its size. While the panel
    // is open, TimeSchedule keeps them within TipRoom.
    WorldText::SetRoom({0, 0, 1, 1});
    OrderManager::Ins().Dispose();
}

void MainPanel::InitButtons() {
    MainPanelCom& view = *m_panel;
    view.ShopBtn->MainBtnCB = Bind(this, &MainPanel::OpenShop);
    view.MachineBtn->MainBtnCB = [] { MachineVechiclesPanel::OpenMachineVechiclePanleByForkliftId(-1); };
    view.ManagerBtn->MainBtnCB = Open<ManagerPanel>;
    view.OrderBtn->MainBtnCB = Open<OrderPanel>;
    // This button and the workshop's stand in for a click on the building in the scene. The scene
    // is looked up at the click, not at binding, since the panel outlives a chapter.
    view.SuperMarketBtn->MainBtnCB = [] { S1::inst->chapterCom->supermarketCom->Owner().SendClick(); };
    view.WSBtn->MainBtnCB = [] { S1::inst->chapterCom->workShopCom->Owner().SendClick(); };
    view.ConstructionBtn->MainBtnCB = OpenConstruction;
    view.VillageBuild->MainBtnCB = Open<VillageHouseRootPanel>;

    view.VIPBtn->onClick.Add([] { VIPPanel::OpenUI(false); });
    view.HelicopterBtn->onClick.Add(Bind(this, &MainPanel::OpenHelicopterOffer));
    view.ChristmasTopBtn->onClick.Add(Bind(this, &MainPanel::OpenActivityChapterRewards));
}

void MainPanel::InitEvent() {
    Listen(Events::InspectGuide, Bind(this, &MainPanel::RefreshView));
    Listen(Events::LoadPanelRemove, Bind(this, &MainPanel::RefreshView));
    Listen(Events::CloseUIPanel, Bind(this, &MainPanel::OnPanelClosed));
    Listen(Events::OnMoveMainNode, Bind(this, &MainPanel::OnMoveMainNode));
    Listen(Events::UpdateThemeColor, Bind(this, &MainPanel::UpdateThemeColor));
    Listen(Events::RefreshGiftBagShow, Bind(this, &MainPanel::RefreshGiftBagShow));
    Listen(Events::ShowUnlockManger,
           Closure(this, [this](const Payload& payload) { managerTour_.Request(payload.Get<int>(0)); }));
    Listen(Events::OnHelicopterBtnCB, Bind(this, &MainPanel::OpenHelicopterOffer));
    Listen(Events::OnAccelBuffBegin, [] { Log::Info("UI:AccelBuffBegin"); });
    Listen(Events::OnDoubleCoinBuffBegin, [] { Log::Info("UI:OnDoubleCoinBuffBegin"); });
    // The workshop's button opens up as soon as its building is finished.
    Listen(Events::RefreshWorkShop, Bind(this, &MainPanel::RefreshButtons));
}

void MainPanel::RefreshView() {
    RefreshButtons();
    // The FirstManager lesson also gates the activity list, the top bar and RefreshGiftBagShow, so
    // a change to the gate here should be weighed against those.
    if (GuideManager::isPass(GuideId::FirstManager)) RedPointManager::InspectAll();
    m_panel->GiftBag->InitGiftBag();
    m_panel->OrderRing->UpdateOrderStage();
    UpdateThemeColor();
    HudGuide::InspectGuide(*m_panel);
}

// Being shown and being open are separate answers: the kind of chapter decides the first, a passed
// lesson or the feature's own unlocking the second. In a village just the shop, manager and
// village building buttons remain, and an activity chapter loses the construction button. Hidden
// buttons are greyed or opened all the same, so their state is right when they appear again.
void MainPanel::RefreshButtons() {
    const bool village = DataStatic::player->GetIsAtVillageChapter();
    const bool activity = DataStatic::player->GetIsAtActivityChapter();
    const auto offer = [](const Ref<MainBtnCom>& button, bool shown, bool open) {
        SetShown(button, shown);
        button->SetGray(!open);
    };
    MainPanelCom& view = *m_panel;
    offer(view.ShopBtn, true, GuideManager::isPass(GuideId::OrdersLearnt));
    offer(view.MachineBtn, !village, GuideManager::isPass(GuideId::TruckBought));
    offer(view.ManagerBtn, true, GuideManager::isPass(GuideId::OrdersLearnt));
    offer(view.OrderBtn, !village, GuideManager::isPass(GuideId::WarehouseReached));
    offer(view.SuperMarketBtn, !village, GuideManager::isPass(GuideId::UnlockSupermarket));
    offer(view.WSBtn, !village, WorkshopManager::Inst().IsUnlocked());
    offer(view.ConstructionBtn, !village && !activity, GuideManager::isPass(GuideId::ConstructionSite));
    offer(view.VillageBuild, village, true);
    SetShown(view.ActivityArea, !village);
    SetShown(view.ActivityList, GuideManager::isPass(GuideId::FirstManager));
}

void MainPanel::UpdateThemeColor() {
    // The top bar needs all three at once: the lesson passed, an activity chapter, and a rotation
    // activity that is not yet passed. Its contents are set up only while it is shown.
    const bool shown = GuideManager::isPass(GuideId::FirstManager) && !RotationActivityManager::Inst().IsPass() &&
                       DataStatic::player->GetIsAtActivityChapter();
    SetShown(m_panel->TopObj, shown);
    if (shown) m_panel->ChristmasTopBtn->Find<ChristmasTopMissionCom>("")->Init(GetCurrentSortLayer());
}

void MainPanel::OnPanelClosed() {
    // When one of several stacked panels closes, another still covers the hub, and nothing needs
    // to change yet.
    if (!Mgr::uiMgr->IsTop<MainPanel>()) return;
    // Starts the interstitial's wait over, so the next check comes a full 3 game seconds after the
    // hub is on top again.
    interstitialBeat_.elapsed = 0;
    RefreshButtons();
    SlideMenus(true);
    HudGuide::InspectGuide(*m_panel);
}

void MainPanel::OnMoveMainNode(const Payload& payload) {
    const bool isBack = payload.Get<bool>(0);
    SlideMenus(isBack);
    // Goes out as the slide begins, half a second before the menus are at rest, and also when they
    // were in already.
    if (isBack) EvtDispatcher::Trigger(Events::OnBackToMain);
}

void MainPanel::SlideMenus(bool in) {
    // Stores the new state and compares the old one in a single step, so a repeated request does
    // not restart the slides.
    if (std::exchange(menusAreIn_, in) == in) return;
    // The offset from rest, which is zero on the way in. On the way out the left menu heads for
    // (-400, 200), the right one for (400, 200) and the bottom one for (0, -200).
    const Vec2 away = in ? Vec2(0) : kMenuSlide;
    Slide(m_panel->MissionBar, {0, away.y});
    Slide(m_panel->TopObj, {0, away.y});
    Slide(m_panel->LeftMenu, {-away.x, away.y});
    Slide(m_panel->RightMenu, away);
    Slide(m_panel->MainMenu, {0, -away.y});
    // They stand above the bottom menu, too high to be taken down with it: a full-screen panel that ends above
    // the menu would leave them showing beneath it.
    Slide(m_panel->GiftBagPlace, giftBagRest_ + Vec2(-away.x, 0));
    // Moves sideways from its own resting place: a rest of (100, 50) would give (-300, 50) when
    // out and (100, 50) when in.
    Slide(m_panel->ActivityPlace, activityRest_ + Vec2(-away.x, 0));
}

void MainPanel::RefreshGiftBagShow(const Payload& payload) {
    // Before the lesson is passed the payload is dropped, not saved for later, and ShowGiftBag
    // keeps its value.
    if (!GuideManager::isPass(GuideId::FirstManager)) return;
    DataStatic::ShowGiftBag = payload.Get<bool>(0);
    m_panel->GiftBag->InitGiftBag();
}

void MainPanel::OpenShop() {
    // The area stays hidden until RefreshButtons next runs, as it does when the shop closes and
    // the hub is on top. In a village it is hidden in any case.
    SetShown(m_panel->ActivityArea, false);
    if (DataStatic::player->GetIsAtVillageChapter()) return Open<VillageShopPanel>();
    ShopPanel::OpenUI("", true);
}

void MainPanel::OpenActivityChapterRewards() {
    const Ref<SceneObject> bar = m_panel->ChristmasTopBtn->OwnerRef();
    // Shrinks the bar to 0.9 and back, 0.3 seconds in all. The panel below opens at once and does
    // not wait for it.
    Tween::Sequence(bar.Get())
        .Append(Tween::Scale(bar, kBarPressScale, kBarPressSeconds))
        .Append(Tween::Scale(bar, 1, kBarPressSeconds));
    Open<ChristmasAreaPanel>();
}

void MainPanel::OpenHelicopterOffer() const {
    // The check is for OnHelicopterBtnCB, which can arrive while the button is hidden; a click on
    // the button itself passes it anyway.
    if (m_panel->HelicopterBtn->Owner().IsActiveSelf()) HelicopterPanel::OpenUI();
}
