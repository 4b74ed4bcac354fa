/*
 * Chooses and makes purchases by comparing the hoped-for share of extra income with the price.
 * OnSale collects what the chapter offers, WishList sorts it and drops what is too dear or too
 * weak, and GoTo opens the counter where the best wish is sold. GoShopping buys there until
 * nothing wanted is left, then returns to the HUD for the next counter. The list is rebuilt from
 * the models before each purchase, since a purchase changes money, income and prices. A next
 * chapter that can be paid for takes precedence over all of this.
 */
#include "Shopping.h"

#include <fmt/format.h>

#include "../Sight.h"
#include "Newcomer.h"
#include "data/Const.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/ForkliftModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/model/QuellanFieldModel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"

namespace {

/// Where something is bought. A machine's own panel goes by the machine's id.
enum Counter { kBuildMenu = -4, kVehicles, kWorkers, kFields };

// The counter is a negative Counter value or a machine id, and the button is a path that works
// once GoTo has opened that counter. A gain of 0.1 at a price of 50 has a value of 0.002.
struct Purchase {
    int counter;
    std::string button;
    float price;
    /// The share by which it is hoped to raise the income.
    float gain;

    float Value() const { return gain / price; }
};

// What a player guesses of the things whose worth no panel states.
constexpr float kNewMachineGain = 1.5f;
// Large enough to win against nearly any price: at 10000 the value is 0.1, while a gain of 0.1 for
// 100 reaches 0.001. As it also raises the bar in WishList, the player saves for the first vehicle
// instead of spending on lesser things.
constexpr float kFirstVehicleGain = 1000;
constexpr float kVehicleGain = 0.1f;
constexpr float kVehicleLevelGain = 0.03f;
/// Anything at least this good, beside the best on offer, is not worth waiting out.
constexpr float kGoodEnough = 0.3f;
/// A share of the purse that is spent without a thought.
constexpr float kSmallChange = 0.03f;

const std::string kMachineRows = "MachineVechiclesPanel/Bg/Machine/ViewPort/Content/Row*";

PlayerModel& Player() { return *DataStatic::player; }

/// Nothing moves in a new factory until it has the first of each kind.
float VehicleGain(int owned) { return owned == 0 ? kFirstVehicleGain : kVehicleGain; }

/// Null in the last factory and at a festival.
std::shared_ptr<ChapterModel> NextChapter() {
    const auto next = FirstWith(Player().GetAllChapter(), &ChapterModel::GetOrder, Player().GetChapterLevel() + 1);
    return next && next->GetChapterType() == eChapterType::Normal ? next : nullptr;
}

// Some chapter reached so far must bring the machine, and the machine in front of it must have the
// required income level. A negative front id means that there is none to wait for.
bool CanBuild(const MachineModel& machine) {
    const auto bringsIt = [&](const std::shared_ptr<ChapterModel>& chapter) {
        return chapter->GetOrder() <= Player().GetChapterLevel() &&
               std::ranges::count(chapter->GetUnlockedMachineIds(), machine.GetId()) > 0;
    };
    if (std::ranges::none_of(Player().GetAllChapter(), bringsIt)) return false;
    const int front = machine.GetFrontMachineId();
    return front < 0 || Player().GetMachineById(front)->GetIncomeLv() >= Const::UnlockMachineLv;
}

void AddMachine(std::vector<Purchase>& list, const std::shared_ptr<MachineModel>& machine, float income) {
    const int id = machine->GetId();
    // Gains are scaled by the machine's part in the total: one that earns 200 of 1000 has a share
    // of 0.2, so doubling it raises the whole income by 0.2.
    const float share = Player().GetMachineIncomePerminIncludeManagerByMachineId(id).ToFloat() / income;
    if (!machine->InComeLevelIsMax()) {
        // Each level is credited with its part of the next jump.
        const int lv = machine->GetIncomeLv();
        const int jump = machine->GetNextIncomJumpLv(lv);
        // If the income doubles over the 5 levels to the jump, each level counts as a growth of
        // 2^(1/5), about 1.149. With a share of 0.2 that is a gain of about 0.03. The jump has to
        // lie above the current level, or the exponent would divide by zero.
        const float growth = machine->GetIncome(jump).ToFloat() / machine->GetIncome(lv).ToFloat();
        list.push_back({id, "MachinePanel/**/MenuItem1/Right/Btn", machine->GetCurrentLvIncomeCost().ToFloat(),
                        share * (std::pow(growth, 1.0f / static_cast<float>(jump - lv)) - 1)});
    }
    const auto manager = Player().GetManagerByTypeAndLineId(machine->GetMachineType(), machine->GetPositionId());
    if (!machine->SpeedLevelIsMax() &&
        manager->GetLv() >= machine->GetNextSpeedLvManagerLv(Player().GetChapterLevel())) {
        // Time per case falls as speed rises, so the old time is divided by the new one: from 2 s
        // to 1.6 s is a growth of 1.25.
        const float growth = machine->GetCurrentLvSecPerCase() / machine->GetSecPerCase(machine->GetSpeedLv() + 1);
        list.push_back({id, "MachinePanel/**/MenuItem2/Right/Btn", machine->GetCurrentLvSecPerCaseCost().ToFloat(),
                        share * (growth - 1)});
    }
}

void AddForklifts(std::vector<Purchase>& list, const ChapterModel& chapter) {
    using namespace ForkliftKind;
    int group = 0;
    // The kinds must stand in the order of the menu, because the group number is counted along
    // with them. If the second kind is missing, the third is at Row1.
    for (const int kind : {ToWashers, ToLines, FirstWarehouse, SecondWarehouse}) {
        const auto forklift = chapter.GetForkliftModelByForkliftId(kind);
        // A kind that the chapter lacks, as a save with forklifts of no table row has, gets no group in the menu.
        if (!forklift) continue;
        const std::string rows =
            fmt::format("MachineVechiclesPanel/**/ScollRect/ViewPort/Content/Row{}/Content", group++);
        // Levels are bought by hand only for kinds that need no manager; the number of vehicles is
        // a separate offer in the row below.
        if (forklift->GetNeedManagerId() < 0 && !forklift->IsMaxLv()) {
            list.push_back({kVehicles, rows + "/Row0/Right/BuildBtn", forklift->GetCurrentLvUpgradeCost().ToFloat(),
                            kVehicleLevelGain});
        }
        if (const int owned = chapter.GetForkliftNumByForkliftId(kind); owned < forklift->GetMaxQuantity()) {
            list.push_back({kVehicles, rows + "/Row1/Right/BuildBtn", forklift->GetNextQuantityCost(owned).ToFloat(),
                            VehicleGain(owned)});
        }
    }
}

void AddFarm(std::vector<Purchase>& list, const ChapterModel& chapter, float income) {
    const PlayerModel& player = Player();
    const auto add = [&](bool isOnSale, int group, int row, const BigInt& price, float gain) {
        if (!isOnSale) return;
        list.push_back({kWorkers,
                        fmt::format("WorkerPanel/**/MusterContent/Row{}/Content/Row{}/Right/BuildBtn", group, row),
                        price.ToFloat(), gain});
    };
    const int trucks = chapter.GetTransportTruckNum();
    // Half of the harvester's share counts as gain, but only a tenth of the center machine's. With
    // 300 of 1000 earned by each, that is 0.15 against 0.03.
    add(player.GetHarvesterIncomeCurrentLv() < player.GetHarvesterIncomeMaxLv(), 0, 0,
        player.GetHarvesterIncomeCurrentLvCost(), player.GetHarvesterIncomePerMin().ToFloat() / income / 2);
    add(trucks < chapter.GetTransportMaxNum(), 0, 1, chapter.GetTransportExpansionCost(trucks), VehicleGain(trucks));
    add(player.GetCenterMachineCurrentIncomeLv() < player.GetCenterMachineMaxIncomeLv(), 1, 0,
        player.GetCenterMachineCurrentLvIncomeCost(), player.GetCenterMachineIncomePerMin().ToFloat() / income / 10);
    add(player.GetCenterMachineCurrentCaseNumLv() < player.GetCenterMachineMaxCaseNum(), 1, 1,
        player.GetCenterMachineCurrentLvCasePerTruckCost(), kVehicleGain);

    for (const auto& field : chapter.quellanFields) {
        if (field->IsUnlocked() || !field->IsSoldInChapter(chapter.GetId())) continue;
        // The row is the field's id, not its place among the fields on sale, so skipped fields do
        // not shift it.
        list.push_back({kFields, fmt::format("WorkerPanel/**/ItemContent/Row{}/Right/BuildBtn", field->GetId()),
                        field->GetUnlockPrice().ToFloat(), kVehicleGain});
    }
}

std::vector<Purchase> OnSale() {
    const auto chapter = Player().GetCurrentNormalChapter();
    const float income = Player().GetSumIncome().ToFloat();
    std::vector<Purchase> list;
    for (const auto& machine : chapter->machines) {
        if (machine->IsUnlocked()) {
            AddMachine(list, machine, income);
        } else if (CanBuild(*machine)) {
            // The path matches all rows, so the tap goes to the first enabled build button and not
            // to the row of this particular machine.
            list.push_back(
                {kBuildMenu, kMachineRows + "/Right/BuildBtn", machine->GetUnlockCost().ToFloat(), kNewMachineGain});
        }
    }
    AddForklifts(list, *chapter);
    AddFarm(list, *chapter, income);
    return list;
}

/// What is worth buying and can be paid, best first.
std::vector<Purchase> WishList() {
    std::vector<Purchase> list = OnSale();
    // Equal values keep the order of OnSale, so repeated calls rank them alike.
    std::ranges::stable_sort(list, std::greater{}, &Purchase::Value);
    if (list.empty()) return list;

    // While saving for a price, only a purchase with a greater value than 1 / price shortens the wait.
    const auto next = NextChapter();
    // With 1000 to save, a purchase for 50 that adds 0.1 leaves 1050 to earn at 1.1 times the
    // income, as long as 955 took before, so it pays off. With a gain of 0.04 it would be 1010, a
    // loss. Its value of 0.0008 is indeed below 1 / 1000. The best on offer sets the other bound
    // even if it cannot be paid yet, which makes the player save for it.
    const float leastValue = std::max(list.front().Value() * kGoodEnough,
                                      next ? 1 / next->GetUnlockCostProps().at(0)->GetPropNum().ToFloat() : 0);
    const float money = Player().GetCurrentMoney().ToFloat();
    // With 10000 in the purse, anything up to 300 stays however weak it is. Erasing keeps the
    // sorted order.
    std::erase_if(list, [&](const Purchase& it) {
        return it.price > money || (it.Value() < leastValue && it.price > money * kSmallChange);
    });
    return list;
}

bool GoTo(Newcomer& me, int counter) {
    if (counter == kWorkers || counter == kFields) {
        // The worker panel is opened from the scene itself, by the center machine or, if that
        // fails, by the first field. Workers and fields are then two tabs of it.
        if (!me.Open("CenterMachine", "WorkerPanel") && !me.Open("Field0", "WorkerPanel")) return false;
        return me.Tap(counter == kWorkers ? "WorkerPanel/Bg/Btns/WorkerBtn" : "WorkerPanel/Bg/Btns/FieldBtn");
    }
    if (!me.Open("MainPanel/Bottom/MainMenu/Machine", "MachineVechiclesPanel")) return false;
    if (counter == kBuildMenu) return true;
    if (counter == kVehicles) return me.Tap("MachineVechiclesPanel/Bg/Btns/VechiclesBtn");

    const std::string name = Player().GetMachineById(counter)->GetAssetName(false);
    for (const auto& row : Sight::FindAll(kMachineRows)) {
        // Rows are matched by title, as the list has no ids to go by. The title may go on after
        // the name, so its beginning is compared.
        if (Sight::TextOf(*row->Find("Center/Title")).starts_with(name))
            return me.Open(row->Find("Right/JumpBtn"), "MachinePanel");
    }
    return false;
}

// Takes the best wish that this counter sells, even if a better one has meanwhile turned up
// elsewhere. False when none is left here or the tap failed, which ends the caller's loop.
bool BuyOneAt(Newcomer& me, int counter) {
    const auto wishes = WishList();
    const auto wish = std::ranges::find(wishes, counter, &Purchase::counter);
    return wish != wishes.end() && me.Tap(wish->button);
}

}  // namespace

void GoShopping(Newcomer& me) {
    constexpr int kMostCounters = 4;
    if (Player().GetIsAtVillageChapter() || !GuideManager::isPass(GuideId::WasherUpgrade)) return;

    const auto next = NextChapter();
    if (next && GuideManager::isPass(GuideId::FirstManager) && Player().HasEnoughProps(next->GetUnlockCostProps())) {
        // The first time, the guide shows the way.
        if (!GuideManager::isPass(GuideId::SecondChapter) && !GuideManager::isPass(GuideId::ChapterAffordable)) return;
        if (me.Open("MainPanel/**/Setting/Map", "MapPanel") && me.Tap("MapPanel/**/Content/BuildBtn"))
            me.NoteProgress();
        // Leaves even if the map could not be opened, so the money for the chapter is not spent on
        // upgrades.
        return;
    }
    // Each round starts again from the HUD, where the ways to the counters begin. BackTo fails
    // when the guide steps in, which ends the trip.
    for (int visits = 0; visits < kMostCounters && me.BackTo("MainPanel"); ++visits) {
        const auto wishes = WishList();
        if (wishes.empty() || !GoTo(me, wishes.front().counter)) return;
        while (BuyOneAt(me, wishes.front().counter)) me.NoteProgress();
    }
}
