#pragma once

#include "framework/ui/Panel.h"

class NoadPanelCom final : public ViewCom {
public:
    Widget<SurpButton> CancelBtn{this, "Bg/CancelBtn"};
    Widget<SurpButton> LearnMore{this, "Bg/LearnMore"};
    Widget<SurpButton> CloseBtn{this, "Bg/CloseBtn"};
};

/// Mentions the no-ads pass in front of a rewarded advert.
class NoadPanel final : public UIPanel<NoadPanelCom> {
public:
    /// False from the moment it has been shown until an advert has had its outcome.
    static inline bool CanShow = true;

    /// `cb` goes on to the advert. It is dropped when the player turns to the pass instead.
    static void ShowView(Action cb);

    NoadPanel() { uiLayer = eUILayer::Pop; }
    void Init() override;

private:
    void RefreshLearnMore();
    void CancelCB();
    void MoreCB();

    Action callback_;
};
