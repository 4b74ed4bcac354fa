#pragma once

#include "features/construction/model/ConstructionOrderModel.h"

class VillageHouseModel;

/// The plan of one village house. Nine pieces from chests unlock it, after which the yard can be given orders for the
/// house; each further set of nine raises its grade, and with that the rewards of those orders.
class BlueprintModel {
public:
    explicit BlueprintModel(std::shared_ptr<BlueprintInfo> info);

    const std::shared_ptr<BlueprintInfo>& GetInfo() const { return info_; }
    /// The house's id.
    int GetId() const { return info_->Id; }
    /// 0 while it is locked.
    int GetGrade() const { return info_->Grade; }
    void SetGrade(int grade);

    // What an order for the house is like at this grade.
    const std::string& GetName() const { return order_.GetName(); }
    const std::string& GetIconUrl() const { return order_.GetIconUrl(); }
    int GetStarLevel() const { return order_.GetStarLevel(); }
    const std::string& GetUnlockStr() const { return order_.GetUnlockStr(); }
    PropList GetAllCostProps() const { return order_.GetAllCostProps(); }
    PropList GetRewardProps() const { return order_.GetRewardProps(); }
    float GetMaxTime() const { return order_.GetMaxTime(); }
    const ModelList<SkillModel>& GetSkillModels() const { return order_.GetSkillModels(); }

    /// The price of leaving that grade. A grade that the table does not list costs what the first does.
    const PropList& GetCostProps(int grade) const;

    /// The nine pieces, each with the number held at the last `UpdateBarsh`.
    const PropList& GetBarshProps() const { return barshProps_; }
    void UpdateBarsh();
    /// How many different pieces are held.
    int GetBrashNum() const;
    static int MaxBrashNum();
    /// Takes `num` of every piece of which there are that many.
    void ConsumableHouseDebris(int num);

    /// The player has come far enough to find its pieces.
    bool CanGetBluePrint() const;
    bool CanUnlock() const { return GetBrashNum() >= MaxBrashNum() && CanGetBluePrint(); }
    /// Every piece is there and the player holds the price of leaving this grade.
    bool CanUpgrade() const;
    /// What `CanGetBluePrint` still asks for, in the player's language.
    std::string GetLockedDesc() const;

private:
    std::shared_ptr<BlueprintInfo> info_;
    ConstructionOrderModel order_;
    /// Null when no village has the house; it then holds no pieces.
    std::shared_ptr<VillageHouseModel> house_;
    std::vector<PropList> costProps_;
    PropList barshProps_;
};
