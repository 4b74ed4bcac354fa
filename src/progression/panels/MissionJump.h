#pragma once

class MissionModel;

/// Opens the screen on which the mission can be advanced. False when there is none, or none yet; the player is then
/// told why, where there is something to tell.
bool JumpToMission(const MissionModel& mission);
