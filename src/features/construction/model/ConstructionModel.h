#pragma once

#include "factory/model/ModelList.h"
#include "player/PropTypes.h"
#include "save/PlayerInfo.h"

class BlueprintModel;
class ConstructionOrderModel;
class ForkliftModel;

/// The construction yard over its save record: its build state, its orders, its stock of materials and the blueprints.
/// It only stores and derives; the rules are the ConstructionManager's.
class ConstructionModel {
public:
    explicit ConstructionModel(std::shared_ptr<ConstructionInfo> info);

    const std::shared_ptr<ConstructionInfo>& GetVillageInfo() const { return info_; }

    ConstructionStage GetConstructionStage() const { return info_->Stage; }
    void SetVillageStage(ConstructionStage stage) { info_->Stage = stage; }
    UnlockStage GetUnlockStage() const { return info_->UnlockStage; }
    void SetUnlockStage(UnlockStage stage) { info_->UnlockStage = stage; }
    /// From 0, bare ground, to 4, finished; odd while a stage is being built.
    int GetBuildIndex() const { return static_cast<int>(GetUnlockStage()) + 2 * static_cast<int>(info_->Stage); }

    /// When the running stage was begun; empty while none runs.
    const std::string& GetUnlockTime() const { return info_->UnlockTime; }
    void SetUnlockTime(std::string time) { info_->UnlockTime = std::move(time); }
    /// The seconds skipped of the running stage.
    int GetAccelTime() const { return info_->AccelTime; }
    void SetAccelTime(int seconds) { info_->AccelTime = seconds; }

    /// 0 or 1: the order board flips it with each order for materials.
    int GetOrderNum() const { return info_->OrderNum; }
    void SetOrderNum(int num) { info_->OrderNum = num; }
    /// The houses claimed so far.
    int GetConstructionOrderNum() const { return info_->ConstructionOrderNum; }
    void SetConstructionOrderNum(int num) { info_->ConstructionOrderNum = num; }

    const ModelList<ConstructionOrderModel>& GetOrderModels() const { return orderModels_; }
    void SetOrderModels(ModelList<ConstructionOrderModel> orders);

    /// Empty until `UpdateBlueprintInfo`.
    const ModelList<BlueprintModel>& GetBlueprintModels() const { return blueprintModels_; }
    void SetBlueprintModels(ModelList<BlueprintModel> blueprints);
    /// Adds a record for each house that has none yet, and makes all the blueprint models anew.
    void UpdateBlueprintInfo();
    /// Null for an unknown house.
    std::shared_ptr<BlueprintModel> GetBlueprintModel(int houseId) const;
    /// The ids of the houses that can be ordered.
    std::vector<int> GetUnlockVillages() const;

    /// The *stock* of materials.
    const PropList& GetCapacity() const { return propCapacitys_; }
    void SetCapacity(PropList materials);
    /// What the stock is shown against. It limits nothing.
    static PropList GetCapacityMax();

    const std::shared_ptr<ForkliftModel>& GetForkliftModel() const { return forkliftModel_; }

private:
    std::shared_ptr<ConstructionInfo> info_;
    PropList propCapacitys_;
    std::shared_ptr<ForkliftModel> forkliftModel_;
    ModelList<ConstructionOrderModel> orderModels_;
    ModelList<BlueprintModel> blueprintModels_;
};

/// One of the yard's own two build stages: how far it has come, what it costs and how long it takes.
class ConstructionBuildModel {
public:
    ConstructionBuildModel(ConstructionStage stage, UnlockStage buildType);

    ConstructionStage GetStage() const { return stage_; }
    UnlockStage GetBuildType() const { return buildType_; }
    const PropPtr& GetCostProp() const { return costProp_; }
    /// In seconds, with the managers' bonus.
    float GetBuildTime() const { return buildTime_; }
    /// The position of its picture, from 0 to 5.
    int GetBuildStage() const { return static_cast<int>(buildType_) + 3 * static_cast<int>(stage_); }

private:
    ConstructionStage stage_;
    UnlockStage buildType_;
    PropPtr costProp_;
    float buildTime_;
};
