/*
 * Declares the map's chapter card and the small icon rows inside it. The card is a list row, so
 * one object can be given different chapters over time, and its handlers act on the chapter of the
 * last UpdateView.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/motion/TweenAnimation.h"
#include "framework/reddot/RedPointCom.h"
#include "framework/ui/Panel.h"

class ChapterModel;

class PicNodeCom final : public ViewCom {
public:
    Widget<Image> PicIconImg{this, "PicIcon"};
};

/// One of the things that a chapter brings, by its sprite.
class PicNode final : public ListRow<PicNodeCom, std::string> {
public:
    void UpdateView(int, const std::string& sprite) override { m_panel->PicIconImg->SetSprite(sprite); }
};

// The paths are part of the contract with the scene: each must name a node below the card.
// CostProps and the red point sit under BuildBtn, and the bonus text under PluginImg, so they
// appear and vanish with those parents.
class ChapterItemCom final : public ViewCom {
public:
    Widget<TweenAnimation> SelectTween{this, ""};
    Widget<Text> NameTxt{this, "Name"};
    Widget<> Here{this, "Here"};
    Widget<Text> IntroductionTxt{this, "Content/IntroductionBG/Introduction"};
    Widget<> PluginImg{this, "Content/IntroductionBG/Plugin"};
    Widget<Text> PluginText{this, "Content/IntroductionBG/Plugin/Text"};
    Widget<Image> ChapterCardImg{this, "Content/ChapterCard"};
    Widget<> ChapterCardPass{this, "Content/ChapterCard/ChapterPass"};
    Widget<UGUIListAdapter> MachineIcon{this, "Content/MachineIconbg/SR/ViewPort/MachineIcon"};
    Widget<> NewIcon{this, "Content/MachineIconbg/NewIcon"};
    Widget<Button> BuildBtn{this, "Content/BuildBtn"};
    Widget<UGUIListAdapter> CostProps{this, "Content/BuildBtn/CostProps"};
    Widget<RedPointCom> redPointCom{this, "Content/BuildBtn/RedPoint"};
    Widget<Button> GetReward{this, "Content/GetReward"};
};

/// A chapter's card on the map: passed, current, next with its price, or still veiled.
class ChapterItem final : public ListRow<ChapterItemCom, std::shared_ptr<ChapterModel>> {
public:
    void Init() override;
    void UpdateView(int index, const Element& chapter) override;
    // Reacts to the change, not to the state, which is why the row remembers selected_.
    void SetSelect(bool isSelect) override;

private:
    void ShowDetails();
    void ShowVeiled();
    void BuildCB();
    void GetReward();

    // Null until the first UpdateView; the button handlers use it without a check.
    std::shared_ptr<ChapterModel> chapterModel_;
    bool selected_ = false;
};
