#pragma once

#include "factory/scene/Cases.h"
#include "factory/scene/forklifts/ForkliftCom.h"

class WareHousePileCom;

/// A forklift that carries finished goods, of one kind at a time, to or from the warehouse's piles.
class GoodsForkliftCom : public ForkliftCom {
public:
    /// Shows `num` cases of that kind in place of whatever was on the forks.
    void TakeObj(int kind, int num);
    void Take(int num) override { TakeObj(currentCaseType, num); }
    /// Takes up to `num` cases out of the pile and onto the forks; false when it gets none.
    bool LoadFrom(WareHousePileCom& pile, int kind, int num);
    /// The warehouse has turned all goods of one kind into another, and the load follows.
    virtual void ChangeWareHouseProps(int cur, int tar);

    std::vector<Ref<WareHousePileCom>> wareHousePiles;
    /// The prop id of the cases on the forks.
    int currentCaseType = Goods::Cut;

    QUELLAN_DERIVED_FIELDS(ForkliftCom, wareHousePiles, goods_);

protected:
    void OnCreate() override;

private:
    GoodsTemplates goods_;
};
