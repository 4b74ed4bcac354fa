#include "framework/ui/UIManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiSpace.h"
#include "framework/assets/CacheManager.h"
#include "framework/assets/IAssetManager.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/time/SupportBehavior.h"
#include "framework/ui/UIPanelTweenCtrl.h"
#include "framework/ui/layout/SafeArea.h"
#include "framework/ui/widgets/SurpButton.h"
#include "framework/ui/widgets/UIMultiClickButton.h"
#include "framework/utils/Extend.h"

inline namespace CFramework {

namespace {

constexpr int kOrdersPerLayer = 3000;
/// One for the panel and one for the mask under it.
constexpr int kOrdersPerPanel = 2;
/// From here the counter falls back, well before a long evening's panels would climb into the layer above.
/// A fixed order within a layer, such as the network notice's, stays above that layer's panels too.
constexpr int kRecountAt = 500;

/// The highest count that one of the panels was given. One with a fixed order may lie outside its layer.
int HighestCount(const std::vector<IUIManager::PanelPtr>& panels) {
    int highest = 0;
    for (const auto& ui : panels) {
        const int count = ui->GetCurrentSortLayer() - static_cast<int>(ui->uiLayer) * kOrdersPerLayer;
        if (count < kOrdersPerLayer) highest = std::max(highest, count);
    }
    return highest;
}

}  // namespace

void UIManager::Init() {
    uiRoot_ = Scene::FindByName("UIRoot");
    if (uiRoot_) return;
    const Ref<SceneObject> root = Template::Get("UI").Instantiate();
    root->KeepAcrossScenes();
    uiRoot_ = root->Find("UIRoot");
    uiRoot_->AddComponent<SafeArea>();
}

bool UIManager::IsInited() const { return assetMgr_.IsInited() && uiRoot_; }

Ref<SceneObject> UIManager::Add(const std::string& name, Layer layer) {
    const std::string asset = ToLower(name);
    const Template* source = cacheMgr_.GetResource(asset);
    if (!source) source = assetMgr_.LoadFromResource<Template>(eAssetType::UI, asset);
    if (!source) throw std::runtime_error("there is no template \"" + asset + "\" for " + name);

    const Ref<SceneObject> instance = source->Instantiate(uiRoot_, name);
    instance->Walk([layer](SceneObject& object) {
        if (object.GetLayer() == Layer::Default) object.SetLayer(layer);
        return true;
    });
    return instance;
}

UIManager::PanelPtr UIManager::AddPanel(const std::type_info& type, PanelPtr (*create)()) {
    // Listeners of that close may open the panel themselves, so look again afterwards.
    if (const PanelPtr dying = FindPanel(type); dying && !dying->IsOpen()) CloseUI(dying, true);
    if (const PanelPtr open = FindPanel(type)) {
        open->Show();
        ArrangePopUps();
        return open;
    }

    const PanelPtr ui = create();
    Open(ui);
    if (!ui->IsOpen()) return ui;
    GuardAgainstStrayPresses(*ui);
    if (const UIConfigData* config = UIConfig::GetUIConfig(ui->ClassName())) {
        UIPanelTweenCtrl::PushTweenInHandler(ui->m_go, config->m_inEffects, ANIM_SEC, config->m_needMainNodeAnim);
    }
    ArrangePopUps();
    return ui;
}

void UIManager::Open(const PanelPtr& ui) {
    ui->manager_ = this;
    ui->m_go = Add(ui->ClassName());
    ui->m_go->GetOrAddComponent<Canvas>();
    AssignSortOrder(*ui);
    m_currentUI.push_back(ui);
    try {
        ui->BindView();
        ui->Init();
    } catch (...) {
        // A half-made modal panel would block the screen for good.
        std::erase(m_currentUI, ui);
        ui->state_ = UIObject::State::Closed;
        ui->TearDown();
        throw;
    }
}

void UIManager::AssignSortOrder(UIObject& ui) {
    int order = ui.GetCurrentSortLayer();
    if (order == -1) {
        if (currentUILayer_ >= kRecountAt) currentUILayer_ = HighestCount(m_currentUI);
        currentUILayer_ += kOrdersPerPanel;
        order = static_cast<int>(ui.uiLayer) * kOrdersPerLayer + currentUILayer_;
    }
    ui.SetCurrentSortLayer(order);
}

UIManager::PanelPtr UIManager::FindPanel(const std::type_info& type) const {
    const auto found = std::ranges::find_if(m_currentUI, [&](const PanelPtr& ui) {
        const auto& panel = *ui;
        return typeid(panel) == type;
    });
    return found == m_currentUI.end() ? nullptr : *found;
}

void UIManager::CloseWithEffect(PanelPtr ui, bool force) {
    if (!ui->IsOpen()) return;
    if (!BeginCloseEffect(ui, force)) return CloseUI(ui, force);
    mask_.AnticipateClose(*ui, ANIM_SEC);
    // Or a second tap on "buy" would pay again while the panel leaves.
    for (const auto& button : ui->m_go->GetComponentsInChildren<Button>(true)) button->onClick.Clear();
    for (const auto& button : ui->m_go->GetComponentsInChildren<SurpButton>(true)) button->onClickDisModel = nullptr;
    for (const auto& button : ui->m_go->GetComponentsInChildren<UIMultiClickButton>(true)) button->SetActive(false);
}

void UIManager::Close(PanelPtr ui, bool force, bool isESC) {
    if (!ui || !ui->IsOpen()) return;
    if (!isESC || !BeginCloseEffect(ui, force)) CloseUI(ui, force);
}

bool UIManager::BeginCloseEffect(const PanelPtr& ui, bool force) {
    const UIConfigData* config = UIConfig::GetUIConfig(ui->ClassName());
    if (!config) return false;
    ui->state_ = UIObject::State::Closing;
    UIPanelTweenCtrl::PopTweenOutHandler(ui->m_go, config->m_outEffects, ANIM_SEC, config->m_needMainNodeAnim);
    SupportBehavior::AddCallbackAfter(ANIM_SEC, Closure(this, [this, ui, force] { CloseUI(ui, force); }));
    return true;
}

void UIManager::CloseUI(const PanelPtr& ui, bool force) {
    if (ui->state_ == UIObject::State::Closed) return;
    // Before its Close, which may open the next panel of a chain.
    if (!ui->isOverlay) lastLeftAt_ = Clock::RealTime();
    if (ui->isSystemUI && !force) {
        ui->state_ = UIObject::State::Open;
        ui->Hide();
    } else {
        ui->state_ = UIObject::State::Closed;
        std::erase(m_currentUI, ui);
        Guarded([&] { ui->Close(); });
        // Again, for a Close that failed or left out the base's.
        ui->TearDown();
    }
    ArrangePopUps();
    EvtDispatcher::Trigger(Events::CloseUIPanel, {ui->ClassName()});
}

void UIManager::ClearAll() {
    for (const PanelPtr& ui : std::vector(m_currentUI.rbegin(), m_currentUI.rend())) CloseUI(ui, false);
}

void UIManager::ArrangePopUps() {
    // Later in the stack is above, whatever the layer's order: a full panel hides every pop-up opened before it.
    const auto coveredByPanel = [&](const PanelPtr& ui) {
        return std::any_of(std::ranges::find(m_currentUI, ui), m_currentUI.end(),
                           [](const PanelPtr& above) { return above->uiLayer == eUILayer::UI && above->IsShown(); });
    };
    const auto isCard = [](const PanelPtr& ui) {
        return ui->uiLayer == eUILayer::Pop && !ui->isOverlay && ui->IsOpen();
    };
    PanelPtr top;
    for (const PanelPtr& ui : m_currentUI) {
        if (isCard(ui) && (!top || ui->GetCurrentSortLayer() > top->GetCurrentSortLayer())) top = ui;
    }
    // The top card lies over the dark sheet that one beneath it held, before that one hides and takes it along.
    if (top && !coveredByPanel(top) && std::ranges::any_of(m_currentUI, [&](const PanelPtr& ui) {
            return ui != top && isCard(ui) && mask_.IsHeldBy(*ui) && !coveredByPanel(ui);
        })) {
        top->HoldMask();
    }
    for (const PanelPtr& ui : std::vector(m_currentUI)) {
        if (ui->uiLayer != eUILayer::Pop) continue;
        if (coveredByPanel(ui)) {
            if (ui->IsShown()) ui->Hide();
        } else if (ui->IsOpen() && (ui == top || ui->isOverlay) != ui->IsShown()) {
            // One on its way out keeps its look for its close effect.
            ui->IsShown() ? ui->Hide() : ui->Show();
        }
    }
}

void UIManager::GuardAgainstStrayPresses(UIObject& ui) {
    // The top bar and hints take no answer, and the loading picture none of the player's.
    if (ui.uiLayer == eUILayer::Top || ui.uiLayer == eUILayer::Loadinging || ui.isOverlay || !ui.IsOpen()) return;
    const bool held = Input::PointerHeld();
    // A tap, or a panel that went, whether at a tap or when its time was up: the finger may be on its way to what lay
    // there. The next card of a chain comes only once the last has played its close.
    const double since = Clock::RealTime() - std::max(Input::PointerLiftedAt(), lastLeftAt_);
    if (!held && since >= kStrayPressSeconds) return;
    // A hold that brought it up, such as an upgrade that has run out of money, ends here.
    if (held) UiEvents::LetGo();
    ui.IgnorePresses(kStrayPressSeconds);
}

UIManager::PanelPtr UIManager::GetTopLayer() const {
    PanelPtr top;
    for (const PanelPtr& ui : m_currentUI) {
        if (!ui->IsShown() || ui->uiLayer == eUILayer::Top || ui->isOverlay) continue;
        if (!top || ui->GetCurrentSortLayer() > top->GetCurrentSortLayer()) top = ui;
    }
    return top;
}

Vec2 UIManager::GetUIScale() const { return Vec2(1 / UiSpace::PixelsPerUnit()); }

}  // namespace CFramework
