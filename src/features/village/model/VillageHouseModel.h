#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/BigInt.h"
#include "factory/model/SkillModel.h"
#include "save/ChapterInfo.h"

struct VillageHouseData;

/// One house of the village. Once the yard has built it and the player has unlocked it, it earns village coins and
/// gives every factory a bonus, which grows as the house is levelled with its own kind of experience.
class VillageHouseModel {
public:
    static constexpr int MAX_LEVEL = 4;

    explicit VillageHouseModel(std::shared_ptr<VillageHouseInfo> info);

    /// Also the id of its blueprint and the position of its manager.
    int GetId() const { return info_->Id; }
    /// The *position* of its chapter among the villages.
    int GetChapterId() const;
    /// A text key.
    const std::string& GetName() const;
    const std::string& GetHouseIcon() const;

    /// The yard has built it. Both setters raise RefreshVillageHouseMesh.
    bool GetCanUnlock() const { return info_->CanUnlock; }
    void SetCanUnlock(bool built);
    bool GetIsUnlock() const { return info_->IsUnlock; }
    void SetIsUnlock(bool unlocked);
    /// Built and unlocked.
    bool IsOpen() const { return GetCanUnlock() && GetIsUnlock(); }

    /// From 0; the player is shown one more.
    int GetLv() const { return info_->Lv; }
    void SetLv(int lv);
    bool GetIsMaxLevel() const { return GetLv() == MAX_LEVEL; }
    int GetExp() const { return info_->Exp; }
    void SetExp(int exp) { info_->Exp = exp; }
    /// The experience that leaving that level takes.
    int GetUpgradeCost(int level) const { return upgradeCost_.at(level); }
    bool CanUpgrade() const { return !GetIsMaxLevel() && GetExp() >= GetUpgradeCost(GetLv()); }
    /// Spends experience on the next level, when there is enough.
    void Upgrade();

    const std::shared_ptr<SkillModel>& GetSkill() const { return skill_; }
    /// The size of its bonus; 0 while it is locked.
    float GetHousePlus() const { return GetIsUnlock() ? skill_->GetParam(GetLv()) : 0; }

    /// Village coins for each interval, and for an hour.
    BigInt GetIncome() const;
    BigInt GetIncome_h() const;
    float GetIncomeInterval_s() const;
    float GetDuration() const { return GetIncomeInterval_s(); }
    float GetIncomeInterval_m() const;
    /// The seconds that have passed of the current interval.
    float GetStartTime() const { return info_->StartTime; }
    void SetStartTime(float seconds) { info_->StartTime = seconds; }

    /// The pieces of its blueprint that are held, by slot from 1 to 9.
    std::vector<int>& GetAllHouseDebris();
    int GetHouseDebris(int slot) { return GetAllHouseDebris().at(slot - 1); }
    void SetHouseDebris(int slot, int count) { GetAllHouseDebris().at(slot - 1) = count; }

private:
    std::string ReportedName() const;

    std::shared_ptr<VillageHouseInfo> info_;
    std::shared_ptr<const VillageHouseData> data_;
    std::shared_ptr<SkillModel> skill_;
    std::vector<int> upgradeCost_;
};
