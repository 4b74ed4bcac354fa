/*
 * Gives forklifts their speed, capacity, visible load, clips, parking and event listeners. Init
 * takes the model, and SetUnlock schedules the first GoToTake; from there the states drive and
 * call back into Take, Give and Park. Every change of the load ends in ShowCases, the one place
 * that sets caseNum_. Subclasses redirect the trips and the look of the load through the virtual
 * GoToTake, GoToGive and Take.
 */
#include "factory/scene/forklifts/ForkliftCom.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/TriggerBox.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "factory/model/ForkliftModel.h"
#include "factory/scene/AnimCom.h"
#include "factory/scene/BasePileCom.h"
#include "factory/scene/Cases.h"
#include "factory/scene/EmojiCom.h"
#include "factory/scene/forklifts/ForkliftStates.h"
#include "framework/time/SupportBehavior.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideId.h"
#include "progression/model/GuideManager.h"
#include "screens/machines/MachineVechiclesPanel.h"

QUELLAN_COMPONENT(ForkliftCom);

namespace {
constexpr float kSetOutDelaySeconds = 0.1f;
constexpr float kSpeedSpread = 0.5f;
constexpr float kSpeedWithoutModel = 6;
constexpr int kCapacityWithoutModel = 5;
constexpr float kParkingTurnSeconds = 0.4f;
}  // namespace

void ForkliftCom::Init(std::shared_ptr<ForkliftModel> forkliftModel) {
    model = std::move(forkliftModel);
    SetUnlock(model->IsUnlocked());
    SetSpeed(model->GetCurrentLvSpeed());
    Listen(Events::OnForkliftUnlock, Bind(this, &ForkliftCom::OnForkliftUnlock));
}

int ForkliftCom::GetId() const { return model->GetId(); }

void ForkliftCom::SetUnlock(bool unlocked) {
    isUnlocked = unlocked;
    Owner().SetActive(unlocked);
    // One that is at work already carries on: a new trip would send it across the site with its load.
    if (unlocked && !GetCurrentState())
        SupportBehavior::AddCallbackAfter(kSetOutDelaySeconds, Bind(this, &ForkliftCom::GoToTake));
}

bool ForkliftCom::IsUnlocked() const { return model && model->IsUnlocked(); }

void ForkliftCom::DoDestroy() {
    StopCurrentState();
    StopAllRoutines();
    SupportBehavior::StaticRemoveCb(Bind(this, &ForkliftCom::GoToTake));
    // The list is emptied as it is read, so when OnDestroy follows an explicit DoDestroy, nothing
    // is removed twice.
    for (const auto& [event, listener] : std::exchange(listeners_, {})) EvtDispatcher::RemoveListener(event, listener);
}

void ForkliftCom::GoToTake() { ChangeState<ForkliftTakeState>(*this); }

void ForkliftCom::GoToGive() { ChangeState<ForkliftGiveState>(*this); }

float ForkliftCom::GetNormalSpeed() const {
    return model ? model->GetCurrentLvSpeed() + Random::Range(-kSpeedSpread, kSpeedSpread) : kSpeedWithoutModel;
}

int ForkliftCom::GetCapacity() const {
    // A level that allows 8 cases still loads only 6 on forks with 6 slots.
    return std::min(model ? model->GetCurrentLvCapacity() : kCapacityWithoutModel,
                    static_cast<int>(casePosList_.size()));
}

void ForkliftCom::Take(int num) { ShowCases(caseTemplate_, num); }

void ForkliftCom::Give(int num) { GiveInTurn(num, kSecondsBetweenCases, nullptr); }

void ForkliftCom::LoadCase(Vec3 from) {
    // Goes through the virtual Take, so a subclass picks the look. On full forks the count stays
    // and the last case hops again. Needs a look and at least one slot, or there is no case to
    // move.
    Take(caseNum_ + 1);
    HopIntoPlace(cases_.at(caseNum_ - 1), from);
}

void ForkliftCom::PlayTakeAnim() { anim->Play("forklift_take", DataStatic::player->GetAnimSpeed()); }

