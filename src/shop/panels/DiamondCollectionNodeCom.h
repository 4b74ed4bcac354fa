#pragma once

#include "engine/motion/TweenAnimation.h"
#include "framework/ui/Panel.h"

/// The HUD's piggy button: the template "PiggyButton". Its ring fills with the bank, it shakes when that is full, and
/// the gems that came in meanwhile drop into it when the player returns to the factory.
class DiamondCollectionNodeCom final : public ViewCom {
private:
    void OnBound() override;
    void UpdateUI();
    void UpdateAnim(bool shakes);
    void OnTutorialFinish();
    void OnDiamondCollected(const Payload& payload);
    void OnBackToMain();
    Routine CreateNewBox(float delay);

    Widget<SurpButton> m_selfBtn{this, ""};
    Widget<TweenAnimation> m_shake{this, ""};
    Widget<Image> m_piggy{this, "Piggy"};
    Widget<Image> m_piggyBg{this, "PiggyBg"};
    Widget<Image> m_icon{this, "Icon"};
    Widget<> m_redPoint{this, "RedPoint"};
    Widget<> m_diamond{this, "Diamond"};

    bool animState_ = false;
    int animateDiamondCount_ = 0;
};
