#pragma once

#include <map>

#include "factory/scene/BasePileCom.h"
#include "factory/scene/Cases.h"

/// One of the warehouse's piles. It holds the three finished goods together, as case objects on its slots, and the
/// plain count of its base stays 0. The cases in these piles are the warehouse's stock.
class WareHousePileCom final : public BasePileCom {
public:
    /// Delivers cases one after another; those that find the pile full are lost.
    void WareHouseReceive(int num, int kind, Vec3 start);
    /// Takes up to `num` cases at once and says how many there were.
    int WareHouseTakeAway(int kind, int num);
    /// Takes the top case of a kind out of the stock, unreported, and leaves it to the caller. Empty when there is
    /// none.
    Ref<SceneObject> LiftCase(int kind);

    /// Adds as many cases as fit, at once. Only a call for none reports a change.
    void SetWareHouseProps(int num, int kind);
    void ChangeProp(int currentKind, int targetKind);
    void ClearPile();

    int GetCaseNum() const;
    int GetCaseNum(int kind) const;
    int Room() const { return capacity - GetCaseNum(); }
    using BasePileCom::CanTake;
    bool CanTake(int kind, int num) const { return GetCaseNum(kind) >= num; }
    bool CanReceive() const override { return Room() > 0; }
    void SetCapacity(int cases) { capacity = cases; }
    /// Where the next case would go.
    Vec3 GetCurrentPos() const;

    /// Of all kinds together; the order dock sets it.
    int capacity = 0;
    /// Runs at the end of every delivery and every take.
    Action onPileNumChangeCb;

    QUELLAN_DERIVED_FIELDS(BasePileCom, goods_);

private:
    void OnStart() override {}

    Routine DeliverInTurn(int num, int kind, Vec3 start);
    Ref<SceneObject> AddCase(int kind);
    void DestroyCases(int kind);
    void Sort();

    GoodsTemplates goods_;
    std::map<int, std::vector<Ref<SceneObject>>> pileCases_;
};
