#pragma once

#include <optional>

#include "engine/ui/HoleMask.h"
#include "framework/ui/Panel.h"
#include "progression/panels/EventPermeate.h"
#include "progression/panels/GuideTarget.h"
#include "screens/popups/AliceCom.h"

class GuideModel;

class GuidePanelCom final : public ViewCom {
public:
    Widget<EventPermeate> Permeate{this, "Bg"};
    Widget<HoleMask> MaskImg{this, "Mask"};
    Widget<> BlackImg{this, "Black"};
    Widget<> Hand{this, "Hand"};
    Widget<RectTransform> DescNode{this, "DescNode"};
    Widget<> Top{this, "DescNode/Top"};
    Widget<AliceCom> Alice{this, "DescNode/Top/Alice"};
    Widget<Text> ContentTxt{this, "DescNode/Center/Content"};
    /// The sign that any tap goes on.
    Widget<> Img{this, "DescNode/Bottom/Img"};
    Widget<Button> AcceptBtn{this, "AcceptBtn"};
};

/// Shows the guide's running step: its text, and a hole in the dark over the one thing that can be tapped. A step
/// that follows a vehicle leaves the scene bright, and runs fast while the player presses.
class GuidePanel final : public UIPanel<GuidePanelCom> {
public:
    GuidePanel() {
        uiLayer = eUILayer::Guide;
        canBack = false;
    }

    static void AddGuide(std::shared_ptr<GuideModel> step);
    static void Dismiss();
    static bool IsShowing();
    /// The player is looking at the HUD, with no step and no other panel over it.
    static bool IsHudFree();
    static void LookAtHouse(int id);
    /// Where a tap would do what the step asks, in screen pixels from the bottom left. Nothing while no step is
    /// showing, a vehicle is being followed, or the target is out of sight or under another panel.
    static std::optional<Vec2> WantedTap();

    void InitModel(std::shared_ptr<GuideModel> step);
    void Close() override;

private:
    void Init() override;
    void UpdateTarget();
    void UpdateView();
    void Update();
    void KeepTargetOnScreen();

    bool IsFollowing() const { return sceneTarget_.isVehicle; }
    bool IsUppermostAt(Vec2 screenPoint) const;
    bool WasPressed() const;
    bool IsTargetInSight() const;
    bool TakesAnyTap() const;
    /// In the overlay's own space.
    Rect Focus() const;
    void UpdateFocusingPos();
    void PlaceHand(const Rect& focus);
    void PlaceDescription(const std::optional<Rect>& focus);

    void OnPress();
    void onClickFocusing();
    void Follow();
    void AcceptTime();
    void StopAccept();

    std::shared_ptr<GuideModel> guideModel_;
    GuideTarget sceneTarget_;
    /// True for the whole step, even if its target goes away.
    bool hasTarget_ = false;
    float secondsOutOfSight_ = 0;
    float secondsOffScreen_ = 0;
    int clickTime_ = 0;
};
