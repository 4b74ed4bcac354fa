#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "framework/math/Radar.h"

/// Throws an object along a ballistic arc.
class RadarPathCom final : public Component {
public:
    void PlayPath(const Ref<SceneObject>& object, float seconds, Action callback);
    /// Changes the gravity of the present flight.
    void SetG(float g);
    /// Ends the flight where it is.
    void EndCallback();

    Ref<SceneObject> startPos, endPos;
    /// The ends of the arc where there is no scene point.
    Vec3 startPosition{0}, endPosition{0};

    QUELLAN_FIELDS(startPos, endPos, startPosition, endPosition);

private:
    void OnUpdate() override;

    Ref<SceneObject> targetGo_;
    std::optional<Radar> radar_;
    Action endCb_;
    double startSec_ = 0;
    float sec_ = 0;
};
