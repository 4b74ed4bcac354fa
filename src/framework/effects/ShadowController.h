#pragma once

#include "engine/scene/Component.h"

inline namespace CFramework {

/// Has the models on and below its object cast shadows while it has a light, also after `OnMeshChange` has swapped
/// them. The renderer draws those shadows from the scene's sun.
class ShadowController final : public Component {
public:
    Ref<SceneObject> m_Light;
    QUELLAN_FIELDS(m_Light);

private:
    void OnCreate() override;
    void Apply();
};

}  // namespace CFramework
