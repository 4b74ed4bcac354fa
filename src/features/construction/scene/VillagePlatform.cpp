/*
 * Shows the accepted order's house on the wagon and plays the train that takes it away. TrainTake
 * starts the run in, its end starts the run out, and the end of that rewinds both and draws the
 * wagon again. isPlaying_ spans the whole run and keeps the wagon visible even with no accepted
 * order.
 */
#include "features/construction/scene/VillagePlatform.h"

#include "engine/motion/TweenAnimation.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/construction/model/ConstructionOrderModel.h"
#include "framework/events/EvtDispatcher.h"

QUELLAN_COMPONENT(VillageHouseBuildCom);
QUELLAN_COMPONENT(VillagePlatform);

namespace {

constexpr int kPaintingStage = 3;

}  // namespace

void VillageHouseBuildCom::SetStage(int index) {
    // With five looks, index 7 becomes 4. ShowWork reads the result, so SetStage has to come
    // before it.
    stage_ = std::min<int>(index, std::ssize(Stage) - 1);
    for (int look = 0; look < std::ssize(Stage); ++look) Stage[look]->SetActive(look == stage_);
}

void VillageHouseBuildCom::ShowWork() {
    Work1->SetActive(stage_ < kPaintingStage);
    Work2->SetActive(stage_ >= kPaintingStage);
}

void VillageHouseBuildCom::HideWork() {
    Work1->SetActive(false);
    Work2->SetActive(false);
}

void VillagePlatform::Init() {
    EvtDispatcher::AddListener(Events::TrainTakeConstruction, Bind(this, &VillagePlatform::TrainTake));
    TrainIn->onComplete.Set(Closure(this, [this] { TrainOut->Restart(); }));
    TrainOut->onComplete.Set(Bind(this, &VillagePlatform::OnTrainGone));
}

void VillagePlatform::OnDestroy() {
    EvtDispatcher::RemoveListener(Events::TrainTakeConstruction, Bind(this, &VillagePlatform::TrainTake));
}

void VillagePlatform::UpdateView() {
    const auto order = ConstructionManager::Inst().GetAcceptOrder();
    // Only a new order cuts a train's run short.
    Owner().SetActive(order || isPlaying_);
    // During a run the last house stays on the wagon as it was, to be carried off.
    if (!order) return;
    if (isPlaying_) PutTrainsBack();

    // House ids start at 1; at() throws for an id without a prefab.
    const auto house = VillagePrefabs.at(order->GetHouseId() - 1);
    for (const auto& other : VillagePrefabs) other->Owner().SetActive(other == house);
    house->SetStage(order->GetStage());
    order->IsFinished() ? house->HideWork() : house->ShowWork();
}

void VillagePlatform::TrainTake() {
    isPlaying_ = true;
    Owner().SetActive(true);
    TrainIn->Restart();
}

void VillagePlatform::OnTrainGone() {
    // Clears isPlaying_ first, or UpdateView would keep the wagon visible without an order.
    PutTrainsBack();
    UpdateView();
}

void VillagePlatform::PutTrainsBack() {
    TrainIn->Rewind();
    TrainOut->Rewind();
    isPlaying_ = false;
}
