#pragma once

#include <limits>

#include "framework/ui/IUIManager.h"
#include "framework/ui/SharedMask.h"

inline namespace CFramework {

class IAssetManager;
class ICacheManager;

/// The panel service: it builds the UI root, which outlives every scene, and stacks the panels under it.
class UIManager final : public IUIManager {
public:
    /// The length of every panel effect.
    static constexpr float ANIM_SEC = 0.3f;
    /// How long a panel that opens under a finger, just after a tap or just after another panel went, ignores presses
    /// once the finger is lifted. A second quick tap follows the first within about a quarter of a second; reading a
    /// new pop-up and aiming at it takes longer than this.
    static constexpr float kStrayPressSeconds = 0.4f;

    UIManager(IAssetManager& assetMgr, ICacheManager& cacheMgr) : assetMgr_(assetMgr), cacheMgr_(cacheMgr) {}

    void Init() override;
    /// Once the root stands and the asset service, which the panels' templates come through, is ready.
    bool IsInited() const override;

    using IUIManager::Add;
    using IUIManager::Close;
    Ref<SceneObject> Add(const std::string& name, Layer layer = Layer::UI) override;
    void Close(PanelPtr ui, bool force = false, bool isESC = false) override;
    void ClearAll() override;

    void AddMask(UIObject* uiObj) override { mask_.Take(*uiObj, uiRoot_); }
    void CloseMask(UIObject* uiObj) override { mask_.Release(*uiObj); }

    const std::vector<PanelPtr>& OpenPanels() const override { return m_currentUI; }
    PanelPtr GetTopLayer() const override;
    Ref<SceneObject> GetUIRoot() const override { return uiRoot_; }
    Vec2 GetUIScale() const override;

private:
    friend class UIObject;

    PanelPtr AddPanel(const std::type_info& type, PanelPtr (*create)()) override;
    PanelPtr FindPanel(const std::type_info& type) const override;
    void CloseWithEffect(PanelPtr ui, bool force) override;

    void Open(const PanelPtr& ui);
    void AssignSortOrder(UIObject& ui);
    /// False when the panel has no close effect.
    bool BeginCloseEffect(const PanelPtr& ui, bool force);
    void CloseUI(const PanelPtr& ui, bool force);
    /// Works out from the stack which pop-ups show, after every open and close. They stack one card at a time, so that
    /// no ribbon or close button of one beneath peeks out beside the top one: those beneath wait hidden until it
    /// closes, and the dark sheet that one of them held lies under it. A full panel hides every pop-up opened before
    /// it; a hint over them is hidden only by that.
    void ArrangePopUps();
    /// For a panel that has just appeared: opened, or shown again, however that came about.
    void GuardAgainstStrayPresses(UIObject& ui);

    IAssetManager& assetMgr_;
    ICacheManager& cacheMgr_;
    Ref<SceneObject> uiRoot_;
    std::vector<PanelPtr> m_currentUI;
    SharedMask mask_;
    /// When a panel that takes presses last closed, in real seconds.
    double lastLeftAt_ = -std::numeric_limits<double>::infinity();
    /// Grows with every panel, so that a later one covers the earlier ones of its layer.
    int currentUILayer_ = 0;
};

}  // namespace CFramework
