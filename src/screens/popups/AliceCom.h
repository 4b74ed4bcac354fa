#pragma once

#include "framework/ui/UIObject.h"
#include "framework/ui/ViewCom.h"

/// The forewoman who appears in the tutorial and on many panels: the template "Alice". She is part of her panel's
/// canvas, and so fades with it.
class AliceCom final : public ViewCom {
public:
    /// Lifts her to that sorting order, above the rest of her panel.
    void SetOrderLayer(int order);
    /// On real time.
    void AnimAlpha(float from, float to, float sec);

private:
    void OnEnable() override;
    Routine Blink();
    void SetEyesOpen(bool open);

    Widget<> RightImg{this, "Gobj/Right"};
    Widget<> LeftImg{this, "Gobj/Left"};
    Widget<> RightCloseImg{this, "Gobj/RightClose"};
    Widget<> LeftCloseImg{this, "Gobj/LeftClose"};
};

/// The figure as a panel of its own.
class Alice final : public UIPanel<AliceCom> {};
