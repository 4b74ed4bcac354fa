/*
 * Runs the shared action lists and delayed tasks from the component's update events. The static
 * functions reach the one hub through `Inst` and do nothing when it returns empty. Frame updates
 * advance the tasks on real time and fixed steps advance the others, in both cases after the
 * matching action list has run.
 */
#include "framework/time/SupportBehavior.h"

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "framework/services/Singleton.h"

namespace {

void AddOnce(std::vector<Action>& list, const Action& cb) {
    if (std::ranges::find(list, cb) == list.end()) list.push_back(cb);
}

/// Walks the live list by position, because an action may add or remove others.
void RunList(std::vector<Action>& list) {
    std::erase_if(list, [](const Action& cb) { return cb.IsOrphaned(); });
    // With A, B and C listed, C runs first. If C removes itself and A, only B is left: position 1
    // is skipped and position 0 still runs B.
    for (size_t position = list.size(); position-- > 0;) {
        if (position < list.size()) list[position]();
    }
}

}  // namespace

Ref<SupportBehavior> SupportBehavior::Inst() {
    // Checked before creation, so a late call during quitting cannot make a new hub.
    if (appDestroyed_) return nullptr;
    if (!inst_) inst_ = CreateKept<SupportBehavior>("SupBehavior");
    return inst_;
}

void SupportBehavior::AddUpdateAction(const Action& cb) {
    if (const auto hub = Inst()) AddOnce(hub->onUpdate_, cb);
}

void SupportBehavior::AddFixedUpdateAction(const Action& cb) {
    if (const auto hub = Inst()) AddOnce(hub->onFixedUpdate_, cb);
}

void SupportBehavior::AddLateUpdateAction(const Action& cb) {
    if (const auto hub = Inst()) AddOnce(hub->onLateUpdate_, cb);
}

void SupportBehavior::RemoveUpdateAction(const Action& cb) {
    if (const auto hub = Inst()) std::erase(hub->onUpdate_, cb);
}

void SupportBehavior::RemoveFixedUpdateAction(const Action& cb) {
    if (const auto hub = Inst()) std::erase(hub->onFixedUpdate_, cb);
}

void SupportBehavior::RemoveLateUpdateAction(const Action& cb) {
    if (const auto hub = Inst()) std::erase(hub->onLateUpdate_, cb);
}

void SupportBehavior::RestartUpdateAction(const Action& cb) {
    // Needed because `AddOnce` leaves a listed action where it is. Added again at the end, it runs
    // first.
    RemoveUpdateAction(cb);
    AddUpdateAction(cb);
}

void SupportBehavior::AddCallbackAfter(float seconds, const Action& cb, bool unscaleTime) {
    if (const auto hub = Inst()) hub->AddCbAfter(seconds, cb, unscaleTime);
}

void SupportBehavior::StaticRemoveCb(const Action& cb) {
    if (const auto hub = Inst()) hub->RemoveCb(cb);
}

RoutineHandle SupportBehavior::Run(Routine routine) {
    const auto hub = Inst();
    return hub ? hub->StartRoutine(std::move(routine)) : RoutineHandle();
}

void SupportBehavior::AddCbAfter(float seconds, const Action& cb, bool unscaleTime) {
    // `cbs_` has no lock, so only the thread that constructed the hub appends here.
    if (std::this_thread::get_id() == mainThread_) {
        cbs_.push_back({cb, seconds, unscaleTime});
    } else {
        // Posts copies of the arguments and goes back through the static function, which looks the
        // hub up again and drops the task if the app has quit by then.
        Loop::Post([=] { AddCallbackAfter(seconds, cb, unscaleTime); });
    }
}

void SupportBehavior::RemoveCb(const Action& cb) {
    std::erase_if(cbs_, [&cb](const SupportTask& task) { return task.cb == cb; });
}

void SupportBehavior::OnFixedStep() {
    RunList(onFixedUpdate_);
    AdvanceTasks(false, Clock::kFixedStep);
}

void SupportBehavior::OnUpdate() {
    RunList(onUpdate_);
    AdvanceTasks(true, Clock::RealDeltaTime());
}

void SupportBehavior::OnLateUpdate() { RunList(onLateUpdate_); }

void SupportBehavior::AdvanceTasks(bool unTimeScale, float elapsed) {
    for (size_t position = cbs_.size(); position-- > 0;) {
        // A callback may have shortened the list, so the position is tested before it is used.
        if (position >= cbs_.size() || cbs_[position].unTimeScale != unTimeScale) continue;
        // A task of 0.5 seconds advanced by 0.2 each pass has 0.3, then 0.1 left, and fires on the
        // third. One of zero or less fires on its first matching pass.
        cbs_[position].duration -= elapsed;
        if (cbs_[position].duration > 0) continue;
        // Removed first, so that the callback may schedule itself again.
        const Action due = cbs_[position].cb;
        // Erases the task itself, which is why `due` is a copy and not a reference.
        RemoveCb(due);
        due();
    }
}
