#pragma once

class MainPanelCom;

/// The part of the tutorial that the main screen leads: from what the player has passed, it finds the lesson that
/// comes next and starts it.
namespace HudGuide {

/// Once the lessons allow, it also lets the pop-ups that greet the player begin.
void InspectGuide(const MainPanelCom& hud);

}  // namespace HudGuide
