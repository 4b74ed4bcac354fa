#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

inline namespace CFramework {

QUELLAN_ENUM(eProgressDirection, Horizontal_LeftToRight, Horizontal_RightToLeft, Vertical_TopToBottom,
             Vertical_BottomToTop);
QUELLAN_ENUM(eUGUIProgressBarAnimType, Smooth, Anim, Immediately);

/// A bar that sizes its foreground to a progress and flashes when that changes. Anchor the foreground, at its full
/// size, to the end that it grows from.
class UGUIProgressBarCom final : public Component {
public:
    /// For each frame: the share of the remaining way (`Smooth`), or the units (`Anim`).
    float smooth = 0;
    Ref<Image> fg;
    /// Optional: shows the width as a percentage of `fullWidth`, in the immediate mode.
    Ref<Text> numberTxt;
    float fullWidth = 0;
    /// The full size; 0 takes the foreground's.
    float fgWidth = 0;
    float fgHeight = 0;
    eProgressDirection directionType = eProgressDirection::Horizontal_LeftToRight;
    QUELLAN_FIELDS(smooth, fg, numberTxt, fullWidth, fgWidth, fgHeight, directionType);

    /// `v` counts to two decimals.
    void SetProgress(float v, eUGUIProgressBarAnimType type = eUGUIProgressBarAnimType::Smooth);
    /// The widths for a progress of 1 and, in the immediate mode, of 0.
    void SetFgWidth(int curWidth, int lastWidth);
    float CurrentProgress() const { return currentProgress_; }

private:
    void OnStart() override { Prepare(); }
    void OnUpdate() override;

    /// A panel may set a progress before the bar has started.
    void Prepare();
    void Flash() const;
    void JumpToTarget();
    int Axis() const { return directionType >= eProgressDirection::Vertical_TopToBottom ? 1 : 0; }
    float FullLength() const { return Axis() == 0 ? fgWidth : fgHeight; }
    void SetLength(float length) const;

    eUGUIProgressBarAnimType animType_ = eUGUIProgressBarAnimType::Smooth;
    bool prepared_ = false;
    Color origColor_;
    float targetProgress_ = 0;
    float currentProgress_ = 0;
    float lastWidth_ = 0;
};

/// A bar that is the fill of its own image.
class UGUIProgressFillBarCom final : public Component {
public:
    void SetProgress(float v);
};

}  // namespace CFramework
