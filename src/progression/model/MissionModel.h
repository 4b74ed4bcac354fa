#pragma once

#include <string>

#include "engine/core/BigInt.h"
#include "player/PropTypes.h"

struct MissionData;
struct MissionInfo;

QUELLAN_ENUM(eMissionType, None, UpGrade, UnLock, complete, Other, Count, Daily);

/// What a mission counts. Its `ExtParam` says which one: a machine, manager, prop or field id, or a chapter's order;
/// 1 for trucks and orders.
QUELLAN_ENUM(eMissionChildType, None, Machine, Vechicle, Manager, Order, Prop, Map, QuellanField, Count, AdCount_Daily,
             ChestOpenCount_Daily, MachineUpCount_Daily, OrderCount_Daily, ManagerUpCount_Daily);

/// One goal and the player's progress on it, written straight into the save. A daily mission has three levels, each
/// with its own target and reward.
class MissionModel {
public:
    static constexpr int kAnyParam = -1;
    static constexpr int kFirstDailyId = 1001;
    static constexpr int kDailyCount = 5;
    static constexpr int kLastDailyLv = 2;

    /// Throws when the record's mission has no row.
    explicit MissionModel(std::shared_ptr<MissionInfo> info);

    /// The order in which missions are offered.
    int Id() const;
    /// What the save knows it by.
    int MissionId() const;
    eMissionType MissionType() const;
    eMissionChildType MissionChildType() const;
    int ExtParam() const;
    bool ChapterRefresh() const;
    bool IsDaily() const { return MissionType() == eMissionType::Daily; }
    const std::shared_ptr<MissionInfo>& Info() const { return info_; }

    std::string Desc() const;
    /// The reward; null for a mission without one.
    PropPtr Prop() const;
    bool PaysMoney() const;

    BigInt MaxValue() const;
    int CurrentValue() const;
    void SetCurrentValue(int value);
    /// Never lowers the progress.
    void UpdateCurrentValue(int value);
    bool IsReached() const { return CurrentValue() >= MaxValue(); }
    /// Rounded down; above 100 once the target is exceeded.
    BigInt Percent() const;

    /// The reward was claimed.
    bool IsGet() const;
    void SetIsGet(bool claimed);

private:
    bool HasLevels() const { return Id() >= kFirstDailyId; }

    std::shared_ptr<MissionInfo> info_;
    std::shared_ptr<const MissionData> data_;
    BigInt maxValue_;
    PropPtr propModel_;
};