void ForkliftCom::PlayGiveAnim() {
    anim->Play("forklift_give", DataStatic::player->GetAnimSpeed());
    InspectGuide();
}

void ForkliftCom::Park(Action onParked) {
    MoveTo(startPos, GetNormalSpeed(), Closure(this, [this, onParked = std::move(onParked)] {
               // Stays true while parked, until Ride or an exit from the trigger resets it.
               // onParked is called without waiting for the turn to end.
               ignoreFrontCar = true;
               Tween::Rotate(OwnerRef(), startRot_, kParkingTurnSeconds);
               onParked();
           }));
}

void ForkliftCom::OnClick() {
    if (model) MachineVechiclesPanel::OpenMachineVechiclePanleByForkliftId(model->GetForkliftId());
}

void ForkliftCom::OnLoaded() {
    startPos = Owner().Position();
    startRot_ = Owner().Rotation();
    const Ref<TriggerBox> trigger = Find<TriggerBox>("");
    trigger->onStay.Add(Bind(this, &ForkliftCom::OnContact));
    trigger->onExit.Add(Closure(this, [this] { ignoreFrontCar = false; }));
}

void ForkliftCom::ShowCases(const Template* look, int num) {
    if (std::exchange(caseLook_, look) != look) {
        for (const Ref<SceneObject>& box : std::exchange(cases_, {})) box->Destroy();
    }
    // With 6 slots, a request for 8 shows 6, and a later one for 2 hides the other 4 for reuse.
    // Without a look the count is 0, so the loop below never touches the null template.
    caseNum_ = look ? std::clamp(num, 0, static_cast<int>(casePosList_.size())) : 0;
    while (std::ssize(cases_) < caseNum_) cases_.push_back(look->Instantiate(casePosList_[cases_.size()]));
    for (int i = 0; i < std::ssize(cases_); ++i) cases_[i]->SetActive(i < caseNum_);
}

void ForkliftCom::GiveInTurn(int num, float secondsApart, Action giveOne) {
    StartRoutine(Unload(num, secondsApart, std::move(giveOne)));
}

void ForkliftCom::Listen(Events event, Callback<const Payload&> listener) {
    // Removing first keeps a listener that is added again, as by a second Init, from being called
    // twice for one event.
    EvtDispatcher::RemoveListener(event, listener);
    EvtDispatcher::AddListener(event, listener);
    listeners_.emplace_back(event, std::move(listener));
}

Routine ForkliftCom::Unload(int num, float secondsApart, Action giveOne) {
    // Both counts are checked before each case, since the load can change during the pauses. Asked
    // for 3 with 5 on the forks, it shows 4, then 3, then 2.
    for (; num > 0 && caseNum_ > 0; --num) {
        Take(caseNum_ - 1);
        giveOne();
        co_await Seconds(secondsApart);
    }
}

void ForkliftCom::OnForkliftUnlock(const Payload& payload) {
    // The event is not addressed to one forklift, so each compares the model it carries with its
    // own.
    if (payload.Get<std::shared_ptr<ForkliftModel>>(0)->GetInfo() == model->GetInfo()) SetUnlock(model->IsUnlocked());
}

void ForkliftCom::OnContact(SceneObject& other) {
    if (!isFrontHasCar && other.ComponentPointer<ForkliftCom>() && IsAhead(other)) CheckIfNoCarOnFrontThenGo();
}

void ForkliftCom::InspectGuide() const {
    if (!model || model->GetForkliftId() != ForkliftKind::ToWashers) return;
    if (!GuideManager::isPass(GuideId::FirstForklift) || GuideManager::isPass(GuideId::WatchForklift)) return;
    Log::Info("--- ForkliftCom InspectGuide");
    // Passed before the event goes out, so listeners already find it passed, and later give clips
    // stop at the check above.
    GuideManager::Ins().PassGuide(GuideId::WatchForklift);
    EvtDispatcher::Trigger(Events::InspectGuide);
}
