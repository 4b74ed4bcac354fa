#pragma once

#include <string>
#include <vector>

#include "framework/ui/Panel.h"

class PromptPopPanelCom final : public ViewCom {
public:
    /// The hidden original of every hint.
    Widget<> Tip{this, "mask"};
};

/// The short hint that rises and fades: "not enough", "not yet", "done". Several may be up at once.
class PromptPopPanel final : public UIPanel<PromptPopPanelCom> {
public:
    PromptPopPanel() { uiLayer = eUILayer::Pop; }

    static void ShowStr(std::string text);

    void Init() override;

private:
    void AddHint(std::string text);
    void MakeRoom();
    void PopFinish(const Ref<SceneObject>& hint);

    /// The hints on screen, oldest first.
    std::vector<Ref<SceneObject>> shown_;
};
