#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/SceneObject.h"

/// The thing in the chapter's scene that a step's row names.
struct GuideTarget {
    /// Where a followed vehicle has shown what it does, and for how long it must be there.
    struct Stop {
        Vec3 position;
        float seconds;
    };

    /// From a text such as "Machine_2" or "Supermarket". The object is empty when the scene has no such thing.
    static GuideTarget Find(std::string_view text);

    Ref<SceneObject> object;
    /// The camera follows a vehicle; anything else is there to be tapped.
    bool isVehicle = false;
    /// Without one, the vehicle is followed until something else moves the guide on.
    std::optional<Stop> stop = {};
};
