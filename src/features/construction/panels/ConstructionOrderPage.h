#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "features/construction/model/ConstructionOrderModel.h"
#include "features/orders/panels/OrderItem.h"
#include "services/ads/panels/ADBtnCom.h"

/// The first tab of the ConstructionPanel: the stock of materials, and either the three orders to choose from or the
/// accepted one with its progress.
class ConstructionOrderPage final : public ViewCom {
public:
    /// Shows the accepted order, or else the first.
    void UpdateOrderSelect();

    /// The player has been sent to the order board for materials.
    Action onLeave;

    Widget<SurpButton> AcceptBtn{this, "Viewport/Content/Order/Bg/AcceptNode/AcceptBtn"};

private:
    void OnBound() override;
    void OnUpdate() override;

    void Select(int index);
    void RefreshView();
    void UpdateDetailView();
    void DrawOffer();
    void DrawWork();
    void UpdateBuildingBar();

    void Accept();
    void Build();
    void SkipByAdvert();
    void SkipByGems();
    void Claim();

    Widget<UGUIListAdapter> capacities_{this, "Viewport/Content/Capacity/Bg/PropList"};
    Widget<Image> drawing_{this, "Viewport/Content/Order/Bg/Details/Left"};
    Widget<Image> houseIcon_{this, "Viewport/Content/Order/Bg/Details/Icon"};
    Widget<Text> houseName_{this, "Viewport/Content/Order/Bg/Details/Name"};
    Widget<UGUIListAdapter> materials_{this, "Viewport/Content/Order/Bg/Details/Material/Props"};
    Widget<UGUIListAdapter> rewards_{this, "Viewport/Content/Order/Bg/Details/Reward/Props"};
    Widget<> acceptNode_{this, "Viewport/Content/Order/Bg/AcceptNode"};
    Widget<Text> buildTime_{this, "Viewport/Content/Order/Bg/AcceptNode/BuildTime"};
    Widget<> buildNode_{this, "Viewport/Content/Order/Bg/BuildNode"};
    Widget<Text> remainder_{this, "Viewport/Content/Order/Bg/BuildNode/Remainder"};
    Widget<Text> desc_{this, "Viewport/Content/Order/Bg/BuildNode/Desc"};
    Widget<Slider> progress_{this, "Viewport/Content/Order/Bg/BuildNode/Progress"};
    Widget<SurpButton> buildBtn_{this, "Viewport/Content/Order/Bg/BuildNode/BuildBtn"};
    Widget<UGUIListAdapter> buildCosts_{this, "Viewport/Content/Order/Bg/BuildNode/BuildBtn/Props"};
    Widget<ADBtnCom> adSkip_{this, "Viewport/Content/Order/Bg/BuildNode/Btn/ADSkip"};
    Widget<SurpButton> gemSkip_{this, "Viewport/Content/Order/Bg/BuildNode/Btn/GemSkip"};
    Widget<SurpButton> claimBtn_{this, "Viewport/Content/Order/Bg/BuildNode/ClaimBtn"};
    Widget<> selector_{this, "Viewport/Content/Order/Bottom"};
    Widget<SurpButton> leftBtn_{this, "Viewport/Content/Order/Bottom/LeftBtn"};
    Widget<SurpButton> rightBtn_{this, "Viewport/Content/Order/Bottom/RightBtn"};
    Widget<UGUIListAdapter> choices_{this, "Viewport/Content/Order/Bottom/Content"};
    Widget<> refreshNode_{this, "Viewport/Content/Refresh"};
    Widget<ADBtnCom> refreshBtn_{this, "Viewport/Content/Refresh/RefreshBtn"};

    int orderIndex_ = 0;
    std::shared_ptr<ConstructionOrderModel> order_;
    /// The stage up to which the build button builds, and what it takes for that.
    int tarStage_ = 0;
    PropList buildCostProps_;
    float shownTime_ = 0;
};

/// One of the three orders in the page's selector.
class ConstructionOrderSelectItem final : public ListRow<OrderSelectItemCom, std::shared_ptr<ConstructionOrderModel>> {
public:
    void UpdateView(int index, const Element& order) override;
    void SetSelect(bool isSelect) override;
    void OnClickItem() override;

private:
    int index_ = 0;
};
