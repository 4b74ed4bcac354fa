#pragma once

#include <string>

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

private:
    void AddHint(std::string text);
    void PopFinish(const Ref<SceneObject>& hint);

    int hintCount_ = 0;
};
