#pragma once

#include "framework/ui/Panel.h"

class TipPanelCom final : public ViewCom {
public:
    /// The hidden original of every tip.
    Widget<> Root{this, "Root"};
};

/// A line of text that slides in from above, stays a while and slides out. The panel closes with its last tip.
class TipPanel final : public UIPanel<TipPanelCom> {
public:
    /// `time` is in game seconds.
    static void Show(std::string info, float time = 3);
    using UIPanel::Show;

private:
    Routine Float(std::string info, float time);

    int liveTips_ = 0;
};
