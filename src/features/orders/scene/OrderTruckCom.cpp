/*
 * Runs one van along a spline: in to the loading point, a stop with the door open, then on to the
 * last point, where it destroys itself. StartRun begins the trip and FinishLoadAndGo ends the
 * stop; between them the load and the figures are updated from outside.
 */
#include "features/orders/scene/OrderTruckCom.h"

#include "engine/core/Log.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/AnimCom.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/time/SupportBehavior.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

QUELLAN_COMPONENT(OrderTruckCom);

void OrderTruckCom::StartRun(const Ref<Spline>& spline, Action onArrived) {
    onArrivePointCb_ = std::move(onArrived);
    Reset();
    HideProgress();
    ShowFinishIcon(false);
    SetSpline(spline, NORMAL_SPEED);
}

void OrderTruckCom::FinishLoadAndGo() {
    constexpr float kDoorSeconds = 0.5f;
    // Set at once, ahead of the delay. A van sent off before it reaches the loading point
    // therefore drives through without stopping or calling back.
    finisheOrder_ = true;
    PlayCloseDoorAnim();
    SupportBehavior::AddCallbackAfter(kDoorSeconds, Closure(this, [this] { SetSpeed(NORMAL_SPEED); }));
}

void OrderTruckCom::AddCase(int kind, int num) {
    if (!curCases_) curCases_ = PropModel::New(kind, 0);
    // A load of another kind is logged and dropped, and what is on board stays as it was.
    if (curCases_->GetPropId() != kind) return Log::Error("Wrong case type");
    curCases_->SetPropNum(curCases_->GetPropNum() + num);
}

void OrderTruckCom::ChangeCases(int cur, int tar) {
    if (curCases_ && curCases_->GetPropId() == cur) curCases_->SetPropId(tar);
}

void OrderTruckCom::SetProgress(int current, int target) {
    if (current < target) return progressTxt_->SetText(std::to_string(current) + "/" + std::to_string(target));
    HideProgress();
    ShowFinishIcon(true);
    PlayCloseDoorAnim();
}

void OrderTruckCom::HideProgress() { progressTxt_->SetText(""); }

void OrderTruckCom::OnReachPoint(int id) {
    SplineRunnerCom::OnReachPoint(id);
    // Once finisheOrder_ is set, this point no longer stops the van. Ids count from zero, so on a
    // spline of six points the van is destroyed at id 5.
    if (id == TARGET_POINT_ID && !finisheOrder_) {
        SetSpeed(0);
        PlayOpenDoorAnim();
        onArrivePointCb_();
    } else if (id + 1 == GetPointNum()) {
        Owner().Destroy();
    }
}

void OrderTruckCom::OnClick() { EvtDispatcher::Trigger(Events::OnClickWareHouse); }

void OrderTruckCom::SetDoorOpen(bool open) {
    // Asking for the state the door is already in plays nothing, so SetProgress and
    // FinishLoadAndGo can both close it.
    if (std::exchange(doorIsOpend_, open) == open) return;
    animCom_->Play(open ? "van_opendoor_anim" : "van_closedoor_anim", DataStatic::player->GetAnimSpeed());
}
