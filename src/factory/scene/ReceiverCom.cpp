/*
 * Keeps a pile's count and what follows from it. Cases arrive one after another through
 * ReceiveInTurn and Land, and the count changes through SetCurrentNum, which clamps it and calls
 * Refresh. Refresh shows the slots, writes the count into the player's data and may call the
 * helicopter.
 */
#include "factory/scene/ReceiverCom.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/CenterMachineModel.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/scene/BasePileCom.h"
#include "factory/scene/BoundChapter.h"
#include "factory/scene/Cases.h"
#include "framework/events/EvtDispatcher.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

QUELLAN_COMPONENT(ReceiverCom);

namespace {
constexpr float kHelicopterFill = 0.67f;
/// The centre machine's piles stand under a parent of this name, and count as one.
constexpr std::string_view kCenterGroupName = "QuellanCasePiles";
constexpr int kCenterGroupSize = 3;
/// Piles of this name never call the helicopter.
constexpr std::string_view kQuietPileName = "OriginPile";
}  // namespace

void ReceiverCom::Receive(int num, Vec3 start) {
    // Room is measured once, at the start: with 10 slots, 8 held and 5 offered, 2 come in. A full
    // pile leaves 0, and the routine then only refreshes.
    Routine::Start(ReceiveInTurn(std::min(num, SlotNum() - CaseNum()), start));
}

void ReceiverCom::SetCurrentNum(int num) {
    currentCaseNum_ = std::clamp(num, 0, SlotNum());
    Refresh();
}

Vec3 ReceiverCom::GetNextCasePos() const {
    // A pile without slots has no case to point at, so the receiving place is used instead.
    return (cases.empty() ? GetReceivePos() : cases[std::min(CaseNum(), SlotNum() - 1)])->Position();
}

void ReceiverCom::Refresh() {
    for (int i = 0; i < SlotNum(); ++i) cases[i]->SetActive(i < CaseNum());
    WriteBack();
    if (WantsHelicopter()) EvtDispatcher::Trigger(Events::OnChangeHelicopterState, {true});
}

Routine ReceiverCom::ReceiveInTurn(int num, Vec3 start) {
    for (int i = 0; i < num; ++i) {
        Tween::Delay(this, 0).OnComplete(Closure(this, [this, start] { Land(start); }));
        co_await Seconds(kSecondsBetweenCases);
    }
    Refresh();
}

void ReceiverCom::Land(Vec3 start) {
    // Other deliveries may have filled the pile since the room was measured, so fullness is
    // checked again. The hop comes before the count rises, while CaseNum() is still the index of
    // the first empty slot.
    if (!IsFull()) HopIntoPlace(cases[CaseNum()], start);
    SetCurrentNum(CaseNum() + 1);
}

void ReceiverCom::WriteBack() const {
    if (machineId_ == -1 || PileIndex < 0 || !BoundChapter::IsCurrent()) return;
    if (machineId_ == kCenterMachineId) {
        std::vector<int>& counts = DataStatic::player->GetCurrentNormalChapter()->centerMachine->GetFactoryNum();
        if (PileIndex < std::ssize(counts)) counts[PileIndex] = CaseNum();
    } else if (const auto machine = DataStatic::player->GetMachineById(machineId_)) {
        PileIndex == kBehindPileIndex ? machine->SetBehindPropNum(CaseNum()) : machine->SetFrontPropNum(CaseNum());
    }
}

bool ReceiverCom::WantsHelicopter() const {
    // Also keeps the slot count from being a zero divisor below.
    if (cases.empty()) return false;
    const auto isFilling = [](int held, int slots) {
        return static_cast<float>(held) / static_cast<float>(slots) >= kHelicopterFill;
    };

    const SceneObject* group = Owner().ParentPointer();
    if (!group || !group->Name().starts_with(kCenterGroupName)) {
        return isFilling(CaseNum(), SlotNum()) && !Owner().Name().starts_with(kQuietPileName);
    }
    int held = 0;
    for (const auto& sibling : group->ChildList()) {
        if (const auto* pile = sibling->ComponentPointer<BasePileCom>()) held += pile->CaseNum();
    }
    // The group shares one threshold: with 10 slots a pile, 20 of 30 held is just under 0.67, and
    // 21 calls the helicopter.
    return isFilling(held, kCenterGroupSize * SlotNum());
}
