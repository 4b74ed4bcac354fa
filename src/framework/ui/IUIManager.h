#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/IMgr.h"
#include "framework/ui/UIObject.h"

inline namespace CFramework {

/// Opens, finds and closes panels by their class: `Mgr::uiMgr`.
class IUIManager : public IMgr {
public:
    using PanelPtr = std::shared_ptr<UIObject>;

    /// Opens the panel, or shows it again when it is open. Throws when it has no template.
    template <class T>
    std::shared_ptr<T> Add(bool /*playSound*/ = true) {
        return std::static_pointer_cast<T>(AddPanel(typeid(T), []() -> PanelPtr { return std::make_shared<T>(); }));
    }

    /// Null unless it is open, be it hidden or playing its close effect.
    template <class T>
    std::shared_ptr<T> Get() const {
        return std::static_pointer_cast<T>(FindPanel(typeid(T)));
    }

    /// Closes it, with its effect when it has one. `force` closes even a system panel.
    template <class T>
    void Close(bool /*playSound*/ = true, bool force = false) {
        if (const PanelPtr panel = FindPanel(typeid(T))) CloseWithEffect(panel, force);
    }

    template <class T>
    bool IsTop() const {
        const PanelPtr top = GetTopLayer();
        if (!top) return false;
        const auto& shown = *top;
        return typeid(shown) == typeid(T);
    }

    /// Whether the panel in front is the HUD (`UIObject::isHud`).
    bool IsHudTop() const {
        const PanelPtr top = GetTopLayer();
        return top && top->isHud;
    }
    /// Whether any panel of the layer is open, be it hidden or playing its close effect.
    bool IsAnyOpen(eUILayer layer) const {
        return std::ranges::any_of(OpenPanels(), [layer](const PanelPtr& panel) { return panel->uiLayer == layer; });
    }
    /// Closes at once, except for the back key (`isESC`), which plays the effect first.
    virtual void Close(PanelPtr ui, bool force = false, bool isESC = false) = 0;
    virtual void ClearAll() = 0;

    /// Instantiates a template, found by `name` in lower case, under the UI root.
    virtual Ref<SceneObject> Add(const std::string& name, Layer layer = Layer::UI) = 0;

    virtual void AddMask(UIObject* uiObj) = 0;
    virtual void CloseMask(UIObject* uiObj) = 0;

    /// Oldest first.
    virtual const std::vector<PanelPtr>& OpenPanels() const = 0;
    /// The shown panel that covers the others, not counting the top bar; null when there is none.
    virtual PanelPtr GetTopLayer() const = 0;
    virtual Ref<SceneObject> GetUIRoot() const = 0;
    /// UI units to one screen pixel.
    virtual Vec2 GetUIScale() const = 0;

private:
    virtual PanelPtr AddPanel(const std::type_info& type, PanelPtr (*create)()) = 0;
    virtual PanelPtr FindPanel(const std::type_info& type) const = 0;
    virtual void CloseWithEffect(PanelPtr ui, bool force) = 0;
};

}  // namespace CFramework
