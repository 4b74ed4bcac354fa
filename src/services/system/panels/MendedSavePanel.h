#pragma once

#include "framework/ui/Panel.h"
#include "platform/StartOutcome.h"

class MendedSavePanelCom final : public ViewCom {
public:
    Widget<Button> Shade{this, "Shade"};
    Widget<Text> Notice{this, "Bg/Text"};
};

/// Tells the player, once the loading picture has gone, what the start did to a damaged save. It lies over whatever
/// greets a launch, the guide and the earnings while away among them, which wait beneath it until it has had its time
/// or the player taps it away.
class MendedSavePanel final : public UIPanel<MendedSavePanelCom> {
public:
    MendedSavePanel() { uiLayer = eUILayer::Waiting; }

    /// Nothing, when the start lost nothing and the cloud's copy was not asked for in vain; what the game on this
    /// device lost is told before what became of the cloud's copy.
    static void Show(const platform::StartOutcome& outcome);
    /// The localisation key of what the player is told of the loss, if anything.
    static const char* NoticeOf(const platform::StartOutcome& outcome);
    using UIPanel::Show;

private:
    Routine Stay(float seconds);
};
