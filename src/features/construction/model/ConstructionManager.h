#pragma once

#include "engine/core/Object.h"
#include "features/construction/model/ConstructionModel.h"

/// Runs the construction yard: its own two timed build stages, then the three orders for village houses, of which one
/// at a time is accepted, built and claimed, and the blueprints from which they are drawn.
///
/// Every change of the yard or an order raises RefreshConstruction. A command that names an unknown order or blueprint
/// does nothing. Prices are for the caller to take, unless the command says otherwise.
class ConstructionManager final : public Object {
public:
    /// Serves the player of the moment: it starts over when a cloud save has replaced them.
    static ConstructionManager& Inst();

    /// These two bracket each chapter scene.
    void Init();
    void Destory();
    void Save() const;

    // ---- The yard

    int GetBuildIndex() const { return model_->GetBuildIndex(); }
    ConstructionStage GetConstructionStage() const { return model_->GetConstructionStage(); }
    UnlockStage GetUnlockStage() const { return model_->GetUnlockStage(); }
    /// Both stages are built.
    bool IsUnlocked() const;
    /// The seconds left of the running stage; 0 or less when it can be completed.
    float GetUnlockTime() const { return unlockTime_; }
    const std::shared_ptr<ForkliftModel>& GetForkliftModel() const { return model_->GetForkliftModel(); }

    /// Begins the next stage.
    void UnlockVillage();
    void AccelUnlockTime(int seconds);
    /// Ends the running stage, whatever its timer says. The second brings the first blueprint and the first orders.
    void CompleteUnlockStage();

    // ---- Materials

    const PropList& GetCapacityProps() const { return model_->GetCapacity(); }
    PropList GetCapacityMax() const { return ConstructionModel::GetCapacityMax(); }
    /// The stock of one material.
    int GetStock(int propId) const;
    /// The amount on which the order board scales a reward of that material; 0 for any other prop.
    int GetMaxNumByPropId(int propId) const;
    int GetOrderNum() const { return model_->GetOrderNum(); }
    void SetOrderNum(int num);

    // ---- Orders

    const ModelList<ConstructionOrderModel>& GetAllOrders() const { return model_->GetOrderModels(); }
    /// These two give null when there is none.
    std::shared_ptr<ConstructionOrderModel> GetAcceptOrder() const;
    std::shared_ptr<ConstructionOrderModel> GetOrderModelById(int orderId) const;
    /// The seconds left of the accepted order's running stage.
    float GetOrderBuildTime() const { return orderBuildTime_; }
    /// The houses claimed so far.
    int GetCompOrderNum() const { return model_->GetConstructionOrderNum(); }
    void SetComOrderNum(int num) { model_->SetConstructionOrderNum(num); }

    PropList GetOrderAllCostProps(int orderId) const;
    /// The stage up to which the stock pays, but at least the next.
    int GetMaxTarStage(int orderId) const;
    /// What going from stage `curIndex` to stage `tarIndex` takes.
    PropList GetTarProps(int orderId, int curIndex, int tarIndex) const;

    /// Draws three new ones. Raises nothing.
    void RefreshOrders();
    /// Raises AcceptConstructionOrder only.
    void AcceptOrder(int orderId);
    void BuildOrder(int orderId, int tarStage);
    /// *Sets* the seconds skipped of the running stage.
    void AccelBuildOrder(int orderId, int seconds);
    /// Ends the running stage.
    void GemSkipBuildOrder(int orderId);
    /// Sends the house to the village, pays its rewards and draws new orders. Raises TrainTakeConstruction last.
    void ClaimOrder(int orderId);

    // ---- Blueprints

    const ModelList<BlueprintModel>& GetBlueprintModels() const { return model_->GetBlueprintModels(); }
    std::shared_ptr<BlueprintModel> GetBlueprintModel(int id) const { return model_->GetBlueprintModel(id); }
    void UpdateBlueprintInfo() { model_->UpdateBlueprintInfo(); }
    /// Takes one of each piece for the new grade. Raises RefreshBlueprintNode.
    void SetBlueprintStage(int id, int grade);
    /// The same, for the price of the current grade, which it takes when the player has it.
    void Upgrade(int id, int grade);

private:
    void OnUpdate();
    void UpdateUnlockTime();
    /// Finishes at most one stage, so time away from the game only ever ends the running one. True when it did.
    bool UpdateOrderStage();
    void FinishStage(ConstructionOrderModel& order);
    void SaveAndAnnounce() const;

    std::shared_ptr<ConstructionModel> model_;
    bool init_ = false;
    float sinceStep_ = 0;
    float unlockTime_ = -1;
    float orderBuildTime_ = -1;
};
