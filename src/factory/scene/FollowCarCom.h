#pragma once

#include "engine/scene/Component.h"

/// Trails another object at a fixed distance, like a trailer.
class FollowCarCom final : public Component {
public:
    Ref<SceneObject> targetTrans;
    float distance = 1;

    QUELLAN_FIELDS(targetTrans, distance);

private:
    void OnUpdate() override;
};
