/*
 * Shows, hides and ends one panel, leaning on its UIManager for the mask, the press guard and the
 * close effect. What it gathers while open, such as listeners, routines and mask holds, is let go
 * in TearDown. Once the state is Closed, the methods that would gather more do nothing, since no
 * later release could be counted on.
 */
#include "framework/ui/UIObject.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIManager.h"

inline namespace CFramework {

void UIObject::SetCurrentSortLayer(int order) {
    currentSortLayer_ = order;
    if (const auto canvas = m_go ? m_go->GetComponent<Canvas>() : nullptr) canvas->SetSortingOrder(order);
}

void UIObject::Hide() {
    m_go->SetActive(false);
    manager_->mask_.FollowHolder();
}

void UIObject::Show() {
    // Read before SetActive, or a panel coming back would seem to have been up all along and go
    // unguarded.
    const bool appears = !IsShown();
    m_go->SetActive(true);
    manager_->mask_.FollowHolder();
    // However it comes back, whether the manager brings it or it shows itself again, a tap meant for what lay there
    // must not answer it.
    if (appears) manager_->GuardAgainstStrayPresses(*this);
}

void UIObject::Close() {
    onDestroy();
    TearDown();
}

void UIObject::CloseSelf() { manager_->CloseWithEffect(SharedFrom(this), false); }

void UIObject::IgnorePresses(float seconds) {
    if (state_ == State::Closed || !m_go) return;
    // A repeated call keeps the sheet but restarts its countdown, so the latest wait counts.
    pressGuardLift_.Stop();
    if (!pressGuard_) {
        // A clear sheet over the whole panel: the last child lies above the rest.
        pressGuard_ = SceneObject::Create("PressGuard", m_go);
        pressGuard_->SetLayer(Layer::UI);
        RectTransform::Of(*pressGuard_).FillParent();
        pressGuard_->AddComponent<Image>()->SetColor(Color::Clear());
    }
    pressGuardLift_ = StartRoutine(LiftPressGuard(seconds));
}

Routine UIObject::LiftPressGuard(float seconds) {
    while (Input::PointerHeld()) co_await NextFrame();
    // Counted from the lift: a finger held for 2 s with a wait of 0.4 s blocks presses for about
    // 2.4 s.
    co_await RealSeconds(seconds);
    std::exchange(pressGuard_, nullptr)->Destroy();
}

void UIObject::Listen(Events event, Subscriptions::Listener listener) {
    if (state_ != State::Closed) subscriptions_.Listen(event, std::move(listener));
}

void UIObject::EveryFrame(Action action) {
    if (state_ != State::Closed) subscriptions_.EveryFrame(std::move(action));
}

void UIObject::HoldMask() {
    if (state_ != State::Closed && !manager_->mask_.IsHeldBy(*this)) manager_->AddMask(this);
}

void UIObject::CloseOn(const Ref<Button>& button) { button->onClick.Set(Bind(this, &UIObject::CloseSelf)); }

// UIManager::CloseUI calls this again after Close, so each step must bear a repeat. The mask is
// released in a loop because one release drops a single hold.
void UIObject::TearDown() {
    subscriptions_.Release();
    Routine::StopAll(this);
    while (manager_->mask_.IsHeldBy(*this)) manager_->CloseMask(this);
    if (!m_go) return;
    m_go->SetActive(false);
    m_go->Destroy();
}

}  // namespace CFramework
