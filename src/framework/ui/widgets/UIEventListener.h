#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiEvents.h"

inline namespace CFramework {

/// Hands the pointer events of its object to callbacks, each with that object.
class UIEventListener final : public Component, public PointerHandler {
public:
    Callback<const Ref<SceneObject>&> onClick, onDown, onEnter, onExit, onUp;

    /// The object's listener, added when it has none.
    static Ref<UIEventListener> Get(const Ref<SceneObject>& go) { return go->GetOrAddComponent<UIEventListener>(); }

    void OnPointerClick(const PointerEvent&) override { onClick(OwnerRef()); }
    void OnPointerDown(const PointerEvent&) override { onDown(OwnerRef()); }
    void OnPointerEnter(const PointerEvent&) override { onEnter(OwnerRef()); }
    void OnPointerExit(const PointerEvent&) override { onExit(OwnerRef()); }
    void OnPointerUp(const PointerEvent&) override { onUp(OwnerRef()); }
};

/// The same with callbacks that take nothing.
class UGUIEventTriggerCom : public Component, public PointerHandler {
public:
    Action onPointerDown, onPointerClick, onPointerEnter, onPointerExit, onPointerUp;

    void OnPointerClick(const PointerEvent&) override { onPointerClick(); }
    void OnPointerDown(const PointerEvent&) override { onPointerDown(); }
    void OnPointerEnter(const PointerEvent&) override { onPointerEnter(); }
    void OnPointerExit(const PointerEvent&) override { onPointerExit(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp(); }
};

}  // namespace CFramework
