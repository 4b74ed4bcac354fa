#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/TweenAnimation.h"
#include "framework/ui/Panel.h"
#include "player/PropTypes.h"

class ManagerNode;

class GetPropsPanelCom final : public ViewCom {
public:
    Widget<Text> TitleTxt{this, "Top/Title"};
    Widget<Text> CashTitleTxt{this, "Center/CashTitle"};
    Widget<Button> Btn{this, "Center/Btn"};
    Widget<> ManagerCard{this, "Center/RewardNode/ManagerNode"};
    Widget<Image> PropIconImg{this, "Center/RewardNode/PropIcon"};
    Widget<Image> RewardIconImg{this, "Center/RewardCash/RewardIcon"};
    Widget<Text> numTxt{this, "Center/RewardCash/num"};
    Widget<TweenAnimation> TextTween{this, "Center/RewardCash"};
    Widget<TweenAnimation> NodeTween{this, "Center/RewardNode"};
};

/// The reward reveal: it shows props one by one, a tap for each.
class GetPropsPanel final : public UIPanel<GetPropsPanelCom> {
public:
    GetPropsPanel() { canBack = false; }

    /// Grants the props first, unless the caller has and they are only to be shown (`isShow`). `over` runs after the
    /// last one. A reveal that is still open starts again with these props, and keeps the `over` that it owes.
    static void OpenUI(PropList props, bool isShow, std::string title, Action over = {});

    void Init() override;
    void Close() override;

private:
    void Restart(PropList props, std::string title);
    void ShowProp(const PropModel& prop);
    void NextProp();
    void Finish();

    std::shared_ptr<ManagerNode> manager_;
    PropList propModels_;
    size_t index_ = 0;
    bool canClick_ = false;
    std::vector<Action> overs_;
};
