/*
 * Declares the board's widgets, bound by their paths in the layout, and the panel that fills them.
 * The panel keeps the orders it fetched last, so that its frequent refresh of the waits can read
 * them without a full redraw.
 */
#pragma once

#include "factory/model/ModelList.h"
#include "features/orders/panels/OrderWaitCard.h"

// Forward declarations are enough here because the members hold these types through pointers; code
// that uses their members needs the full headers.
class OrderItem;
class OrderModel;

class OrderPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "CloseBtn"};
    Widget<UGUIListAdapter> WarehouseList{this, "Root/Top/Bg/Content"};
    Widget<Text> AllNums{this, "Root/Top/Bg/Bottom/AllNums"};
    Widget<Text> MoneyNum{this, "Root/Top/Bg/Bottom/MoneyNode/MoneyNum"};
    Widget<> NewOrderItem{this, "Root/Viewport/Bottom/NewOrder/NewOrderItem"};
    Widget<OrderWaitCard> NewOrderNode{this, "Root/Viewport/Bottom/NewOrder/NewOrderNode"};
    Widget<> VillageOrder{this, "Root/Viewport/Bottom/NewOrder/VillageOrder"};
    Widget<OrderWaitCard> VillageCDNode{this, "Root/Viewport/Bottom/NewOrder/VillageCDNode"};
    Widget<UGUIListAdapter> AutoOrder{this, "Root/Viewport/Bottom/AutoOrder"};
};

/// The order board: the warehouse's stock, the manual offers or the running order, the yard's order and the automatic
/// ones. The rules are OrderManager's.
class OrderPanel final : public UIPanel<OrderPanelCom> {
public:
    void Init() override;
    void Close() override;

private:
    void OnUpdate();
    void UpdateWarehouse();
    void UpdateOrders();
    void OnOfferChosen(const Payload& payload);
    void ShowOrders(int chosenOffer);
    void ShowWaits();

    void FillGuideOrder();
    void InspectGuide();
    void InspectYardGuide();
    Routine PointAtClaim();

    std::shared_ptr<OrderItem> ownOrderItem_;
    std::shared_ptr<OrderItem> villageOrderItem_;
    // May be empty, so front() and indexing need a test first.
    ModelList<OrderModel> manualOrders_;
    /// Null outside the factories too.
    std::shared_ptr<OrderModel> villageOrder_;
    // Tells whether the delayed pointer to the claim button is still pending.
    RoutineHandle guideWait_;
    // Seconds gathered since the last refresh of the waits.
    float time_ = 0;
    bool isFirst_ = true;
};
