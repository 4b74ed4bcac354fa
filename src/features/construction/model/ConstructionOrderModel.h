#pragma once

#include <string>

#include "engine/core/BigInt.h"
#include "factory/model/ModelList.h"
#include "player/PropTypes.h"
#include "save/PlayerInfo.h"

class SkillModel;
struct ConstructOrderData;

/// One village house to be built at the yard, in four timed stages that each take materials. Its rewards are rolled
/// once, when the order is made, and kept in its record, with the income that its money was rolled on.
class ConstructionOrderModel {
public:
    /// A new order, whose own skills have the level `lv`.
    ConstructionOrderModel(int houseId, int lv);
    explicit ConstructionOrderModel(std::shared_ptr<ConstructionOrderInfo> info);

    const std::shared_ptr<ConstructionOrderInfo>& GetInfo() const { return info_; }

    int GetOrderId() const { return info_->OrderId; }
    void SetOrderId(int id) { info_->OrderId = id; }
    /// The number of its picture.
    int GetDrawId() const { return info_->DrawId; }
    void SetDrawId(int id) { info_->DrawId = id; }
    bool GetIsAccept() const { return info_->IsAccept; }
    void SetAccept(bool accepted) { info_->IsAccept = accepted; }

    int GetHouseId() const;
    /// A text key.
    const std::string& GetName() const;
    const std::string& GetIconUrl() const;
    const std::string& GetVillageIcon() const { return GetIconUrl(); }
    int GetStarLevel() const;
    /// The ids of its own skills.
    const std::string& GetAddiction() const;
    // The table's cells that only a blueprint reads.
    const std::string& GetBarshIds() const;
    const std::string& GetCost() const;
    const std::string& GetUnlockStr() const;

    /// The stages that are finished.
    int GetStage() const { return info_->Stage; }
    void SetStage(int stage) { info_->Stage = stage; }
    /// The stage up to which materials have been paid.
    int GetTarStage() const { return info_->TarStage; }
    void SetTarStage(int stage) { info_->TarStage = stage; }
    bool IsBuilding() const { return GetStage() != GetTarStage(); }
    bool IsFinished() const;

    /// When the running stage was begun; empty while none runs.
    void SetBuildTime(std::string time) { info_->BuildTime = std::move(time); }
    int GetAccelTime() const { return info_->AccelTime; }
    void SetAccelTime(int seconds) { info_->AccelTime = seconds; }

    // In seconds.
    /// The whole house.
    float GetMaxTime() const;
    /// The current stage.
    float GetTotalTime() const;
    /// From the start of the current stage to the end of the last.
    float GetResidueTime() const;
    /// What is left of the running stage.
    float GetOrderTime() const;

    /// What has gone into the house so far, one entry for each of its materials.
    const PropList& GetConsumeProps() const { return consumeProps_; }
    void SetConsumeProps(PropList props);
    /// Null for a material that the house does not use.
    PropPtr GetConsumeProp(int propId) const;
    /// As they would be paid now: a money reward is worth as many minutes of today's income as it was of the income
    /// it was rolled on, for a house takes up to an hour to build, in which the income may grow a millionfold or the
    /// player move to another chapter.
    PropList GetRewardProps() const;
    void SetRewardProps(PropList props);
    /// The amounts on which the order board scales its rewards of paint and boards.
    PropList GetMaxMaterialProps() const;

    // Needs, less what the managers save.
    /// A list for each stage.
    std::vector<PropList> GetTargetProps() const;
    /// A stage beyond the last reads the last, and a material that the stage does not list counts as 1.
    int GetTargetProp(int stage, int propId) const;
    /// Of the stages `from` up to but not including `to`, summed by material.
    PropList GetTargetProps(int from, int to) const;
    PropList GetAllCostProps() const;

    const ModelList<SkillModel>& GetSkillModels() const { return skills_; }
    /// Takes effect with `UpdateSkill`.
    void SetLV(int lv) { info_->Lv = lv; }
    void UpdateSkill();

private:
    void InitConsumeProps();
    void InitRewardProps();
    BigInt RollReward(const PropModel& listed) const;

    std::shared_ptr<ConstructionOrderInfo> info_;
    std::shared_ptr<const ConstructOrderData> data_;
    PropList consumeProps_;
    PropList rewardProps_;
    std::vector<PropList> targetProps_;
    ModelList<SkillModel> skills_;
    /// Those of all the yard's managers, hired or not.
    ModelList<SkillModel> extSkills_;
};
