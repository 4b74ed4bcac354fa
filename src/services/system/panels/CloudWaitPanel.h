#pragma once

#include "engine/motion/TweenAnimation.h"
#include "framework/ui/Panel.h"

class CloudWaitPanelCom final : public ViewCom {
public:
    Widget<TweenAnimation> CloseTween{this, ""};
    Widget<TweenAnimation> OpenTween{this, "CloudRoot"};
};

/// Clouds that hide a change of scene. They part again on `CloseCloudWaitPanel`.
class CloudWaitPanel final : public UIPanel<CloudWaitPanelCom> {
public:
    /// `cb` runs once the screen is covered. It starts the change, and raises `CloseCloudWaitPanel` when that is done.
    static void JumpToScence(Action cb);

    CloudWaitPanel() { uiLayer = eUILayer::Loadinging; }
    void Init() override;
    void Close() override;

private:
    void Cover();
    void Uncover();
    void OnCovered();
    void PlayAll(std::string_view id);

    Action closeAction_;
};
