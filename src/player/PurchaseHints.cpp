#include "player/PurchaseHints.h"

#include "data/Const.h"
#include "engine/core/Log.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "factory/model/QuellanFieldModel.h"
#include "factory/scene/ChapterCom.h"
#include "factory/scene/MachineCom.h"
#include "factory/scene/QuellanFieldCom.h"
#include "framework/events/EvtDispatcher.h"
#include "player/PlayerModel.h"
#include "scenes/S1.h"
#include "screens/bubbles/BubbleInfo.h"

namespace {

using Offer = PurchaseHint::Offer;

constexpr Vec3 kFieldBubbleOffset{12, -7, 0};
constexpr Vec3 kUpgradeBubbleOffset{-6, -1, 0};

/// Fields are bought in order, so the hints end with the first locked one that this chapter sells.
std::vector<PurchaseHint> FieldHints(const ChapterModel& chapter, const BigInt& money) {
    std::vector<PurchaseHint> hints;
    for (int position = 0; position < std::ssize(chapter.quellanFields); ++position) {
        const QuellanFieldModel& field = *chapter.quellanFields[position];
        if (field.IsUnlocked()) {
            hints.push_back({true, position, Offer::None});
        } else if (field.IsSoldInChapter(chapter.GetId())) {
            hints.push_back({true, position, field.GetUnlockPrice() <= money ? Offer::Unlock : Offer::None});
            break;
        }
    }
    return hints;
}

/// A chapter has so many places for washers, and so many for the machines of its lines.
bool HasRoomFor(const ChapterModel& chapter, const MachineModel& machine) {
    const auto isWasher = [](const MachineModel& any) { return any.GetMachineType() == eMachineType::Wash; };
    const auto built = std::ranges::count_if(chapter.machines, [&](const auto& other) {
        return other->IsUnlocked() && isWasher(*other) == isWasher(machine);
    });
    return built < (isWasher(machine) ? chapter.GetCanUnlockWashMachineNum() : chapter.GetCanUnlockMachineNum());
}

bool CanBuild(const PlayerModel& player, const std::shared_ptr<MachineModel>& machine, const BigInt& money) {
    const auto front = player.GetPrevMachineModel(machine);
    return front && front->GetIncomeLv() >= Const::UnlockMachineLv && machine->GetUnlockCost() <= money;
}

bool CanUpgrade(const PlayerModel& player, const MachineModel& machine, const BigInt& money) {
    if (!machine.InComeLevelIsMax() && machine.GetCurrentLvIncomeCost() <= money) return true;
    if (machine.SpeedLevelIsMax() || machine.GetCurrentLvSecPerCaseCost() > money) return false;
    const auto manager = player.GetManagerByTypeAndLineId(machine.GetMachineType(), machine.GetPositionId());
    return (manager ? manager->GetLv() : 0) >= machine.GetNextSpeedLvManagerLv(player.GetChapterLevel());
}

void Show(const PurchaseHint& hint, ChapterCom& scene) {
    BubbleInfo bubble;
    bubble.RubbleId = hint.isField ? -(hint.id + 1) : hint.id;
    // An upgrade arrow takes the place of the unlock tip, which has the same id.
    if (hint.offer != Offer::Unlock) EvtDispatcher::Trigger(Events::OnDestroyBubble, {bubble.RubbleId});
    if (hint.offer == Offer::None) return;

    bubble.BType = hint.offer == Offer::Unlock ? BubbleType::CanUnlock : BubbleType::Upgrade;
    if (hint.isField) {
        bubble.Target = scene.GetQuellanFieldById(hint.id)->OwnerRef();
        bubble.Offset = kFieldBubbleOffset;
    } else {
        bubble.Target = scene.GetMachineById(hint.id)->OwnerRef();
        bubble.Offset = hint.offer == Offer::Upgrade ? kUpgradeBubbleOffset : Vec3(0);
    }
    EvtDispatcher::Trigger(Events::OnAddBubble, {bubble});
}

}  // namespace

std::vector<PurchaseHint> FindPurchaseHints(const PlayerModel& player) {
    const auto chapter = player.GetCurrentNormalChapter();
    if (chapter->GetChapterType() == eChapterType::Village) return {};
    const BigInt money = chapter->GetMoney();

    std::vector<PurchaseHint> hints = FieldHints(*chapter, money);
    bool mayOfferMachine = std::ranges::count(hints, Offer::Unlock, &PurchaseHint::offer) == 0;

    for (const auto& machine : chapter->machines) {
        Offer offer = Offer::None;
        if (machine->IsUnlocked()) {
            if (CanUpgrade(player, *machine, money)) offer = Offer::Upgrade;
        } else if (mayOfferMachine && HasRoomFor(*chapter, *machine) && CanBuild(player, machine, money)) {
            offer = Offer::Unlock;
            mayOfferMachine = false;
        }
        hints.push_back({false, machine->GetId(), offer});
    }
    return hints;
}

void PlayerModel::InspectMachienStage() const {
    if (!S1::inst || !S1::inst->chapterCom) return;
    // This runs inside every payment, which a bubble must never break off.
    try {
        for (const PurchaseHint& hint : FindPurchaseHints(*this)) Show(hint, *S1::inst->chapterCom);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}
