#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/ui/Subscriptions.h"

inline namespace CFramework {

/// The base of a view binding, and of any component that finds its widgets by path. Each widget is one line:
///
///     Widget<SurpButton> CloseBtn{this, "Root/Bg/CloseBtn"};
///
/// When the template lists the component, a wrong path stops the build.
class ViewCom : public Component {
protected:
    class WidgetPath {
    public:
        WidgetPath(ViewCom* view, std::string_view path) : path_(path) { view->widgets_.push_back(this); }
        WidgetPath(const WidgetPath&) = delete;
        virtual void Resolve(const SceneObject& root) = 0;

    protected:
        ~WidgetPath() = default;
        std::string_view path_;
    };

    /// A Ref to the object at a path below the view's own, or to its component `T`. "" is the view's own object.
    template <class T = SceneObject>
    class Widget final : public Ref<T>, public WidgetPath {
    public:
        Widget(ViewCom* view, const char* path) : WidgetPath(view, path) {}

    private:
        void Resolve(const SceneObject& root) override { static_cast<Ref<T>&>(*this) = root.Find<T>(path_); }
    };

    /// Lasts until the component is destroyed.
    void Listen(Events event, Subscriptions::Listener listener) { subscriptions_.Listen(event, std::move(listener)); }

public:
    /// Finds the widgets ahead of the first activation, for a view that is filled while it is hidden.
    void ResolveWidgets();

private:
    /// Takes the place of OnCreate; the widgets have been found.
    virtual void OnBound() {}
    /// Takes the place of OnDestroy.
    virtual void OnReleased() {}

    void OnLoaded() final { ResolveWidgets(); }
    void OnCreate() final;
    void OnDestroy() final;

    std::vector<WidgetPath*> widgets_;
    Subscriptions subscriptions_;
};

/// The object's view, added when its template does not list it, and with its widgets found.
template <class View>
Ref<View> BindViewTo(SceneObject& object) {
    Ref<View> view = object.GetOrAddComponent<View>();
    if constexpr (std::derived_from<View, ViewCom>) view->ResolveWidgets();
    return view;
}

/// Shows or hides the object that carries a widget.
inline void SetShown(const Ref<Component>& widget, bool shown) { widget->Owner().SetActive(shown); }
inline void SetShown(const Ref<SceneObject>& object, bool shown) { object->SetActive(shown); }

}  // namespace CFramework
