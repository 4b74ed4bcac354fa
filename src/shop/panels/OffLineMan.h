#pragma once

#include "framework/ui/Panel.h"

/// The night manager's figure: the template "OffLineMan". He is part of his panel's canvas, and so fades with it.
class OffLineMan final : public ViewCom {
public:
    /// Lifts him to that sorting order, above the rest of his panel.
    void SetOrderLayer(int order);
    /// On real time.
    void AnimAlpha(float from, float to, float seconds);

private:
    Widget<Image> Left{this, "Left"};
    Widget<Image> Body{this, "Body"};
    Widget<Image> Right{this, "Right"};
};
