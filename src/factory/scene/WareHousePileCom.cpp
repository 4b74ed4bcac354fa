/*
 * Keeps the warehouse's finished goods as case objects, listed by kind, and lays them out over one
 * shared row of slots. Adding or lifting a case sorts the whole pile again, so the slots fill
 * without gaps. Deliveries run as a routine that adds one case at a time, while the other changes
 * happen at once.
 */
#include "factory/scene/WareHousePileCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

QUELLAN_COMPONENT(WareHousePileCom);

void WareHousePileCom::WareHouseReceive(int num, int kind, Vec3 start) {
    Routine::Start(DeliverInTurn(num, kind, start));
}

int WareHousePileCom::WareHouseTakeAway(int kind, int num) {
    // Asking for 5 of 3 cases takes 3, and a negative number takes none.
    const int taken = std::clamp(num, 0, GetCaseNum(kind));
    for (int i = 0; i < taken; ++i) LiftCase(kind)->Destroy();
    onPileNumChangeCb();
    return taken;
}

Ref<SceneObject> WareHousePileCom::LiftCase(int kind) {
    if (GetCaseNum(kind) == 0) return nullptr;
    Ref<SceneObject> top = pileCases_[kind].back();
    pileCases_[kind].pop_back();
    Sort();
    return top;
}

void WareHousePileCom::SetWareHouseProps(int num, int kind) {
    if (num <= 0) return onPileNumChangeCb();
    for (int i = 0; i < num; ++i) AddCase(kind);
}

void WareHousePileCom::ChangeProp(int currentKind, int targetKind) {
    // The count must be read before the old cases are destroyed.
    const int num = GetCaseNum(currentKind);
    DestroyCases(currentKind);
    SetWareHouseProps(num, targetKind);
}

void WareHousePileCom::ClearPile() {
    for (const int kind : Goods::Finished) DestroyCases(kind);
}

int WareHousePileCom::GetCaseNum() const {
    int total = 0;
    for (const auto& [kind, boxes] : pileCases_) total += static_cast<int>(boxes.size());
    return total;
}

int WareHousePileCom::GetCaseNum(int kind) const {
    const auto found = pileCases_.find(kind);
    return found == pileCases_.end() ? 0 : static_cast<int>(found->second.size());
}

// A pile with as many cases as slots, or more, answers with its last slot.
Vec3 WareHousePileCom::GetCurrentPos() const { return cases.at(std::min(GetCaseNum(), SlotNum() - 1))->Position(); }

Routine WareHousePileCom::DeliverInTurn(int num, int kind, Vec3 start) {
    for (int i = 0; i < num; ++i) {
        if (const Ref<SceneObject> box = AddCase(kind)) HopIntoPlace(box, start);
        co_await RealSeconds(kSecondsBetweenCases);
    }
    onPileNumChangeCb();
}

Ref<SceneObject> WareHousePileCom::AddCase(int kind) {
    const Template* look = goods_.GetTemplateByType(kind);
    // An unknown kind or a full pile adds nothing.
    if (!look || !CanReceive()) return nullptr;
    Ref<SceneObject> box = look->Instantiate(cases.back());
    pileCases_[kind].push_back(box);
    Sort();
    return box;
}

void WareHousePileCom::DestroyCases(int kind) {
    for (const Ref<SceneObject>& box : std::exchange(pileCases_[kind], {})) box->Destroy();
}

void WareHousePileCom::Sort() {
    int index = 0;
    for (const auto& [kind, boxes] : pileCases_) {
        for (const Ref<SceneObject>& box : boxes) {
            // Kinds follow one another in map order: 2 cases of the first and 3 of the second use
            // slots 0 to 4. Any beyond the last slot share it.
            const Ref<SceneObject>& slot = cases[std::min(index++, SlotNum() - 1)];
            if (box->ParentPointer() != slot.Get()) box->SetParent(slot, SceneObject::Keep::LocalPose);
        }
    }
}
