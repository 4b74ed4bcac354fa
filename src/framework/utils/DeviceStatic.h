#pragma once

#include "engine/core/Math.h"

class SceneObject;

inline namespace CFramework {

/// Room for a screen's notch. No screen that the game runs on today needs any.
namespace DeviceStatic {

inline bool IsIOSShapedScreen() { return false; }
inline Vec3 GetUGUIIOSSHapedScreenPos(const SceneObject&) { return Vec3(0); }
inline void HandlerUGUIIOSShapedScreen(SceneObject&) {}

}  // namespace DeviceStatic
}  // namespace CFramework
