/*
 * Both rollers show random options until Select fixes the text to stop on, and call back once it
 * shows. JumpNumCom rewrites a single text, while RollNumCom moves two cells upwards in turn, and
 * each cell that leaves drives PassOption and through it the speed. For RollNumCom, SetRandOptions
 * must come before Select, because it clears `canFinish_`.
 */
#include "framework/ui/widgets/NumberRollers.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/utils/RandomUtils.h"

inline namespace CFramework {

QUELLAN_COMPONENT(JumpNumCom);
QUELLAN_COMPONENT(RollNumCom);

namespace {

/// A third of the top speed, rounded up.
constexpr float kSpeedStep = 267;

void Write(const SceneObject& cell, std::string text) { cell.Find<Text>("TextNum")->SetText(std::move(text)); }

void PlaceAt(SceneObject& cell, float y) { cell.SetLocalPosition({cell.LocalPosition().x, y, 0}); }

}  // namespace

void NumberRoller::Select(Callback<const std::string&> callback, std::string txt) {
    RandomUtils::WeightedMap<std::string> chances;
    for (const Percentage& option : percents_) chances.emplace_back(option.txt, option.percent);
    // A draw needs the options to be set already.
    selectedTxt_ = txt.empty() ? RandomUtils::GetRand(chances) : std::move(txt);
    onSelectCb_ = std::move(callback);
    canFinish_ = true;
}

std::string NumberRoller::AnyOption() const { return percents_.at(RandomUtils::RandomIndex(percents_.size())).txt; }

void JumpNumCom::OnUpdate() {
    if (stoped_ || !HasOptions() || Clock::RealTime() - lastRollTime_ <= rollGap) return;
    lastRollTime_ = Clock::RealTime();
    // The tick that sees the choice writes it and calls back; the guard above then turns later
    // ticks away, so the callback comes once.
    stoped_ = canFinish_;
    Find<Text>("")->SetText(stoped_ ? selectedTxt_ : AnyOption());
    if (stoped_) onSelectCb_(selectedTxt_);
}

void RollNumCom::SetRandOptions(std::vector<Percentage> options) {
    NumberRoller::SetRandOptions(std::move(options));
    cellHeight_ = RectTransform::Of(*cell).Height();
    cell->SetActive(false);
    while (textObjs_.size() < 2) textObjs_.push_back(cell->Clone(cell->Parent()));
    for (const auto& copy : textObjs_) {
        copy->SetActive(true);
        Write(*copy, AnyOption());
        // One cell waits below the window while the other fills it.
        PlaceAt(*copy, copy == textObjs_.front() ? -cellHeight_ : 0);
    }
    currentState_ = eRollNumState::Start;
    currentSpeed_ = kSpeedStep;
    canFinish_ = false;
}

void RollNumCom::OnUpdate() {
    // Idle before the options are set and after Land, which finds the speed at -1.
    if (currentSpeed_ <= 0) return;
    // Never more than one option in a frame, so that a slow frame skips none.
    const float travel = std::min(currentSpeed_ * Clock::RealDeltaTime(), cellHeight_);
    for (const auto& copy : textObjs_) PlaceAt(*copy, copy->LocalPosition().y + travel);
    for (const auto& copy : textObjs_) {
        // The cells stay one height apart, so with the capped travel no second one can leave in
        // this frame.
        if (copy->LocalPosition().y > cellHeight_) return PassOption(*copy);
    }
}

void RollNumCom::PassOption(SceneObject& leaving) {
    ++currentId_;
    // Keeps the overshoot: with a height of 40, a cell at 43 goes to -37, right below the other at
    // 3.
    PlaceAt(leaving, leaving.LocalPosition().y - 2 * cellHeight_);
    // The cell that comes round now is in the window when the next one leaves.
    const bool comesToRest = currentState_ == eRollNumState::StartToStop && currentId_ + 1 == selectedId_;
    Write(leaving, comesToRest ? selectedTxt_ : AnyOption());
    ChangeSpeed();
}

void RollNumCom::ChangeSpeed() {
    using enum eRollNumState;
    // Each passing option moves the speed one step: 267, 534, 800 on the way up, and 800, 533,
    // 266, -1 on the way down.
    if (currentState_ == Start) {
        currentSpeed_ = std::min(currentSpeed_ + kSpeedStep, MAX_ROLL_SPEED);
        if (currentSpeed_ == MAX_ROLL_SPEED) currentState_ = WaitToStop;
    } else if (currentState_ == WaitToStop) {
        if (canFinish_) currentState_ = ReadyToStop;
    } else if (currentState_ == ReadyToStop) {
        // `STOP_ID` must match the number of steps down. The second of the three passes writes the
        // chosen text below the window, and the third brings it in.
        selectedId_ = currentId_ + STOP_ID;
        currentState_ = StartToStop;
    } else {
        currentSpeed_ -= kSpeedStep;
        if (currentSpeed_ <= 0) Land();
    }
}

void RollNumCom::Land() {
    currentState_ = eRollNumState::Stop;
    // Snaps away the overshoot: the chosen cell has just risen past 0, the other is still below.
    for (const auto& copy : textObjs_) PlaceAt(*copy, copy->LocalPosition().y >= 0 ? 0 : -cellHeight_);
    onSelectCb_(selectedTxt_);
}

}  // namespace CFramework
