#pragma once

#include "engine/motion/TweenAnimation.h"
#include "features/orders/model/OrderModel.h"
#include "framework/ui/Panel.h"
#include "services/ads/panels/ADBtnCom.h"

class OrderItemCom final : public ViewCom {
public:
    Widget<Text> Title{this, "Top/TitleImg/Title"};
    Widget<Image> TitleImg{this, "Top/TitleImg"};
    Widget<Image> HeadIcon{this, "Bg/HeadIcon"};
    /// The tick on the portrait of a customer who has their goods.
    Widget<> HeadImg{this, "Bg/HeadIcon/HeadImg"};

    Widget<> Target{this, "Bg/Infos/Target"};
    Widget<UGUIListAdapter> TargetProps{this, "Bg/Infos/Target/TargetProps"};
    Widget<UGUIListAdapter> ValueProps{this, "Bg/Infos/Value/ValueProps"};
    Widget<> Progress{this, "Bg/Infos/Progress"};
    Widget<Image> ProducePer{this, "Bg/Infos/Progress/Bg/ProducePer"};
    Widget<Text> ProduceText{this, "Bg/Infos/Progress/Bg/ProduceText"};
    Widget<Image> InfoIcon{this, "Bg/Infos/Progress/Bg/ProduceText/InfoIcon"};

    Widget<SurpButton> AcceptBtn{this, "Bg/Buttons/AcceptBtn"};
    Widget<ADBtnCom> RewardBtn{this, "Bg/Buttons/RewardBtn"};
    Widget<> RewardBg{this, "Bg/Buttons/RewardBg"};
    Widget<SurpButton> CancelBtn{this, "Bg/Buttons/CancelBtn"};
    Widget<> AutoProgress{this, "Bg/Buttons/AutoProgress"};
    Widget<Image> AutoBar{this, "Bg/Buttons/AutoProgress/Bar"};

    Widget<> Bottom{this, "Bottom"};
    Widget<UGUIListAdapter> Content{this, "Bottom/Content"};
    Widget<SurpButton> LeftBtn{this, "Bottom/LefttBtn"};
    Widget<SurpButton> RightBtn{this, "Bottom/RightBtn"};
};

/// One order on the board: who wants what for which pay, and the buttons of its stage. A manual offer also has the
/// strip that chooses among the offers, which raises ChangeNewOrderSelected with the chosen index.
class OrderItem final : public ListRow<OrderItemCom, std::shared_ptr<OrderModel>> {
public:
    void Init() override;
    /// Hides the row for a null order.
    void UpdateView(int index, const Element& order) override;
    void UpdateSelectIcon(const ModelList<OrderModel>& orders, int selectIndex);
    int SelectIndex() const { return std::max(m_panel->Content->SelectIndex(), 0); }

private:
    void UpdateProgress();
    void UpdateButtons();
    void OnClickAccept();
    void OnClickAdvert();
    void OnClickCancel();
    void Step(int direction);

    Element orderModel_;
};

class OrderSelectItemCom final : public ViewCom {
public:
    Widget<> Select{this, "Select"};
    Widget<Image> HeadIcon{this, "HeadIcon"};
    Widget<TweenAnimation> IconTween{this, ""};
};

/// A customer's portrait in the strip of offers. A senior one draws attention to itself.
class OrderSelectItem final : public ListRow<OrderSelectItemCom, std::shared_ptr<OrderModel>> {
public:
    void UpdateView(int index, const Element& order) override;
    void SetSelect(bool isSelect) override { SetShown(m_panel->Select, isSelect); }
    void OnClickItem() override;

private:
    int index_ = 0;
};
