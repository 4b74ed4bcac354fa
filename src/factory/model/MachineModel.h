#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Kinds.h"
#include "engine/core/BigInt.h"

struct MachineData;
struct MachineInfo;

/// A washer, cutter, fryer or packer: its two levels, and what they earn and cost. Its events carry a
/// `std::shared_ptr<MachineModel>`, then the new level where there is one.
class MachineModel : public std::enable_shared_from_this<MachineModel> {
public:
    explicit MachineModel(std::shared_ptr<MachineInfo> info);

    /// Models are rebuilt under a live scene, so two of them are the same machine when their records are.
    const std::shared_ptr<MachineInfo>& GetInfo() const { return info_; }

    int GetId() const;
    /// The line of a line machine or the slot of a washer, from 1.
    int GetPositionId() const;
    eMachineType GetMachineType() const;
    /// The machine that must reach income level 25 before this one can be built; -1 for none.
    int GetFrontMachineId() const;
    /// The name and the position: the row's own name when `isData`, else the localised one.
    std::string GetAssetName(bool isData) const;
    std::string GetMachineDesc() const;

    bool IsUnlocked() const;
    const BigInt& GetUnlockCost() const { return unlockCost_; }
    /// Raises OnMachineUnlocked.
    void UnLockMachine();

    // Income. It rises with every level and is multiplied at each "jump" level.
    int GetIncomeLv() const;
    /// A change raises OnMachineLvChange.
    void SetIncomLv(int lv);
    bool InComeLevelIsMax() const { return GetIncomeLv() >= GetMaxIncomeLv(); }
    /// The last jump.
    int GetMaxIncomeLv() const;
    /// Money for one case, before any bonus.
    BigInt GetIncome(int lv) const;
    /// With the village's bonus. The player adds managers, buffs and the workshop.
    BigInt GetCurrentLvIncome() const;
    BigInt GetCurrentLvIncomePerMin() const;
    BigInt GetLvIncomeCost(int lv) const;
    BigInt GetCurrentLvIncomeCost() const { return GetLvIncomeCost(GetIncomeLv()); }

    const std::vector<int>& GetIncomeJumpLvs() const;
    const std::vector<float>& GetIncomeJumpValues() const;
    /// The last jump reached at `lv`. Throws below the first, which the tables put at level 0.
    int GetIncomeJumpLvIndex(int lv) const;
    float GetIncomeJumpValue(int lv) const;
    int GetIncomeJumpLv(int lv) const;
    /// The cap once no jump is left.
    int GetNextIncomJumpLv(int lv) const;

    // Speed.
    int GetSpeedLv() const;
    /// A change raises OnMachineSpeedLvChange.
    void SetSpeedLv(int lv);
    bool SpeedLevelIsMax() const;
    float GetSecPerCase(int lv) const;
    float GetCurrentLvSecPerCase() const { return GetSecPerCase(GetSpeedLv()); }
    float GetCurrentLvCasePerSec() const { return 1 / GetCurrentLvSecPerCase(); }
    BigInt GetCurrentLvSecPerCaseCost() const;
    /// The manager level that each of ConstInt::EvoLveLv needs, in the chapter of that order.
    const std::vector<int>& GetNeedManagerLvByChapterId(int chapterOrder) const;
    /// The manager level that the next speed level needs there; -1 when it needs none.
    int GetNextSpeedLvManagerLv(int chapterOrder) const;
    /// Which of its three looks the machine has.
    int GetMeshIndex() const;
    int GetMachineStage() const { return GetMeshIndex(); }

    // The cases on its two piles.
    int GetFrontPropNum() const;
    void SetFrontPropNum(int cases);
    int GetBehindPropNum() const;
    void SetBehindPropNum(int cases);

private:
    std::shared_ptr<MachineInfo> info_;
    std::shared_ptr<const MachineData> data_;
    std::vector<std::vector<int>> needManagerLv_;
    BigInt unlockCost_;
};
