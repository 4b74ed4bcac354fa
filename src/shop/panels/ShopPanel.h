/*
 * Declares the full-screen shop and the places where its parts are drawn. Callers come in through
 * OpenUI, which sets the tab and passes the wanted id on to SetJumpProductId; tab presses and
 * refresh events redraw later. Between redraws the panel keeps the arranged offers, the chosen tab
 * and a pending jump, and its two routines wait briefly for the lists to settle.
 */
#pragma once

#include "framework/ui/Panel.h"
#include "shop/model/ShopWindow.h"

// A forward declaration is enough for the shared_ptr below, which keeps the gift bag header out of
// this one.
class NewGiftBag;

class ShopPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Root/CloseBtn"};
    Widget<SurpButton> ShopBtn{this, "Root/ButtonRoot/ShopBtn"};
    Widget<SurpButton> VillageShopBtn{this, "Root/ButtonRoot/VillageShopBtn"};
    Widget<> ItemList_left{this, "Root/Content/ItemList_left"};
    Widget<> ItemList_right{this, "Root/Content/ItemList_right"};
    // Its object also holds the gift bags, the banner, the VIP node and the night manager, but the
    // index used for a jump counts card groups alone.
    Widget<UGUIListAdapter> shopNodeList{this, "Root/Content/ItemList_left/Viewprot/Items"};
    Widget<UGUIListAdapter> GiftBagContent{this, "Root/Content/ItemList_left/Viewprot/Items/GiftBag"};
    Widget<> NewGiftBagNode{this, "Root/Content/ItemList_left/Viewprot/Items/NewGiftBag"};
    Widget<> VipNodeImg{this, "Root/Content/ItemList_left/Viewprot/Items/VipNode"};
    Widget<Text> VipTitleText{this, "Root/Content/ItemList_left/Viewprot/Items/VipNode/Title"};
    Widget<SurpButton> GetBtn{this, "Root/Content/ItemList_left/Viewprot/Items/VipNode/GetBtn"};
    Widget<> OfflineManGobj{this, "Root/Content/ItemList_left/Viewprot/Items/OffLineManager"};
    Widget<SurpButton> Extend{this, "Root/Content/ItemList_left/Viewprot/Items/OffLineManager/Extend"};
    Widget<Text> ManagerDesc{this, "Root/Content/ItemList_left/Viewprot/Items/OffLineManager/Desc"};
    Widget<> Sold{this, "Root/Content/ItemList_left/Viewprot/Items/OffLineManager/Sold"};
};

/// The full-screen shop: its own offers on the left tab, the village shop on the right.
class ShopPanel final : public UIPanel<ShopPanelCom> {
public:
    /// Opens on the card with that shop id, if there is one. Does nothing until the tutorial has reached the shop.
    static void OpenUI(std::string shopId, bool isLeft);
    void SetJumpProductId(std::string shopId);

    void Init() override;
    void Close() override;

private:
    void InitView();
    void RefreshShopProps();
    void DrawVip();
    void DrawOfflineManager();
    void LeftCB();
    void RightCB();
    Routine JumpTo(std::string shopId);
    Routine PointAtFreeChest();

    ShopWindow window_;
    std::shared_ptr<NewGiftBag> newGiftBag_;
    // Shop id still to be jumped to; emptied when the left tab is drawn.
    std::string showShopId_;
    bool isLeft_ = true;
};
