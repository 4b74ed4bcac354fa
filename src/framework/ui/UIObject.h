#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/ViewCom.h"

class Button;

inline namespace CFramework {

class UIManager;

/// Panels of a later layer cover those of an earlier one.
QUELLAN_ENUM(eUILayer, UI, Top, Pop, Guide, Waiting, Loadinging);

/// The base of every panel: the logic behind one instance of the template named after its class, in lower case.
/// `Mgr::uiMgr` opens and closes it. Most panels derive from UIPanel, which also holds their view.
class UIObject : public Object {
public:
    Ref<SceneObject> m_go;
    /// An ordinary close only hides it.
    bool isSystemUI = false;
    Action onDestroy;
    /// Set it in the constructor.
    eUILayer uiLayer = eUILayer::UI;
    /// Whether the back key may close it.
    bool canBack = true;
    /// Whether it only lies over the others, as a hint does, taking neither presses nor the back key: the panel under
    /// it stays the top one.
    bool isOverlay = false;
    /// Whether it is the screen that play happens on, under every menu: rules that wait for the player to be free
    /// ask for it by this, knowing no panel.
    bool isHud = false;

    /// The sorting order of its canvas. A panel that overrides this with a constant keeps that order.
    virtual int GetCurrentSortLayer() const { return currentSortLayer_; }
    void SetCurrentSortLayer(int order);

    /// Once, when the template stands. Adding an open panel again only shows it.
    virtual void Init() {}
    virtual void Hide();
    virtual void Show();
    /// Called by the manager, which has already taken the panel off its list. To close a panel, see CloseSelf.
    virtual void Close();

    /// False from the moment it is asked to close.
    bool IsOpen() const { return state_ == State::Open; }
    bool IsShown() const { return m_go && m_go->IsActiveSelf(); }

    /// Closes it, with its effect when it has one.
    void CloseSelf();

    /// Lets every press on it go nowhere until the finger has been lifted and `seconds` more have passed, so that a
    /// tap meant for what was there before cannot answer it unread.
    void IgnorePresses(float seconds);
    bool IgnoresPresses() const { return static_cast<bool>(pressGuard_); }
    /// The clear sheet that takes those presses, while it lies there.
    const Ref<SceneObject>& PressGuard() const { return pressGuard_; }

protected:
    // Closing takes back whatever these five start. Asking again for the same method changes nothing.
    void Listen(Events event, Subscriptions::Listener listener);
    void EveryFrame(Action action);
    /// Dims and blocks everything under the panel.
    void HoldMask();
    void CloseOn(const Ref<Button>& button);
    RoutineHandle StartRoutine(Routine routine) { return Routine::Start(std::move(routine), this); }

private:
    friend class UIManager;

    enum class State { Open, Closing, Closed };

    virtual void BindView() {}
    void TearDown();
    Routine LiftPressGuard(float seconds);

    UIManager* manager_ = nullptr;
    State state_ = State::Open;
    int currentSortLayer_ = -1;
    Subscriptions subscriptions_;
    Ref<SceneObject> pressGuard_;
    RoutineHandle pressGuardLift_;
};

/// A panel with its view binding, which is ready before `Init`.
template <class View>
class UIPanel : public UIObject {
public:
    Ref<View> m_panel;

private:
    void BindView() final { m_panel = BindViewTo<View>(*m_go); }
};

}  // namespace CFramework
