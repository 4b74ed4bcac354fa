#pragma once

#include "engine/core/BigInt.h"
#include "engine/motion/TweenAnimation.h"
#include "framework/reddot/RedPointCom.h"
#include "framework/ui/Panel.h"
#include "save/TransientRecords.h"

class ManagerNode;

/// What a row of an upgrade menu offers.
QUELLAN_ENUM(PanelItemOperationStage, Lock, Build, Upgrade, Expansion, Completer, JumpTo, Manager);

/// One row of an upgrade menu, as its panel describes it.
struct PanelItemInfo {
    static constexpr int kNone = -1;

    std::string IconUrl;
    std::string Name;
    std::vector<DescInfo> Descs;
    /// Names the row's red dot.
    std::string AssetName;
    PanelItemOperationStage Stage = PanelItemOperationStage::Lock;
    /// Why it is locked.
    std::string ErrorText;
    BigInt CostValue = kNone;
    int Lv = kNone;
    /// The manager's id, for that stage.
    int ExtInt = 0;
    Action ActionCB;
    /// A sort key of the panel's choosing.
    int IndexId = 0;
};

/// Rows under a title.
struct PanelItemMusterInfo {
    std::string Name;
    std::vector<PanelItemInfo> ItemInfos;
};

class ShowPanelItemCom final : public ViewCom {
public:
    Widget<TweenAnimation> TwinkleTween{this, ""};
    Widget<Text> Title{this, "Center/Title"};
    Widget<Image> Icon{this, "Center/Title/Icon"};
    Widget<> LvBg{this, "Center/Title/Icon/LvBg"};
    Widget<Text> Lv{this, "Center/Title/Icon/LvBg/Lv"};
    Widget<UGUIListAdapter> Desc{this, "Center/Desc"};
    Widget<SurpButton> BuildBtn{this, "Right/BuildBtn"};
    Widget<Text> BtnTitle{this, "Right/BuildBtn/BtnTitle"};
    Widget<Image> PriceIcon{this, "Right/BuildBtn/Buttom/Icon"};
    Widget<Text> Price{this, "Right/BuildBtn/Buttom/Info"};
    Widget<RedPointCom> redPointCom{this, "Right/BuildBtn/RedPoint"};
    Widget<> Completer{this, "Right/Completer"};
    Widget<> CompleterWord{this, "Right/Completer/Text"};
    Widget<> Lock{this, "Right/Lock"};
    Widget<Text> ErrorText{this, "Right/Lock/ErrorText"};
    Widget<SurpButton> JumpBtn{this, "Right/JumpBtn"};
    Widget<> Manager{this, "Right/ManagerNode"};
};

/// Draws a PanelItemInfo: a picture, a few lines, and the one control that its stage calls for.
class ShowPanelItem final : public ListRow<ShowPanelItemCom, PanelItemInfo> {
public:
    void Init() override;
    void UpdateView(int index, const PanelItemInfo& info) override;
    /// Being selected is only a twinkle.
    void SetSelect(bool isSelect) override;
    void Dispose() override;

private:
    void ShowOffer(const PanelItemInfo& info);
    void Act();

    std::shared_ptr<ManagerNode> manager_;
    Action action_;
};

class ShowPanelMusterItemCom final : public ViewCom {
public:
    Widget<TweenAnimation> TwinkleTween{this, ""};
    Widget<Text> Title{this, "Top/TitleImg/Title"};
    Widget<UGUIListAdapter> Content{this, "Content"};
};

class ShowPanelMusterItem final : public ListRow<ShowPanelMusterItemCom, PanelItemMusterInfo> {
public:
    void UpdateView(int index, const PanelItemMusterInfo& group) override;
    void SetSelect(bool isSelect) override;

    /// The buy button of one row of one group of `list`, for the guide to point at.
    static Ref<SceneObject> BuildButton(const UGUIListAdapter& list, int group, int row);
};
