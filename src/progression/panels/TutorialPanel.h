#pragma once

#include "engine/ui/HoleMask.h"
#include "framework/ui/Panel.h"
#include "framework/ui/widgets/OutPutText.h"
#include "progression/panels/EventPermeate.h"

class BaseTutorial;

class TutorialPanelCom final : public ViewCom {
public:
    Widget<Button> TapToContinueBtn{this, "BGImg"};
    Widget<EventPermeate> Permeate{this, "BGImg"};
    Widget<HoleMask> Mask{this, "BGImg/Mask"};
    Widget<> TalkContainer{this, "TalkContainer"};
    Widget<OutPutText> InfoTxt{this, "TalkContainer/InfoTxt"};
    Widget<> HandGo{this, "Hand"};
};

/// Plays a scripted list of steps, each until its own condition is met. The game teaches through the guide instead,
/// whose steps are rows; this is for a lesson that needs code between its pages.
class TutorialPanel final : public UIPanel<TutorialPanelCom> {
public:
    TutorialPanel() { isSystemUI = true; }

    /// Appends the steps.
    void ShowTutorial(const std::vector<std::shared_ptr<BaseTutorial>>& steps, Action finishCb);
    void StartCurrent();
    void Pause() { isPlaying_ = false; }

    // What the steps draw with.
    void ShowInfoTxt(std::string text);
    /// `hidden` darkens the whole screen; otherwise all of it shows.
    void ShowMask(bool hidden, bool showHand);
    /// Closes a hole in on a point, in the panel's own space.
    void SetMaskHoleTo(Vec2 position, bool showHand);
    void MoveHoleTo(Vec2 position);
    void SetTopLayer();
    void AddTapContinueCb(Action cb) { m_panel->TapToContinueBtn->onClick.Add(std::move(cb)); }
    void RemoveTapContinueCb(const Action& cb) { m_panel->TapToContinueBtn->onClick.Remove(cb); }

private:
    void Init() override { EveryFrame(Bind(this, &TutorialPanel::Update)); }
    void Update();

    std::vector<std::shared_ptr<BaseTutorial>> tutorials_;
    size_t index_ = 0;
    bool isPlaying_ = false;
    Action finishCb_;
};

namespace TutorialMgr {
/// Three pages that introduce the game.
void AddNewTutorial();
void OnFinishNewTutorial();
}  // namespace TutorialMgr
