/*
 * Covers the screen with clouds, runs a given action behind them and parts them on request.
 * JumpToScence stores the action and starts the closing animations, whose end runs it. The
 * CloseCloudWaitPanel event starts the opening ones, whose end closes the panel; finishing the
 * action does not do so by itself.
 */
#include "services/system/panels/CloudWaitPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EvtDispatcher.h"

QUELLAN_COMPONENT(CloudWaitPanelCom);

namespace {

constexpr std::string_view kClose = "close";
constexpr std::string_view kOpen = "open";

/// A journey to another chapter: the clouds close, and what the journey does runs behind them.
void CoverForJourney(const Payload& journey) { CloudWaitPanel::JumpToScence(journey.Get<Action>(0)); }

// Registers the listener during static initialisation, so no panel has to exist first.
[[maybe_unused]] const bool kListens = (EvtDispatcher::AddListener(Events::CoverForJourney, CoverForJourney), true);

}  // namespace

void CloudWaitPanel::JumpToScence(Action cb) {
    const auto panel = Mgr::uiMgr->Add<CloudWaitPanel>();
    panel->closeAction_ = std::move(cb);
    panel->Cover();
}

void CloudWaitPanel::Init() {
    m_panel->CloseTween->onComplete.Add(Bind(this, &CloudWaitPanel::OnCovered));
    m_panel->OpenTween->onComplete.Add(Bind(this, &CloudWaitPanel::CloseSelf));
    Listen(Events::CloseCloudWaitPanel, Bind(this, &CloudWaitPanel::Uncover));
}

void CloudWaitPanel::Close() {
    // An action that has not run yet is dropped when the panel closes early.
    closeAction_ = nullptr;
    EvtDispatcher::Trigger(Events::LoadPanelRemove);
    UIPanel::Close();
}

void CloudWaitPanel::Cover() { PlayAll(kClose); }

void CloudWaitPanel::Uncover() { PlayAll(kOpen); }

void CloudWaitPanel::OnCovered() {
    // Backing out now would show the scene while it is being replaced.
    canBack = false;
    std::exchange(closeAction_, {})();
}

void CloudWaitPanel::PlayAll(std::string_view id) {
    for (const auto& animation : m_go->GetComponentsInChildren<TweenAnimation>()) {
        // The opposite animation is paused first, so that the two do not pull the same objects
        // both ways.
        animation->Pause(id == kOpen ? kClose : kOpen);
        animation->Restart(id);
    }
}
