#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

struct SkillData;

/// What a skill improves.
QUELLAN_ENUM(SkillType, Default = -1, None, Outputplus, SpeedPlus, WarehouseCapacity, OrderGap, OrderNum,
             ForkliftCapacity, OrderStarPlus, OrderCDReduce, OrderPropPlus, OrderRewardPlus, AcceptTimePlus,
             CPointOutputReduce, CPointOutputCapacity, MachineMoneyAdd, ForkliftsSpeed, ManagerAdd, SalesManagerAdd,
             GlobalMoneyAdd, CPointOutputAdd, GemAdd, VendingMachineNumAdd, WashingIncomeUp, AllUpCostDescrease,
             LineIncomeUp, HarvestSpeedUp, VillageHouseIncomUp, VillageHouseIncomAuto, HonorBonus, MoneyBonus, ExpBonus,
             ConstructionSpeed, ConsumableReduction, StarchCapacity, BoardCapacity, PaintCapacity, ConstructionMoney);

/// How a skill grows with its level. With any other value its row lists the levels.
QUELLAN_ENUM(CalculationType, LevelPower = 1, AllLevel, Default);

/// One bonus of a manager, a village house, a workshop item or a blueprint.
class SkillModel {
public:
    /// The skill starts at `lv` plus its row's own level.
    SkillModel(int id, int lv, int maxLv);
    /// From "id_level".
    SkillModel(std::string_view skillStr, int maxLv);

    ::SkillType SkillType() const;
    int ExtParam() const;
    /// A text key.
    const std::string& Name() const;
    /// 1 when the parameter is shown as a percentage.
    int GetParamType() const;

    int Lv() const { return lv_; }
    void SetLv(int lv) { lv_ = lv; }
    bool IsMaxLv() const { return lv_ >= maxLv_; }

    /// The size of the bonus at `level`.
    float GetParam(int level) const;
    /// What an AllLevel skill scales with: the levels or the number of one kind of thing in the current chapter.
    int GetExtPraram() const;

    std::string GetDesc(int lv) const;
    std::string GetIcon() const;

private:
    float UnroundedParam(int level) const;

    std::shared_ptr<const SkillData> data_;
    int lv_;
    int maxLv_;
};
