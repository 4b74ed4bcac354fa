/*
 * Decides from the models what the autoplayer sees to next, and does it by taps alone. A habit
 * usually returns before its first tap when the models show no errand, since opening a panel takes
 * play time. Otherwise it opens a panel from the HUD and presses buttons by their scene paths; a
 * tap that finds no enabled button returns false, and the habit goes on or gives up. Row numbers
 * in those paths are positions in model lists, so they rely on the panels showing the same order.
 * The table at the end hands the habits and their pauses to Newcomer, which calls them at the HUD.
 */
#include "Habits.h"

#include <fmt/format.h>

#include "../Sight.h"
#include "Newcomer.h"
#include "Shopping.h"
#include "engine/core/Clock.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "features/construction/model/BlueprintModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/construction/model/ConstructionOrderModel.h"
#include "features/orders/model/OrderManager.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "features/village/model/VillageHouseModel.h"
#include "features/workshop/model/WorkshopManager.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/ChristmasMissionManager.h"
#include "progression/model/GuideManager.h"
#include "progression/model/MissionManager.h"
#include "progression/model/RotationActivityManager.h"
#include "shop/model/ShopModel.h"

namespace {

/// Gems beyond these go on chests.
constexpr int kGemsKept = 100;
/// Village coins beyond these go on blueprint chests.
constexpr int kVillageCoinsKept = 2000;
constexpr int kHammersWorthFetching = 5;
/// From this chapter on, the evenings belong to the festival.
constexpr int kFirstFestivalChapter = 2;
constexpr int kEveningHour = 18;
constexpr int kLines = 3;
constexpr int kLastManagerLv = 10;

PlayerModel& Player() { return *DataStatic::player; }
bool Passed(int step) { return GuideManager::isPass(step); }
// Neither in the village nor at the festival. Habits that test just GetIsAtVillageChapter, such as
// TendOrders and OpenChests, run at the festival too.
bool IsAtFactory() { return !Player().GetIsAtVillageChapter() && !Player().GetIsAtActivityChapter(); }
std::string Hud(const char* button) { return std::string("MainPanel/Bottom/MainMenu/") + button; }

void ClaimMissions(Newcomer& me) {
    if (!IsAtFactory() || !Passed(GuideId::VipVisitor)) return;
    const bool isDue =
        std::ranges::any_of(MissionManager::Inst().GetTopTreeAndDailyMissions(), &MissionModel::IsReached);
    if (!isDue || !me.Open("MainPanel/**/Mission/Button", "MissionPanel")) return;
    // Tap fails once no enabled button is left, and also when the guide speaks up or the play
    // ends, so the loop needs no count of the missions.
    while (me.Tap("MissionPanel/**/GetBtn")) {
    }
}

/// Its good has run out, and every line has moved on to a finer one.
bool IsHopeless(const OrderModel& order) {
    const int good = order.GetTarProp()->GetPropId();
    const auto stock = FirstWith(Player().GetWareHouseProps(), &PropModel::GetPropId, good);
    if (order.GetStage() != OrderStage::Claimed || (stock && stock->GetPropNumToInt() > 0)) return false;
    for (int line = 1; line <= kLines; ++line) {
        const auto built = AllWhere(Player().GetMachineInLine(line), &MachineModel::IsUnlocked);
        // Good ids rise by one with each machine of a line, so three unlocked machines make Cutted
        // + 2 its finest good. That line has moved past an order for Cutted + 1, but not past one
        // for Cutted + 2 or above. A single line that has not moved past the good keeps the order.
        if (Const::Cutted + std::ssize(built) - 1 <= good) return false;
    }
    return true;
}

// True when the order pays a material that the accepted house needs and the yard is short of: with
// 12 needed, a stock of 9 passes and a stock of 12 does not. PaysMaterial is tested before the
// prop is read, and a prop that the house does not ask for leaves need empty.
bool PaysWhatTheHouseLacks(const std::shared_ptr<OrderModel>& order) {
    const ConstructionManager& yard = ConstructionManager::Inst();
    const auto house = yard.GetAcceptOrder();
    if (!house || !order->PaysMaterial()) return false;
    const PropList needs = house->GetTargetProps(house->GetTarStage(), Const::MaxConstructionOrderStage);
    const auto need = FirstWith(needs, &PropModel::GetPropId, order->GetRVProp(0)->GetPropId());
    return need && yard.GetStock(need->GetPropId()) < need->GetPropNumToInt();
}

// The panel is worth opening for a finished or hopeless order, for an unclaimed one that is not
// automatic and has cooled down, or when there is no manual order in the list. The offers are read
// after the hopeless orders are cancelled, so that the row numbers fit what the panel shows by
// then.
void TendOrders(Newcomer& me) {
    if (Player().GetIsAtVillageChapter() || !Passed(GuideId::FirstOrderClaim)) return;
    const auto needsTap = [](const std::shared_ptr<OrderModel>& order) {
        return order->GetStage() == OrderStage::Finish || IsHopeless(*order) ||
               (order->GetStage() == OrderStage::Unclaimed && !order->IsAuto() && order->GetCD() <= 0);
    };
    const bool hasErrand =
        std::ranges::any_of(Player().GetAllOrders(), needsTap) || OrderManager::Ins().GetManualOrders(false).empty();
    if (!hasErrand || !me.Open(Hud("Order"), "OrderPanel")) return;

    for (const auto& order : Player().GetAllOrders()) {
        const char* card = order->IsManual() ? "NewOrderItem" : (order->IsAuto() ? "AutoOrder" : "VillageOrder");
        if (IsHopeless(*order)) me.Tap(fmt::format("OrderPanel/**/{}/**/CancelBtn", card));
    }
    const auto offers = OrderManager::Ins().GetManualOrders(false);
    // The third offer in the list is Row2 in the panel. When no offer is wanted, no row is tapped
    // and the next tap takes what the panel already shows.
    if (const auto wanted = std::ranges::find_if(offers, PaysWhatTheHouseLacks); wanted != offers.end())
        me.Tap(fmt::format("OrderPanel/**/NewOrderItem/Bottom/Content/Row{}", wanted - offers.begin()));
    // An offer without an accept button is a chest for an advert.
    if (!me.Tap("OrderPanel/**/NewOrderItem/**/AcceptBtn")) me.Tap("OrderPanel/**/NewOrderItem/**/RewardBtn");
    // No stage is checked here, since Tap skips disabled buttons and merely returns false without
    // an enabled one.
    me.Tap("OrderPanel/**/VillageOrder/**/AcceptBtn");
    me.Tap("OrderPanel/**/AutoOrder/**/AcceptBtn");
}

// Takes one offer at most in a call: the double profit is tried only if the VIP panel did not come
// up.
void TakeAnOffer(Newcomer& me) {
    if (!Passed(GuideId::FirstManager)) return;
    if (me.Open("MainPanel/**/Activity/VIP", "VIPPanel")) {
        me.Tap("VIPPanel/**/ConfirmBtn");
    } else if (me.Open("MainPanel/**/ActivityList/Row1", "DoubleProfitPanel")) {
        me.Tap("DoubleProfitPanel/**/RewardBtn");
    }
}

void OpenChests(Newcomer& me) {
    if (Player().GetIsAtVillageChapter() || !Passed(GuideId::FirstManager)) return;
    const bool isFreeOneDue = DataStatic::shop->GetFreeChestState().IsAvailable();
    if ((!isFreeOneDue && Player().GetGem() < kGemsKept) || !me.Open(Hud("Shop"), "ShopPanel")) return;
    if (isFreeOneDue) me.Tap("ShopPanel/**/Items/Row0/Content/Row0/RewardBtn");
    // The gems are counted again because the visit may have been for the free chest alone. With 99
    // gems nothing is bought; with 100 or more it is one chest a visit, whatever remains.
    if (Player().GetGem() >= kGemsKept) me.Tap("ShopPanel/**/Items/Row0/Content/Row1/GetBtn");
}

// Relies on the order of eManagerType: types up to Pack belong to a machine, which has to be
// unlocked, and types above Supermarket are left alone. GetMachineByManager is thus asked just for
// types that have a machine. Cards and money must both suffice for the next level.
bool CanPromote(const std::shared_ptr<ManagerModel>& manager) {
    if (manager->GetManagerType() > eManagerType::Supermarket) return false;
    if (manager->GetManagerType() <= eManagerType::Pack && !Player().GetMachineByManager(manager)->IsUnlocked())
        return false;
    return manager->GetLv() < kLastManagerLv && manager->GetUnusedCardNum() >= manager->GetCurrentUpgradeCard() &&
           Player().HasEnoughRes(manager->GetCurrentUpgradeCost());
}

void PromoteManagers(Newcomer& me) {
    if (Player().GetIsAtVillageChapter() || !Passed(GuideId::FirstManager)) return;
    const auto& managers = Player().GetAllManager();
    if (std::ranges::none_of(managers, CanPromote) || !me.Open(Hud("Manager"), "ManagerPanel")) return;
    for (const auto& manager : managers) {
        // Asked again for each manager, because the promotions before it have spent money.
        if (!CanPromote(manager)) continue;
        const eManagerType type = manager->GetManagerType();
        const bool sells = type >= eManagerType::Selling;
        // The right side numbers its groups from Selling, the left side from zero. The third
        // manager of the type just after Selling is therefore at Right/Row1/Content/Row2.
        const int group = static_cast<int>(type) - (sells ? static_cast<int>(eManagerType::Selling) : 0);
        const auto peers = Player().GetManagersByType(type);
        const std::string card = fmt::format("ManagerPanel/**/Content/{}/Row{}/Content/Row{}", sells ? "Right" : "Left",
                                             group, std::ranges::find(peers, manager) - peers.begin());
        if (sells) me.Tap("ManagerPanel/**/SalesBtn");
        if (!me.Open(card, "DetailsPanel")) continue;
        if (me.Tap("DetailsPanel/**/LevelUpBtn")) me.NoteProgress();
        if (!manager->IsAutoOrder()) me.Tap("DetailsPanel/**/AutoOrder/OffBtn");
        // The next card can be reached only with the details closed, so this comes before the next
        // round.
        me.BackTo("ManagerPanel");
    }
}

// Goods that can be stocked are reason enough to come; construction points are fetched once there
// are 5. Both buttons are tried on each visit, as a tap without an enabled target does no harm.
void TendSupermarket(Newcomer& me) {
    if (!IsAtFactory() || !Player().SMModel()->IsUnlocked()) return;
    const SupermarketManager& market = SupermarketManager::Inst();
    const bool hasErrand = market.CanInStock() || market.CurConstructionPoints() >= kHammersWorthFetching;
    if (!hasErrand || !me.Open(Hud("SuperMarket"), "SupermarketPanel")) return;
    me.Tap("SupermarketPanel/**/Row0/GetGem");
    me.Tap("SupermarketPanel/**/Row1/Btn");
}

// There is no errand test beyond the unlocking, so the pause in the table alone limits the visits.
// A successful tap on Check ends the visit, which leaves the upgrade to a later one.
void TendWorkshop(Newcomer& me) {
    if (!IsAtFactory() || !WorkshopManager::Inst().IsUnlocked() || !me.Open(Hud("WorkShop"), "WorkShopPanel")) return;
    // Until the yard stands, hammers are saved for it.
    if (me.Tap("WorkShopPanel/**/Button/Check") || !ConstructionManager::Inst().IsUnlocked()) return;
    // The full price is tried only if the discount could not be tapped, so a visit makes one
    // upgrade at most.
    if (me.Tap("WorkShopPanel/**/Button/Discount") || me.Tap("WorkShopPanel/**/Button/Upgrade")) me.NoteProgress();
}

// True while the order's house cannot be unlocked in the village yet. The house is used without a
// null test, so its id has to be among the village houses.
bool IsForNewHouse(const std::shared_ptr<ConstructionOrderModel>& order) {
    return !Player().GetVillageHouseById(order->GetHouseId())->GetCanUnlock();
}

// Grade 0 marks a blueprint that is still locked; upgrades of higher grades are no errand here.
// One is unlocked per visit, after a switch to the blueprint tab.
void UnlockBlueprints(Newcomer& me) {
    const auto isComplete = [](const std::shared_ptr<BlueprintModel>& blueprint) {
        return blueprint->GetGrade() == 0 && blueprint->CanUnlock();
    };
    if (!IsAtFactory() || std::ranges::none_of(ConstructionManager::Inst().GetBlueprintModels(), isComplete)) return;
    if (!me.Open(Hud("Construction"), "ConstructionPanel") || !me.Tap("ConstructionPanel/**/BlueprintBtn")) return;
    me.Tap("ConstructionPanel/**/BlueprintNode/**/UnlockBtn");
}

// Before the yard is unlocked, the same HUD button is expected to bring up ConstructionBuildPanel,
// and the visit goes into building the yard itself.
void TendYard(Newcomer& me) {
    if (!IsAtFactory() || !Passed(GuideId::ConstructionSite)) return;
    if (!ConstructionManager::Inst().IsUnlocked()) {
        if (!me.Open(Hud("Construction"), "ConstructionBuildPanel")) return;
        me.Tap("ConstructionBuildPanel/**/ComBtn");
        me.Tap("ConstructionBuildPanel/**/BuildBtn");
        return;
    }
    const auto order = ConstructionManager::Inst().GetAcceptOrder();
    // A missing order counts as an errand, since a new one can be accepted. The steps below follow
    // an order's life: claim the finished one, choose an offer, accept it and start building. The
    // offers are read after the claim, which may have changed them.
    if ((order && order->IsBuilding()) || !me.Open(Hud("Construction"), "ConstructionPanel")) return;
    me.Tap("ConstructionPanel/**/BuildNode/ClaimBtn");
    const auto offers = ConstructionManager::Inst().GetAllOrders();
    if (const auto wanted = std::ranges::find_if(offers, IsForNewHouse); wanted != offers.end())
        me.Tap(fmt::format("ConstructionPanel/**/Order/Bottom/Content/Row{}", wanted - offers.begin()));
    me.Tap("ConstructionPanel/**/AcceptNode/AcceptBtn");
    me.Tap("ConstructionPanel/**/BuildNode/BuildBtn");
}

// A trip is spread over several calls: one travels there, later ones deal with a house or the
// shop, and the last goes home when neither is due. The flags are worked out anew each time, so
// nothing has to be remembered in between.
void VisitVillage(Newcomer& me) {
    const auto needsVisit = [](const std::shared_ptr<VillageHouseModel>& house) {
        return house->IsOpen() ? house->CanUpgrade() : house->GetCanUnlock();
    };
    const bool hasErrand = std::ranges::any_of(Player().GetVillageHouses(), needsVisit);
    const bool hasLesson = Passed(GuideId::UnlockHouse) && !Passed(GuideId::HireVillageManager);
    if (!Player().GetIsAtVillageChapter()) {
        if (IsAtFactory() && (hasErrand || hasLesson)) me.Tap("MainPanel/**/Setting/Village");
    } else if (hasErrand && me.Open(Hud("VillageBuild"), "VillageHouseRootPanel")) {
        if (!me.Tap("VillageHouseRootPanel/**/CanUnlock")) me.Tap("VillageHouseRootPanel/**/UpgradeBtn");
    } else if (Player().GetVillageCoin() >= kVillageCoinsKept || (hasLesson && !Passed(GuideId::BuyOwnerChest))) {
        if (!me.Open(Hud("Shop"), "VillageShopPanel")) return;
        // Buys until fewer than 2000 coins remain or the tap fails. A visit made for the lesson
        // alone, with less than that, opens the shop and buys nothing.
        while (Player().GetVillageCoin() >= kVillageCoinsKept &&
               me.Tap("VillageShopPanel/**/Chests/List/Row2/VillageCoinBtn"))
            me.NoteProgress();
    } else {
        me.Tap("MainPanel/**/Setting/BackMain");
    }
}

void AttendFestival(Newcomer& me) {
    const ChristmasMissionManager& goals = ChristmasMissionManager::Inst();
    const bool isWon = goals.BigMission() && goals.BigMission()->State() == eChristmasMissionState::isGet;
    // The hour must be 18 or later, so a visit that lasts past midnight stops being timely and the
    // player is sent home. A won grand prize ends it as well.
    const bool isTime = RotationActivityManager::Inst().IsOpening() && Clock::Now().Hour() >= kEveningHour && !isWon;
    if (Player().GetIsAtActivityChapter()) {
        // Rewards come before the way out, so a player whose time is up still collects what is
        // due.
        if (goals.HasRewardDue()) {
            me.Open("MainPanel/**/ChristmasTopBtn", "ChristmasAreaPanel");
        } else if (!isTime) {
            me.Tap("MainPanel/**/Festival/HomeBtn");
        }
    } else if (isTime && IsAtFactory() && Player().GetChapterLevel() >= kFirstFestivalChapter) {
        if (me.Open("MainPanel/**/Festival/ActivityBtn", "ChristmasAreaPanel"))
            me.Tap("ChristmasAreaPanel/**/EnterBtn");
    }
}

// At the start all habits are due at once, and the scheduler takes the earliest entry among
// equals, so the first round follows this order. The seconds are a pause after a habit has
// finished, not a fixed beat.
constexpr std::array kHabits{
    Habit{AttendFestival, 20},  Habit{TendOrders, 15}, Habit{GoShopping, 8},    Habit{ClaimMissions, 20},
    Habit{PromoteManagers, 60}, Habit{OpenChests, 90}, Habit{TakeAnOffer, 240}, Habit{TendSupermarket, 90},
    Habit{TendWorkshop, 300},   Habit{TendYard, 120},  Habit{VisitVillage, 10}, Habit{UnlockBlueprints, 120},
};

}  // namespace

// The array lives as long as the program, so the span and references into it stay valid.
std::span<const Habit> Habits() { return kHabits; }
