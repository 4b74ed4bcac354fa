/*
 * Declares the piggy bank's page and the nodes it draws on. The page keeps no state of its own:
 * its methods read the bank anew or are handed it by UpdateUI, so a redraw can run at any time
 * after Init.
 */
#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/Panel.h"
#include "shop/model/ShopItemInfo.h"

// The header only takes references to the model, so the declaration is enough.
class DiamondCollectionModel;

class DiamondCollectionPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Top/CloseBtn"};
    // The toggle; the dialog it opens is DetailDialogImg, a child of it, so hiding the toggle
    // hides both. LvUpDetail_IconBtn and LvUpDetail are paired the same way.
    Widget<Toggle> DetailDialog{this, "Top/Detail"};
    Widget<> DetailDialogImg{this, "Top/Detail/DetailDialog"};
    Widget<Text> Detail_DescTxt{this, "Top/Detail/DetailDialog/Detail_Desc"};
    Widget<Image> PiggyImg{this, "Root/Center/Piggy"};
    Widget<> DialogImg{this, "Root/Center/Dialog"};
    Widget<Text> NumTxt{this, "Root/Center/Dialog/Num"};
    Widget<> TimerImg{this, "Root/Center/Timer"};
    Widget<Text> TimerText{this, "Root/Center/Timer/Num"};
    Widget<Text> LvText{this, "Root/Center/Lv/Text"};
    Widget<> SliderSetLygp{this, "Root/Bottom/SliderSet"};
    Widget<Slider> MainSliderSld{this, "Root/Bottom/SliderSet/MainSlider"};
    Widget<Text> MiddleGemNumTxt{this, "Root/Bottom/SliderSet/MainSlider/MiddleGem/MiddleGemNum"};
    Widget<Text> RightGemNumTxt{this, "Root/Bottom/SliderSet/MainSlider/RightGem/RightGemNum"};
    Widget<> RequireLayoutLygp{this, "Root/Bottom/RequireLayout"};
    Widget<Text> Require_BTxt{this, "Root/Bottom/RequireLayout/Require_B"};
    Widget<> FullSetLygp{this, "Root/Bottom/FullSet"};
    Widget<Text> FullLayoutText{this, "Root/Bottom/FullSet/FullLayout/Text"};
    // Lies outside SliderSet and FullSet, so it remains in both layouts; only whether it can be
    // pressed changes.
    Widget<SurpButton> OpenButtonBtn{this, "Root/Bottom/OpenButton"};
    Widget<> LvUpSetParentsLygp{this, "Root/Bottom/LvUpSetParents"};
    Widget<SurpButton> LvUpBtn{this, "Root/Bottom/LvUpSetParents/LevlUpSet/OpenButton"};
    Widget<Text> UpgradeGet_BTxt{this, "Root/Bottom/LvUpSetParents/LevlUpSet/RequireLayout/UpgradeGet_B"};
    Widget<Toggle> LvUpDetail_IconBtn{this, "Root/Bottom/LvUpSetParents/LevlUpSet/RequireLayout/LvUpDetail_Icon"};
    Widget<> LvUpDetail{this, "Root/Bottom/LvUpSetParents/LevlUpSet/RequireLayout/LvUpDetail_Icon/DetailDialog"};
    Widget<Button> DialogCloseArea{this, "DialogCloseArea"};
};

/// The piggy bank's page: how full it is, and the purchases that open it or raise its level.
class DiamondCollectionPanel final : public UIPanel<DiamondCollectionPanelCom> {
public:
    void Init() override;

private:
    void UpdateUI();
    void UpdateProcess(const DiamondCollectionModel& bank);
    void UpdateText(const DiamondCollectionModel& bank);
    // Does nothing unless the bank can level up, which is also when the timer is shown.
    void UpdateTimer();
    // Ties a toggle to its dialog; call it once for each pair, from Init.
    void HookDetail(Toggle& toggle, const Ref<SceneObject>& dialog);
    void ChangeDetailState(const Ref<SceneObject>& dialog, bool on);
    void CloseDetails();
};
