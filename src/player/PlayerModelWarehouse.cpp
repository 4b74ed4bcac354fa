/*
 * Works on the stock and orders of the current normal chapter, which is fetched anew for each
 * call. Stock changes end in SetWareHouseProps, which stores the list, saves, and checks the fill
 * level; the changing methods send their own event after that.
 */
#include "data/Const.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/ManagerModel.h"
#include "framework/events/EvtDispatcher.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"

namespace {

constexpr float kHelicopterFillLevel = 0.67f;

}  // namespace

PropList PlayerModel::GetWareHouseProps() const { return GetCurrentNormalChapter()->GetWareHousePropInfos(); }

void PlayerModel::SetWareHouseProps(const PropList& props) {
    GetCurrentNormalChapter()->SetWareHousePropInfos(props);
    Save();
    GuideManager::Ins().InspectOrderGuide();

    int stock = 0;
    for (const PropPtr& goods : GetWareHouseProps()) stock += goods->GetPropNumToInt();
    // Both sides are cast because integer division would give 0 below full stock. With a capacity
    // of 100, a stock of 67 sends the event and 66 does not. It is sent on each call at or above
    // the level, not just on crossing it.
    if (static_cast<float>(stock) / static_cast<float>(GetWarehouseCapacity()) >= kHelicopterFillLevel) {
        EvtDispatcher::Trigger(Events::OnChangeHelicopterState, {true});
    }
}

void PlayerModel::ChangeWareHouseProp(int cur, int tar) {
    const PropList stock = GetWareHouseProps();
    const PropPtr from = PropModel::Find(stock, cur);
    const PropPtr to = PropModel::Find(stock, tar);
    // Merging a prop into itself would double it and then set it to 0, so the same prop is left
    // alone. Otherwise 5 of cur and 3 of tar become 0 and 8, and the emptied prop stays in the
    // list. When either is missing nothing moves, but the save and the event still follow.
    if (from && to && from != to) {
        to->SetPropNum(to->GetPropNum() + from->GetPropNum());
        from->SetPropNum(0);
    }
    SetWareHouseProps(stock);
    EvtDispatcher::Trigger(Events::ChangeWareHouseProps, {cur, tar});
}

void PlayerModel::AddWarehouseProp(int id, int num) {
    const PropList stock = GetWareHouseProps();
    if (const PropPtr goods = PropModel::Find(stock, id)) goods->SetPropNum(num);
    SetWareHouseProps(stock);
    EvtDispatcher::Trigger(Events::UpdateWareHouseProps);
}

int PlayerModel::GetWarehouseCapacity() const {
    return Const::INIT_WAREHOUSE_CAPACITY + GetManagerWarehouseCapacityPlus();
}

int PlayerModel::GetManagerWarehouseCapacityPlus() const {
    int extra = 0;
    for (const auto& manager : GetManagersByType(eManagerType::Warehouse)) extra += manager->GetCurrentWareHouse();
    return extra;
}

ModelList<OrderModel> PlayerModel::GetAllOrders() const { return GetCurrentNormalChapter()->GetCurrentOrders(); }

void PlayerModel::SetAllOrders(const ModelList<OrderModel>& orders) {
    GetCurrentNormalChapter()->SetCurrentOrders(orders);
    Save();
}
