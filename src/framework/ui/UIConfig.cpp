/*
 * Looks a panel's class name up in two fixed lists and hands back one of two shared effect sets. A
 * name in neither gives null, on which UIManager opens and closes the panel without an effect.
 */
#include "framework/ui/UIConfig.h"

#include <algorithm>

inline namespace CFramework {

namespace {

constexpr std::string_view kFullScreenPanels[] = {
    "MachineVechiclesPanel",
    "ManagerPanel",
    "OrderPanel",
    "ShopPanel",
    "WorkItemPanel",
    "StatisticsPanel",
    "MapPanel",
    "WorkerPanel",
    "WorkShopPanel",
    "MissionPanel",
    "ConstructionBuildPanel",
    "ConstructionPanel",
    "DiamondCollectionPanel",
};

constexpr std::string_view kPopUps[] = {
    "RecommendedPanel",      "VIPPanel",
    "HelicopterPanel",       "MoneyPanel",
    "AcceleratePanel",       "DoubleProfitPanel",
    "SettingPanel",          "MachineBuildPanel",
    "SupermarketBuildPanel", "WorkShopBuildPanel",
    "LoginActivityPanel",    "VipNoAdPanel",
    "DetailsPanel",          "ChestProbabilityPanel",
    "ChristmasAreaPanel",
};

}  // namespace

// The match is exact, case included: "ShopPanel" gets fullUiAnim, "shopPanel" null. The
// full-screen list comes first and would win for a name in both.
const UIConfigData* UIConfig::GetUIConfig(std::string_view panel) {
    using enum eUIEffect;
    // Static, so the returned pointer outlives the call and callers have nothing to free.
    static const UIConfigData fullUiAnim{{TweenScaleIn, TweenAlphaIn}, {TweenAlphaOut}, true};
    static const UIConfigData popUiAnim{{TweenScaleVerticalIn_PunchScaleEnd}, {TweenVerticalOut_PunchStart}, false};
    if (std::ranges::count(kFullScreenPanels, panel) > 0) return &fullUiAnim;
    if (std::ranges::count(kPopUps, panel) > 0) return &popUiAnim;
    return nullptr;
}

}  // namespace CFramework
