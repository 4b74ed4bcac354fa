#pragma once

#include "engine/scene/Component.h"

class QueueCom;

/// A walker that can stand in a line.
class IQueueable {
public:
    /// Tells the line whether the walker still exists.
    virtual const Life& QueueLife() const = 0;
    virtual void MoveTo(Vec3 position, Action callback) = 0;
    virtual void Idle() = 0;
    virtual Vec3 GetPos() const = 0;
    virtual void SetPos(Vec3 position) = 0;
    virtual void SetRot(const Quat& rotation) = 0;
    virtual void SetAgentEnable(bool enable) = 0;
    /// The walker has left the head of the line.
    virtual void OnExitQueue(QueueCom& queue) = 0;

    Ref<QueueCom> currentQueue;

protected:
    ~IQueueable() = default;
};

/// A waiting line: newcomers walk by the entrance to its end, and all move up when the head leaves.
class QueueCom : public Component {
public:
    /// Does nothing when the line is full or holds the walker already.
    virtual void AddPeople(IQueueable& walker);
    /// Nobody moves up.
    virtual void RemovePeople(IQueueable& walker);
    virtual void MoveToAndStandAt(IQueueable& walker, const Ref<SceneObject>& stand);
    /// Lets the head leave and gives it; null when there is none.
    virtual IQueueable* QueueMoveForward();
    /// Sends everyone but the head one place ahead.
    void RefreshAllStands();
    void SetPeopleInPos(IQueueable& walker, const SceneObject& stand);
    void MakePeopleInPos(IQueueable& walker);
    /// Empties the line without telling the walkers.
    void CleanPeoples() { peoples_.clear(); }

    bool IsInsde(const IQueueable& walker) const { return IndexOf(walker) < peoples_.size(); }
    IQueueable* GetCurrentFirstPeople() const { return peoples_.empty() ? nullptr : peoples_.front().Get(); }
    bool IsFirstPeopleInPosition() const;
    bool AllPeopleInPosition() const;
    virtual bool IsFull() const { return !IsEmpty() && GetOpenQueuePosNum() <= 0; }
    bool IsEmpty() const { return peoples_.empty(); }
    int GetCurrentPeopleNum() const { return static_cast<int>(peoples_.size()); }
    int GetOpenQueuePosNum() const { return static_cast<int>(queuePos.size()) - GetCurrentPeopleNum(); }
    Ref<SceneObject> GetLastPosTransformInTheQueue() const {
        return queuePos.at(std::max(GetCurrentPeopleNum() - 1, 0));
    }
    Vec3 GetLastPosInTheQueue() const { return GetLastPosTransformInTheQueue()->Position(); }
    Vec3 GetEnterPos() const { return enterPos->Position(); }

    Ref<SceneObject> enterPos;
    /// The stand points, the head's first.
    std::vector<Ref<SceneObject>> queuePos;
    Callback<IQueueable&> onPeopleLeaveQueueCb;

    QUELLAN_FIELDS(enterPos, queuePos);

private:
    struct Member {
        explicit Member(IQueueable& member) : walker(&member), life(member.QueueLife()) {}
        IQueueable* Get() const { return life.IsAlive() ? walker : nullptr; }

        IQueueable* walker;
        Life life;
    };

    size_t IndexOf(const IQueueable& walker) const;
    bool StandsWithin(size_t index, float distance) const;

    std::vector<Member> peoples_;
};
