/*
 * Keeps walkers in a line by pairing each entry with the stand point of the same index. A newcomer
 * is listed at once, walks to the entrance and then to the last stand. When the head leaves, the
 * others are sent forward, the entry is erased, and then the head and the callback hear of it.
 * Entries hold a life beside the pointer, because a walker can vanish while its walk is under way.
 */
#include "factory/scene/QueueCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/math/Planar.h"

QUELLAN_COMPONENT(QueueCom);

void QueueCom::AddPeople(IQueueable& walker) {
    if (IsFull() || IsInsde(walker)) return;
    // Listed before the walk begins, so the place counts as taken while the walker is still on its
    // way.
    peoples_.emplace_back(walker);
    walker.currentQueue = this;
    walker.MoveTo(GetEnterPos(), Closure(this, [this, member = Member(walker)] {
                      if (member.Get()) MoveToAndStandAt(*member.Get(), GetLastPosTransformInTheQueue());
                  }));
}

void QueueCom::RemovePeople(IQueueable& walker) {
    walker.currentQueue = nullptr;
    std::erase_if(peoples_, [&](const Member& member) { return member.Get() == &walker; });
}

void QueueCom::MoveToAndStandAt(IQueueable& walker, const Ref<SceneObject>& stand) {
    walker.MoveTo(stand->Position(), Closure(this, [this, member = Member(walker), stand] {
                      if (!member.Get() || !stand) return;
                      SetPeopleInPos(*member.Get(), *stand);
                      member.Get()->Idle();
                  }));
}

IQueueable* QueueCom::QueueMoveForward() {
    if (IsEmpty()) return nullptr;
    IQueueable* head = GetCurrentFirstPeople();
    if (!head) {
        peoples_.erase(peoples_.begin());
        return nullptr;
    }
    // Must come before the removal: each walker goes to the stand one below its present index, so
    // the walker at 1 is sent to stand 0.
    RefreshAllStands();
    RemovePeople(*head);
    head->OnExitQueue(*this);
    onPeopleLeaveQueueCb(*head);
    return head;
}

void QueueCom::RefreshAllStands() {
    for (size_t i = 1; i < peoples_.size(); ++i) {
        if (IQueueable* walker = peoples_[i].Get()) MoveToAndStandAt(*walker, queuePos.at(i - 1));
    }
}

void QueueCom::SetPeopleInPos(IQueueable& walker, const SceneObject& stand) {
    walker.SetAgentEnable(false);
    walker.SetPos(stand.Position());
    walker.SetRot(stand.Rotation());
}

void QueueCom::MakePeopleInPos(IQueueable& walker) {
    if (IsInsde(walker)) SetPeopleInPos(walker, *queuePos.at(IndexOf(walker)));
}

bool QueueCom::IsFirstPeopleInPosition() const {
    constexpr float kHeadTolerance = 0.55f;
    return !IsEmpty() && StandsWithin(0, kHeadTolerance);
}

bool QueueCom::AllPeopleInPosition() const {
    constexpr float kTolerance = 0.7f;
    for (size_t i = 0; i < peoples_.size(); ++i) {
        if (!StandsWithin(i, kTolerance)) return false;
    }
    return true;
}

size_t QueueCom::IndexOf(const IQueueable& walker) const {
    // A walker not found gives peoples_.size(), which IsInsde takes as absent.
    return std::ranges::find(peoples_, &walker, &Member::Get) - peoples_.begin();
}

bool QueueCom::StandsWithin(size_t index, float distance) const {
    // A walker that is gone counts as out of place.
    const IQueueable* walker = peoples_[index].Get();
    return walker && DistanceXZ(walker->GetPos(), queuePos.at(index)->Position()) <= distance;
}
