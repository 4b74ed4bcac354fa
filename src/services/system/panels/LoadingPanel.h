#pragma once

#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Slider.h"
#include "framework/ui/Panel.h"

class LoadingPanelCom final : public ViewCom {
public:
    Widget<Image> Bg{this, "Bg"};
    Widget<> Mask{this, "Mask"};
    Widget<Text> Desc{this, "Desc"};
    Widget<TweenAnimation> Logo{this, "Logo"};
    Widget<Text> Version{this, "Version"};
    Widget<Slider> Loading{this, "Loading"};
    Widget<Text> LoadingTitle{this, "Loading/LoadingTitle"};
};

/// Covers the first load of a run. The logo comes in, the bar follows the reported progress, and when the bar is full
/// the panel closes and raises `LoadPanelRemove`.
class LoadingPanel final : public UIPanel<LoadingPanelCom> {
public:
    LoadingPanel();

    void Init() override;
    void Close() override;

    /// The bar gets there in one second.
    void SetLoadingProgress(float progress);
    float GetProgress() const { return currentProgress_; }

private:
    void FitPicture();
    /// While the bar fills, every sprite and letter is rasterised a few at a time, so no panel waits on them later.
    void WarmUpPictures();
    /// Likewise, the templates of panels and rows are expanded a few at a time, which their first opening would do.
    Routine PrepareTemplates();
    void Begin();
    void MoveBar();
    Routine CountDots();

    float currentProgress_ = 0;
    float changeProgressSpeed_ = 0;
};
