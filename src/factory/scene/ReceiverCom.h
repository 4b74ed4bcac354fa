#pragma once

#include "engine/scene/Component.h"

/// A place that takes cases in: a pile over a row of slots, of which the first `CaseNum` show. A pile that belongs to
/// a machine writes its count into the machine's record at every change.
class ReceiverCom : public Component {
public:
    /// The machine id that marks the piles whose counts the centre machine keeps.
    static constexpr int kCenterMachineId = 12;
    /// The `PileIndex` of a machine's behind count; any other from 0 is its front count.
    static constexpr int kBehindPileIndex = 1;

    /// Takes in as many of `num` cases as there is room for, one after another. The rest are lost.
    virtual void Receive(int num, Vec3 start);
    /// Says nothing about room: a full pile accepts cases and loses them, so that production never stalls.
    virtual bool CanReceive() const { return canReceive; }
    virtual void SetCurrentNum(int num);
    int CaseNum() const { return currentCaseNum_; }
    int SlotNum() const { return static_cast<int>(cases.size()); }
    bool IsFull() const { return CaseNum() >= SlotNum(); }

    /// The first empty slot, or the last of a full pile.
    virtual Vec3 GetNextCasePos() const;
    virtual Ref<SceneObject> GetReceivePos() const { return receivePos; }

    int GetMachineId() const { return machineId_; }
    void SetMachineId(int id) { machineId_ = id; }
    /// Shows the count, writes it back, and calls the helicopter to a pile that is filling up.
    void Refresh();

    /// The slots, in filling order.
    std::vector<Ref<SceneObject>> cases;
    /// Where a carrier stands to put cases in.
    Ref<SceneObject> receivePos;
    bool canReceive = true;
    /// Which of its machine's saved counts this pile is; -1 for none.
    int PileIndex = -1;

    QUELLAN_FIELDS(cases, receivePos, canReceive, PileIndex);

protected:
    void OnStart() override { Refresh(); }

private:
    Routine ReceiveInTurn(int num, Vec3 start);
    void Land(Vec3 start);
    void WriteBack() const;
    bool WantsHelicopter() const;

    int currentCaseNum_ = 0;
    int machineId_ = -1;
};
