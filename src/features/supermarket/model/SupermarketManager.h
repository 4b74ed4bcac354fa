#pragma once

#include "engine/core/Routine.h"
#include "features/supermarket/model/SuperMarketModel.h"
#include "framework/events/Payload.h"

/// Goods are on their way; it is selling; it is empty.
QUELLAN_ENUM(eSupermarketOrderStage, InStock, Open, SellOut);

/// Runs the supermarket. It offers a restocking order, takes the forklift's deliveries onto its shelves, and sells two
/// goods of each kind a period for one construction point, which waits until the player collects it.
///
/// Raises UpdateSupermarketInfo after every change. AcceptSupermarketOrder and CancelSupermarketOrder carry the goods
/// on their way, as a PropList.
class SupermarketManager final : public Object {
public:
    /// The most that one order asks for.
    static constexpr int MaxPropNum = 150;

    static SupermarketManager& Inst();

    /// Takes up the current chapter's supermarket, and serves that one until the next call.
    void Init();
    void Dispose();
    const std::shared_ptr<SuperMarketModel>& GetModel() const { return model_; }

    /// Ends the build at once.
    void PassBuild();

    eSupermarketOrderStage SupermarketOrderStage() const { return supermarketOrderStage_; }
    void UpdateStage();
    PropList GetInStockProps() const { return model_->GetInStockProps(); }
    PropList GetOrderProps() const { return model_->GetOrderProps(); }
    PropList GetCapacityProps() const { return model_->GetCapacityProps(); }

    /// Only an empty supermarket offers and accepts an order.
    bool CanInStock() const;
    void CreateOrder();
    void AcceptOrder();
    /// A delivery reaches the shelves.
    void AddCapacityProp(const PropPtr& addProp);
    /// Delivers at once all that is on its way.
    void FinishOrder();
    /// What has reached the shelves stays there.
    void CancelOrder();
    /// Forgets the order and all goods.
    void Clear();

    int CurConstructionPoints() const { return model_->GetCurCPoints(); }
    int MaxConstructionPoints() const { return maxConstructionPoints_; }
    void SetCurConstructionPoints(int points) { model_->SetCurCPoints(points); }
    bool IsMaxLimit() const { return CurConstructionPoints() >= maxConstructionPoints_; }
    /// The period at the supermarket manager's level.
    static float GetBonusProduceTime();
    /// Restarts the period with that length, or with its usual one for 0 or less.
    void SetBonusProduceTime(float seconds);
    /// How much of the period has run, from 0 to 1.
    float GetProduceProgress() const;
    /// One sale, for up to `points`.
    void ProduceBonus(int points);
    /// Hands the points to the player.
    void GetBonus();
    /// Seconds until the points are at their cap (`isFull`) or else the shelves are empty; 0 when it is not selling.
    int GetFullWarehouseTime(bool& isFull) const;

    /// The count starts over after a whole day without a free or advert spin.
    int GetUsedFreeSlotToday();
    int GetFreeSlot() const { return model_->GetFreeSlot(); }
    DateTime GetLastFreeSlotTime() { return model_->GetLastFreeSlotTime(); }
    void AddUsedFreeSlotToday() { model_->AddUsedFreeSlotToday(); }
    void RecordLastFreeSlotTime() { model_->RecordLastFreeSlotTime(); }

private:
    void InitUnlocked();
    void InitEvent();
    void UpdateOffLineBonus();
    /// Time away counts from now. Saves.
    void RestartSaleClock();
    void OnUpdate();
    void FinishBuildIfDue();
    void ManagerLvChange();
    void ChangeWareHouseProps(const Payload& payload);
    void InspectGuide();
    Routine PointAtBuildingWhenIdle();

    std::shared_ptr<SuperMarketModel> model_;
    eSupermarketOrderStage supermarketOrderStage_ = eSupermarketOrderStage::SellOut;
    int maxConstructionPoints_ = 0;
    float time_ = 0;
    float bonusProduceTime_ = Const::BonusProduceTime;
    RoutineHandle guideWait_;
};
