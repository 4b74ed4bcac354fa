#pragma once

#include <string>

class ManagerModel;

/// The rules of the red dots. Each recomputes one group from the player's state, once the tutorial has introduced it.
/// Nothing runs on a timer: the screens that show a group, and the balances that it depends on, ask.
class RedPointManager {
public:
    /// All but the missions.
    static void InspectAll();
    static void InspectMachineVechicles();
    static void InspectManager();
    static void InspectShop();
    static void InspectMap();
    static void InspectMission();

    /// The dot of a manager's card.
    static std::string ManagerPath(const ManagerModel& manager);
};
