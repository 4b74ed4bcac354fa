/*
 * Plays queued tutorial steps one after another and provides the mask, hole, hand and text they
 * draw with. ShowTutorial only queues; StartCurrent sets the list going, and Update then drives
 * the current step every frame until the last has ended and finishCb_ is called.
 */
#include "progression/panels/TutorialPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/panels/TutorialSteps.h"
#include "services/analytics/AnalyticsManager.h"

QUELLAN_COMPONENT(TutorialPanelCom);

namespace {

constexpr Vec2 kHoleSize{200, 200};
constexpr Vec2 kOffScreen{0, 100'000};
constexpr int kTopSortOrder = 100;

}  // namespace

void TutorialPanel::ShowTutorial(const std::vector<std::shared_ptr<BaseTutorial>>& steps, Action finishCb) {
    // Steps add up over several calls, but the callback is replaced, so only the last one given
    // runs.
    tutorials_.insert(tutorials_.end(), steps.begin(), steps.end());
    finishCb_ = std::move(finishCb);
}

void TutorialPanel::StartCurrent() {
    isPlaying_ = true;
    tutorials_.at(index_)->Start();
}

void TutorialPanel::Update() {
    if (!isPlaying_) return;
    // A copy of the pointer, so the step stays alive even if its own code makes the list grow.
    const auto step = tutorials_[index_];
    step->Update();
    if (!step->IsFinish()) return;
    step->Exit();
    // The old step has left before the next one starts; otherwise its Exit could wipe what the new
    // one drew.
    if (++index_ < tutorials_.size()) return StartCurrent();
    isPlaying_ = false;
    finishCb_();
}

void TutorialPanel::ShowInfoTxt(std::string text) {
    // Must come first, as ShowMask hides the talk container.
    ShowMask(true, false);
    SetShown(m_panel->TalkContainer, true);
    m_panel->InfoTxt->SetText(std::move(text));
}

void TutorialPanel::ShowMask(bool hidden, bool showHand) {
    SetShown(m_panel->TalkContainer, false);
    SetShown(m_panel->Mask, hidden);
    SetShown(m_panel->HandGo, showHand && !hidden);
    m_panel->Mask->SetHole(kOffScreen, kHoleSize);
}

void TutorialPanel::SetMaskHoleTo(Vec2 position, bool showHand) {
    ShowMask(true, false);
    MoveHoleTo(position);
    m_panel->Mask->RestartAnimation();
    // Set here because ShowMask shows the hand only on an uncovered screen.
    SetShown(m_panel->HandGo, showHand);
}

void TutorialPanel::MoveHoleTo(Vec2 position) {
    m_panel->HandGo->SetLocalPosition(Vec3(position, 0));
    m_panel->Mask->SetHole(position, kHoleSize);
}

void TutorialPanel::SetTopLayer() {
    m_go->SetAsLastSibling();
    // Raises the layer to at least 100 and never lowers it: 40 becomes 100, 130 stays.
    SetCurrentSortLayer(std::max(GetCurrentSortLayer(), kTopSortOrder));
}

void TutorialMgr::AddNewTutorial() {
    Mgr::analyMgr->TutorialStart();
    const auto panel = Mgr::uiMgr->Add<TutorialPanel>(false);
    std::vector<std::shared_ptr<BaseTutorial>> steps{std::make_shared<DoSomethingTutorial>(*panel, Action(), 0.0f)};
    for (const char* page : {"Tutorial1", "Tutorial2", "Tutorial3"}) {
        steps.push_back(std::make_shared<ShowInfoTutorial>(*panel, Localize(page)));
    }
    panel->ShowTutorial(steps, OnFinishNewTutorial);
    panel->StartCurrent();
}

void TutorialMgr::OnFinishNewTutorial() { Mgr::uiMgr->Close<TutorialPanel>(false); }
