#pragma once

#include <string_view>
#include <vector>

inline namespace CFramework {

enum class eUIEffect {
    TweenAlphaIn,
    TweenHorizontalIn,
    TweenVerticalIn,
    TweenScaleIn,
    TweenScaleVerticalIn_PunchScaleEnd,
    TweenAlphaOut,
    TweenHorizontalOut,
    TweenVecticalOut,
    TweenScaleOut,
    TweenVerticalOut_PunchStart,
};

struct UIConfigData {
    std::vector<eUIEffect> m_inEffects;
    std::vector<eUIEffect> m_outEffects;
    /// The main screen's menus slide away while the panel is open.
    bool m_needMainNodeAnim = false;
};

/// Which panels animate as they open and close.
namespace UIConfig {
/// By class name. Null for a panel that comes and goes at once.
const UIConfigData* GetUIConfig(std::string_view panel);
}  // namespace UIConfig

}  // namespace CFramework
