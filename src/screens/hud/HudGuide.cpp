/*
 * Picks the lesson that the player should get next, from the guide steps already passed, the
 * chapter and what is built or in stock. InspectGuide sends the first chapter through one chain
 * and the rest through another, followed by the construction and village lessons; then it reports
 * achievements and has the activities inspected. In the chains the step tested is often the one
 * that ends a lesson, and the step started the one that opens it, so a lesson counts as open until
 * its closing step is passed.
 */
#include "screens/hud/HudGuide.h"

#include <algorithm>

#include "data/Const.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/scene/ChapterCom.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/orders/model/OrderManager.h"
#include "features/village/scene/VillageHouseCom.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/AchievementModel.h"
#include "progression/model/GuideManager.h"
#include "progression/panels/ActivityManager.h"
#include "progression/panels/ActivityTravel.h"
#include "scenes/S1.h"
#include "screens/bubbles/BubbleKinds.h"
#include "screens/hud/MainPanel.h"
#include "screens/hud/TopPanel.h"

namespace HudGuide {
namespace {

using namespace GuideId;

// The steps that open a lesson, and the later ones that have no name elsewhere.
constexpr int kWelcome = 0;
constexpr int kTapHarvester = 7;
constexpr int kTapMachineButton = 11;
constexpr int kTapWasher = 16;
constexpr int kMeetCenterMachine = 20;
constexpr int kTapVipButton = 24;
constexpr int kTapOrderButton = 27;
constexpr int kTapManagerButton = 29;
constexpr int kTapMap = 34;
constexpr int kGreetNewChapter = 41;
constexpr int kNewChapterGreeted = 43;
constexpr int kNewChapterExplained = 44;
constexpr int kShowTopBar = 56;
constexpr int kTapHouseAgain = 84;
constexpr int kMeetVillageShop = 86;
constexpr int kTapVillageManagers = 89;

constexpr int kFirstChapterId = 0;
constexpr int kFirstHouseId = 1;

bool Passed(int id) { return GuideManager::isPass(id); }
void Pass(int id) { GuideManager::Ins().PassGuide(id); }
void Start(int id, Ref<SceneObject> target = {}) { GuideManager::Ins().StartGuide(id, std::move(target)); }
void Show(int id, Ref<SceneObject> target) { GuideManager::Ins().StartGuide(id, std::move(target), true); }
void Inspect(int id, Ref<SceneObject> target = {}) { GuideManager::Ins().InspectGuide(id, std::move(target)); }

bool IsInAFactory() {
    return !DataStatic::player->GetIsAtVillageChapter() && !DataStatic::player->GetIsAtActivityChapter();
}

bool IsBuilt(int machineId) {
    // In the village the lookup is skipped and the answer is false.
    return !DataStatic::player->GetIsAtVillageChapter() && DataStatic::player->GetMachineById(machineId)->IsUnlocked();
}

void LeadToBuildingSites() {
    // The workshop waits until the supermarket's step is passed, even if its own machine is
    // already built.
    if (!Passed(UnlockSupermarket)) {
        if (IsBuilt(Const::UnlockSupermarkNeedMachineId)) Start(UnlockSupermarket);
    } else if (!Passed(BuildWorkshop) && IsBuilt(Const::UnlockWorkShopNeedMachineId)) {
        Start(UnlockWorkshop);
    }
}

void IntroduceWarehouseOnceStocked() {
    // One kind of goods must reach the number by itself; two kinds with half each do not count.
    const auto isStocked = [](const PropPtr& goods) { return goods->GetPropNum() >= Const::StarOrderGuidePropNum; };
    if (std::ranges::none_of(DataStatic::player->GetWareHouseProps(), isStocked)) return;
    Pass(WarehouseReached);
    Start(WarehouseIntro);
}

void LeadToFirstManager(const MainPanelCom& hud) {
    if (!Passed(ChestOpened)) return Start(ShopButton, hud.ShopBtn->OwnerRef());
    // An opened chest settles this step too, and the lesson moves on to the manager button.
    Pass(FirstChest);
    Start(kTapManagerButton, hud.ManagerBtn->OwnerRef());
}

void LeadThroughFirstChapter(const MainPanelCom& hud) {
    // The order of the branches is the order of the lessons: the first step not passed takes the
    // call, and the later ones wait. With FirstField and FirstTruck passed and FirstForklift not,
    // the machine button is taught, whatever comes after.
    if (!Passed(FirstField)) {
        Start(kWelcome);
    } else if (!Passed(FirstTruck)) {
        Start(kTapHarvester);
    } else if (!Passed(FirstForklift)) {
        Start(kTapMachineButton, hud.MachineBtn->OwnerRef());
    } else if (!Passed(WasherUpgrade)) {
        Start(kTapWasher);
    } else if (!Passed(BuildSlicer)) {
        // The player is saving up for it.
    } else if (!Passed(CasesPerTruck)) {
        Start(kMeetCenterMachine);
    } else if (!Passed(VipVisitor)) {
        // The lesson points at this button, so it has to be visible first.
        SetShown(hud.VIPBtn, true);
        Start(kTapVipButton, hud.VIPBtn->OwnerRef());
    } else if (!Passed(WarehouseIntro)) {
        IntroduceWarehouseOnceStocked();
    } else if (!Passed(WatchFirstOrder)) {
        OrderManager::Ins().InspectGuideOrder();
        Start(WatchFirstOrder);
    } else if (!Passed(FirstOrderClaim)) {
        // Until the order is delivered nothing starts, but the branch is still taken and holds
        // back the later lessons.
        if (Passed(OrderDelivered)) Start(kTapOrderButton, hud.OrderBtn->OwnerRef());
    } else if (!Passed(FirstManager) && Passed(OrdersLearnt)) {
        // Here the second condition is part of the branch: without OrdersLearnt the call falls
        // through to the steps about the second chapter.
        LeadToFirstManager(hud);
    } else if (Passed(SecondChapter)) {
        LeadToBuildingSites();
    } else if (Passed(ChapterAffordable)) {
        Start(kTapMap, hud.SideMenu->RowOf(MainMenuType::Map));
    }
}

void LeadThroughLaterChapter(const MainPanelCom& hud) {
    // Standing in a chapter other than the first proves this step. Back in the first chapter, the
    // player is then led to the building sites instead of the map.
    Pass(SecondChapter);
    // Tested first although it comes last, so a player who has it is not asked for the steps
    // before it.
    if (Passed(kNewChapterExplained)) {
        LeadToBuildingSites();
    } else if (!Passed(kNewChapterGreeted)) {
        Start(kGreetNewChapter);
    } else if (!Passed(kShowTopBar)) {
        Show(kShowTopBar, Mgr::uiMgr->Get<TopPanel>()->m_panel->TopRect);
    } else if (!Passed(ShowManagerButton)) {
        Show(ShowManagerButton, hud.ManagerBtn->OwnerRef());
    } else {
        Start(kNewChapterExplained);
    }
    // Runs whichever branch was taken above.
    Inspect(TapConstructionSite);
}

void LeadThroughVillage(const MainPanelCom& hud) {
    if (!Passed(UnlockHouse)) {
        Inspect(UnlockHouse);
    } else if (!Passed(CollectHouseIncome)) {
        // The income is completed before the lesson that collects it. Without a ring the lesson
        // gets no target.
        S1::inst->chapterCom->GetVillageHouseCom(kFirstHouseId)->RewardComplete();
        const auto ring = hud.Bubble->GetComponentInChildren<CircleClickProgressCom>();
        Inspect(CollectHouseIncome, ring ? ring->OwnerRef() : nullptr);
    } else if (!Passed(UpgradeHouse)) {
        Inspect(kTapHouseAgain);
    } else if (!Passed(kMeetVillageShop)) {
        Inspect(kMeetVillageShop);
    } else if (!Passed(OpenVillageShop)) {
        Inspect(OpenVillageShop, hud.ShopBtn->OwnerRef());
    } else if (Passed(BuyOwnerChest) && !Passed(HireVillageManager)) {
        Inspect(kTapVillageManagers, hud.ManagerBtn->OwnerRef());
    }
}

void LeadFromYardToVillage(const MainPanelCom& hud) {
    if (!Passed(AcceptConstructionOrder)) {
        // Only a factory's board has the builder's order, and the lesson would hold the player before one without it.
        if (IsInAFactory()) Inspect(OpenVillageOrders, hud.OrderBtn->OwnerRef());
        // The steps further down depend on an accepted order, so they wait too.
        return;
    }
    if (ConstructionManager::Inst().GetCompOrderNum() <= 0) return;
    if (!Passed(TravelToVillage)) {
        // A chapter with a theme of its own has no way to the village.
        const Ref<SceneObject> row = hud.SideMenu->RowOf(MainMenuType::Village);
        if (row->IsActiveSelf()) Inspect(TravelToVillage, row);
    } else if (DataStatic::player->GetIsAtVillageChapter()) {
        LeadThroughVillage(hud);
    }
}

void ReportAchievements() {
    if (DataStatic::playerRecord->GetCkeckAchievement()) {
        return DataStatic::player->CheckAchiByAchiType(AchievementType::Login, "login", -1);
    }
    // Marks the record, so the full check runs once and later calls report only the login.
    DataStatic::playerRecord->SetCkeckAchievement(true);
    DataStatic::player->CheckAchievements();
}

}  // namespace

void InspectGuide(const MainPanelCom& hud) {
    // Only the lessons are skipped; achievements and activities are still looked at below.
    if (ActivityTravel::IsLeftBehind()) {
        // What home has to teach would be done to the festival's buildings.
    } else if (DataStatic::player->IsCurrentChapter(kFirstChapterId)) {
        LeadThroughFirstChapter(hud);
    } else {
        LeadThroughLaterChapter(hud);
        if (ConstructionManager::Inst().IsUnlocked()) {
            // With another panel on top the whole inspection ends here, achievements and
            // activities included.
            if (!Mgr::uiMgr->IsTop<MainPanel>()) return;
            LeadFromYardToVillage(hud);
        }
    }
    if (Passed(VipVisitor)) ReportAchievements();
    ActivityManager::Inst().InspectActivity();
}

}  // namespace HudGuide
