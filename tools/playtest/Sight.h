#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

class WorldText;

/// What a player can see on the screen right now.
namespace Sight {

/// The names of the shown panels, top last.
std::vector<std::string> Panels();
bool IsOpen(std::string_view panel);
/// The highest panel that the player has to deal with: not the top bar or a passing hint.
std::string TopPanel();
/// Whether a press there would go nowhere, as on a panel that has just opened under the finger.
bool IgnoresPressAt(Vec2 point);

/// The active objects at a script's path. Its first step is looked for anywhere, and in any step
/// "*" matches a run of characters, "**" any number of steps, and "#2" the third active child.
std::vector<Ref<SceneObject>> FindAll(std::string_view path);
/// The first of them, or an empty handle.
Ref<SceneObject> Find(std::string_view path);
/// A path that finds this object again.
std::string PathOf(const SceneObject& object);

bool IsWidget(const SceneObject& object);
/// A text that floats in the scene; whether it is visible, and whole, is read from the last drawn frame.
const WorldText* FloatingText(const SceneObject& object);
/// On the screen, and neither transparent nor scrolled away.
bool IsVisible(const SceneObject& object);
/// False for a disabled control.
bool IsEnabled(const SceneObject& object);
/// The labels on and below the object, joined with spaces.
std::string TextOf(const SceneObject& object);

/// The middle of the object in screen space, wherever that is.
Vec2 Middle(const SceneObject& object);
/// A place where a press reaches the object, or nothing when it is hidden or covered.
std::optional<Vec2> PressPoint(const SceneObject& object);
/// What lies over some of a visible label: a widget that takes presses and neither carries the label nor is carried
/// by it, such as a banner or a bar. Empty when nothing does, or when the object shows no label.
Ref<SceneObject> CoverOf(const SceneObject& object);
/// Visible, and neither the screen's edges nor a mask cut any of it off.
bool IsWhole(const SceneObject& object);

/// Every visible label and control, in the order of the hierarchy.
std::vector<Ref<SceneObject>> Widgets();

}  // namespace Sight
