/*
 * Judges the player's current chapter against its money and returns one hint per purchasable
 * thing, fields first and machines after them. The field hints are built first because whether a
 * field can be unlocked decides whether a machine may be offered for unlocking. Each price is
 * compared with the same sum of money, so several upgrades may be offered at once though the money
 * might pay for just one.
 */
#include "player/PurchaseHints.h"

#include "data/Const.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/model/QuellanFieldModel.h"
#include "framework/events/EvtDispatcher.h"
#include "player/PlayerModel.h"

namespace {

using Offer = PurchaseHint::Offer;

/// Fields are bought in order, so the hints end with the first locked one that this chapter sells.
std::vector<PurchaseHint> FieldHints(const ChapterModel& chapter, const BigInt& money) {
    std::vector<PurchaseHint> hints;
    // A locked field that this chapter doesn't sell gets no hint and doesn't end the loop, so
    // positions in the hints can have gaps.
    for (int position = 0; position < std::ssize(chapter.quellanFields); ++position) {
        const QuellanFieldModel& field = *chapter.quellanFields[position];
        if (field.IsUnlocked()) {
            hints.push_back({true, position, Offer::None});
        } else if (field.IsSoldInChapter(chapter.GetId())) {
            // Too dear a field still gets a hint, with Offer::None, and still ends the list.
            hints.push_back({true, position, field.GetUnlockPrice() <= money ? Offer::Unlock : Offer::None});
            break;
        }
    }
    return hints;
}

/// A chapter has so many places for washers, and so many for the machines of its lines.
bool HasRoomFor(const ChapterModel& chapter, const MachineModel& machine) {
    const auto isWasher = [](const MachineModel& any) { return any.GetMachineType() == eMachineType::Wash; };
    // Counts the unlocked machines on the same side of the washer divide. With one washer and two
    // slicers built, a third slicer compares 2 with the machine limit, and a second washer
    // compares 1 with the washer limit.
    const auto built = std::ranges::count_if(chapter.machines, [&](const auto& other) {
        return other->IsUnlocked() && isWasher(*other) == isWasher(machine);
    });
    return built < (isWasher(machine) ? chapter.GetCanUnlockWashMachineNum() : chapter.GetCanUnlockMachineNum());
}

// Needs a machine in front that has reached the income level Const::UnlockMachineLv; without one
// in front, the answer is no.
bool CanBuild(const PlayerModel& player, const std::shared_ptr<MachineModel>& machine, const BigInt& money) {
    const auto front = player.GetPrevMachineModel(machine);
    return front && front->GetIncomeLv() >= Const::UnlockMachineLv && machine->GetUnlockCost() <= money;
}

// Either upgrade is enough. Income needs money alone, while speed also needs a manager of
// sufficient level; having no manager counts as level 0.
bool CanUpgrade(const PlayerModel& player, const MachineModel& machine, const BigInt& money) {
    if (!machine.InComeLevelIsMax() && machine.GetCurrentLvIncomeCost() <= money) return true;
    if (machine.SpeedLevelIsMax() || machine.GetCurrentLvSecPerCaseCost() > money) return false;
    const auto manager = player.GetManagerByTypeAndLineId(machine.GetMachineType(), machine.GetPositionId());
    return (manager ? manager->GetLv() : 0) >= machine.GetNextSpeedLvManagerLv(player.GetChapterLevel());
}

}  // namespace

std::vector<PurchaseHint> FindPurchaseHints(const PlayerModel& player) {
    const auto chapter = player.GetCurrentNormalChapter();
    if (chapter->GetChapterType() == eChapterType::Village) return {};
    const BigInt money = chapter->GetMoney();

    std::vector<PurchaseHint> hints = FieldHints(*chapter, money);
    // A field that is too dear carries Offer::None, so it doesn't hold back the machines.
    bool mayOfferMachine = std::ranges::count(hints, Offer::Unlock, &PurchaseHint::offer) == 0;

    for (const auto& machine : chapter->machines) {
        Offer offer = Offer::None;
        if (machine->IsUnlocked()) {
            if (CanUpgrade(player, *machine, money)) offer = Offer::Upgrade;
        } else if (mayOfferMachine && HasRoomFor(*chapter, *machine) && CanBuild(player, machine, money)) {
            offer = Offer::Unlock;
            // Later locked machines in the list now get Offer::None, however cheap they are.
            mayOfferMachine = false;
        }
        hints.push_back({false, machine->GetId(), offer});
    }
    return hints;
}

// The factory's scene wears the bubbles; no scene, no bubbles.
void PlayerModel::InspectMachienStage() const { EvtDispatcher::Trigger(Events::InspectPurchaseHints); }
