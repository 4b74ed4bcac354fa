/*
 * Declares the row for one offer and the section that lists such rows. Widgets are bound by their
 * path under the row's object, so a path has to change together with the layout. The row holds a
 * single offer at a time, and everything it shows or buys is worked out from that.
 */
#pragma once

#include "features/workshop/model/WorkShopItemModel.h"
#include "framework/ui/Panel.h"
#include "services/ads/panels/ADBtnCom.h"

class WorkShopNodeCom final : public ViewCom {
public:
    Widget<Image> Icon{this, "Top/Icon"};
    // Shares its object with Icon, so the picture itself takes the tap.
    Widget<SurpButton> IconBtn{this, "Top/Icon"};
    Widget<> LvBg{this, "Top/LvBg"};
    Widget<Text> Lv{this, "Top/LvBg/Text"};
    Widget<Text> Title{this, "Top/Title"};
    Widget<Text> Desc{this, "Top/Desc"};
    Widget<> Completer{this, "Top/Completer"};
    // Parent of the discount, upgrade and check buttons.
    Widget<> Buttons{this, "Top/Button"};
    Widget<SurpButton> DiscountBtn{this, "Top/Button/Discount"};
    // The price before the discount. DiscountCost is the one that is charged.
    Widget<Text> FullCost{this, "Top/Button/Discount/Cost"};
    Widget<Text> DiscountCost{this, "Top/Button/Discount/CurCost"};
    Widget<Text> HotTitle{this, "Top/Button/Discount/HotImg/HotTitle"};
    Widget<SurpButton> UpgradeBtn{this, "Top/Button/Upgrade"};
    Widget<Text> UpgradeCost{this, "Top/Button/Upgrade/Cost"};
    Widget<SurpButton> CheckBtn{this, "Top/Button/Check"};
    Widget<> Sign{this, "Bottom/Sign"};
    Widget<> Upgrade{this, "Bottom/Upgrade"};
    Widget<Image> ProgressFill{this, "Bottom/Upgrade/Progress/Fill"};
    Widget<Text> ProgressTxt{this, "Bottom/Upgrade/Progress/Text"};
    Widget<ADBtnCom> ADBtn{this, "Bottom/Upgrade/ADBtn"};
    Widget<SurpButton> SkilBtn{this, "Bottom/Upgrade/SkilBtn"};
};

/// One offer: on sale, being built, or waiting to be collected.
class WorkShopNode final : public ListRow<WorkShopNodeCom, WorkItemPtr> {
public:
    void Init() override;
    void UpdateView(int index, const WorkItemPtr& offer) override;

private:
    void ShowPrice();
    void ShowBuild();
    // ShowPrice and UpgradeBtn both use this, so the price shown and the price charged follow one
    // formula. It needs an offer in model_.
    CostRes Price() const { return model_->GetUpgradeCost(model_->GetLv(), model_->GetDiscount()); }

    void UpgradeBtn();
    void SkilBtn();
    void ADBtn();
    void JumpToDetail();

    // Null until the first UpdateView, and replaced by each later one.
    WorkItemPtr model_;
};

class WorkShopMenuCom final : public ViewCom {
public:
    Widget<UGUIListAdapter> Content{this, "Content"};
};

/// One section of the offers. It hides itself when it has none.
class WorkShopMenu final : public ListRow<WorkShopMenuCom, WorkItemList> {
public:
    void UpdateView(int index, const WorkItemList& offers) override;
    /// Null when it has none.
    std::shared_ptr<WorkShopNode> FirstRow() const;
};
