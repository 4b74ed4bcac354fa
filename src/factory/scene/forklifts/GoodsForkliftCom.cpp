/*
 * Keeps the kind and the number of the load together: LoadFrom moves goods from a pile to the
 * forks, and TakeObj picks the look that belongs to the kind.
 */
#include "factory/scene/forklifts/GoodsForkliftCom.h"

#include "factory/scene/WareHousePileCom.h"

void GoodsForkliftCom::TakeObj(int kind, int num) {
    currentCaseType = kind;
    ShowCases(goods_.GetTemplateByType(kind), num);
}

bool GoodsForkliftCom::LoadFrom(WareHousePileCom& pile, int kind, int num) {
    // Wanting 8 with room for 5 and 3 in the pile loads 3.
    num = std::min({num, GetCapacity(), pile.GetCaseNum(kind)});
    if (num <= 0) return false;
    pile.WareHouseTakeAway(kind, num);
    // Sets the kind and clears the forks first, as LoadCase adds cases of currentCaseType.
    TakeObj(kind, 0);
    for (int i = 0; i < num; ++i) LoadCase(pile.GetCurrentPos());
    return true;
}

void GoodsForkliftCom::ChangeWareHouseProps(int cur, int tar) {
    if (currentCaseType == cur) TakeObj(tar, GetCurrentCaseNum());
}

void GoodsForkliftCom::OnCreate() {
    Listen(Events::ChangeWareHouseProps, Closure(this, [this](const Payload& payload) {
               ChangeWareHouseProps(payload.Get<int>(0), payload.Get<int>(1));
           }));
}
