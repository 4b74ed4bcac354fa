#pragma once

#include "factory/scene/ManagerFigure.h"

/// A hired manager, standing at their post.
class QuellanManagerCom final : public ManagerFigure {
public:
    /// Shows the look that is named after the manager.
    void Init(const std::string& meshName);

    std::vector<Ref<SceneObject>> meshes;

    QUELLAN_DERIVED_FIELDS(ManagerFigure, meshes);
};
