#pragma once

/// TODO(unbuilt): the rules of the red dots.
class RedPointManager {
public:
    static void InspectManager() {}
    static void InspectMap() {}
    static void InspectMission() {}
};
