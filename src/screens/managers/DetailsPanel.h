/*
 * Declares the manager details pop-up, its widget bindings and the row type for its skill list.
 * The panel turns a manager's skills into ManagerSkill rows, and the list draws them through
 * SkillItem. Callers open the panel through the static methods, since these also supply the
 * manager that the drawing and the button handlers depend on.
 */
#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/UiParticles.h"
#include "framework/reddot/RedPointCom.h"
#include "framework/ui/Panel.h"

class ManagerModel;
class SkillModel;

class SkillItemCom final : public ViewCom {
public:
    Widget<Image> IconImg{this, "Icon"};
    Widget<Text> TitleTxt{this, "Title"};
    Widget<Text> nextTitleTxt{this, "Profit/nextTitleTxt"};
    // Hidden at the skill's maximum level, where there is no next figure to show.
    Widget<Text> nextProfitTxt{this, "Profit/nextProfit"};
};

// Carries the hire state along with the skill, because the row has no access to the manager and
// words its title differently before the hire.
struct ManagerSkill {
    std::shared_ptr<SkillModel> skill;
    bool isHired = false;
};

/// One of a manager's skills, now and at the next level.
class SkillItem final : public ListRow<SkillItemCom, ManagerSkill> {
public:
    void UpdateView(int index, const ManagerSkill& row) override;
};

// Paths are relative to the template and many are nested, so hiding a parent takes its children
// along. LevelUpBtn, for instance, holds the card count, the coin cost and the red dot.
class DetailsPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseAreaBtn{this, "CloseArea"};
    Widget<SurpButton> CloseBtn{this, "Root/bg/CloseBtn"};
    Widget<Text> TitleTxt{this, "Root/bg/Title"};
    Widget<Image> mainImg{this, "Root/main"};

    Widget<Image> CharacterBg{this, "Root/main/Character&Machine/CharacterCard/CharacterBg"};
    Widget<Image> CharacterIcon{this, "Root/main/Character&Machine/CharacterCard/CharacterBg/Icon"};
    Widget<UiParticles> LevelUp{this, "Root/main/Character&Machine/CharacterCard/LevelUp"};
    Widget<> LevelImg{this, "Root/main/Character&Machine/CharacterCard/Level"};
    Widget<Text> LevelTxt{this, "Root/main/Character&Machine/CharacterCard/Level/LevelTxt"};
    Widget<Image> TopLight{this, "Root/main/Character&Machine/CharacterCard/TopLight"};
    Widget<> Experience{this, "Root/main/Character&Machine/CharacterCard/Experience"};
    Widget<Slider> ExpSlider{this, "Root/main/Character&Machine/CharacterCard/Experience/Slider"};
    // Sits beside the slider, not inside it, so the text for the maximum level stays visible when
    // the slider is hidden.
    Widget<Text> ExpText{this, "Root/main/Character&Machine/CharacterCard/Experience/Text"};
    Widget<> Locked{this, "Root/main/Character&Machine/CharacterCard/Text"};
    Widget<UGUIListAdapter> SkillContent{this, "Root/main/Character&Machine/MachineCard/Scroll/ViewPort/Ability"};
    Widget<Image> IconSet1{this, "Root/main/Character&Machine/MachineCard/IconSet"};

    Widget<Image> MachineImageImg{this, "Root/main/Action/MachineImage"};
    Widget<Text> MachineNameTxt{this, "Root/main/Action/right/MachineName"};
    Widget<> AutoOrder{this, "Root/main/Action/AutoOrder"};
    Widget<SurpButton> OffBtn{this, "Root/main/Action/AutoOrder/OffBtn"};
    // Shown while auto-order is on; the code shows and hides this button and leaves OffBtn as it
    // is.
    Widget<SurpButton> OnBtn{this, "Root/main/Action/AutoOrder/OnBtn"};
    Widget<SurpButton> DetailBtn{this, "Root/main/Action/AutoOrder/Detail"};

    Widget<SurpButton> LevelUpBtn{this, "Root/main/Btn/LevelUpBtn"};
    Widget<Text> LevelUpTxt{this, "Root/main/Btn/LevelUpBtn/Text"};
    Widget<Image> IconSet2{this, "Root/main/Btn/LevelUpBtn/Experience/RarityIconSet/Icon"};
    Widget<Text> CardCostTxt{this, "Root/main/Btn/LevelUpBtn/Experience/RarityIconSet/CardCost"};
    Widget<> starImg{this, "Root/main/Btn/LevelUpBtn/Experience/star"};
    Widget<Text> StarCostTxt{this, "Root/main/Btn/LevelUpBtn/Experience/star/StarCost"};
    Widget<RedPointCom> redPointCom{this, "Root/main/Btn/LevelUpBtn/RedPoint"};
    // Takes the place of LevelUpBtn at the maximum level.
    Widget<> MaxNote{this, "Root/main/Btn/MaxNote"};
};

/// One manager's card, skills and post: the only place where a manager is hired or levelled up.
class DetailsPanel final : public UIPanel<DetailsPanelCom> {
public:
    DetailsPanel() { uiLayer = eUILayer::Pop; }

    static void AddDetailPanel(std::shared_ptr<ManagerModel> manager);
    /// Also offers whatever the next level lacks.
    static void AddDetailPanelAndClick(std::shared_ptr<ManagerModel> manager);

    void Init() override;
    void OnClickLevelUpBtn();

private:
    // Handles both the unlock and the card refresh event, so each must carry a manager as its
    // first value.
    void RefreshView(const Payload& payload);
    void UpdateManager();
    void ShowCard();
    void ShowCost();
    void ShowPost();
    void LevelUp();
    // Closes an earlier pop-up for lacking resources, then adds a new one if the next level still
    // cannot be paid.
    void OpenNotEnough();
    void SetAutoOrder(bool on);
    void OnClickDetailBtn();
    Routine InspectGuide();

    // Null until AddDetailPanel sets it; the drawing methods dereference it without a test. Shared
    // ownership keeps the model alive while the panel holds it.
    std::shared_ptr<ManagerModel> managerModel_;
};
