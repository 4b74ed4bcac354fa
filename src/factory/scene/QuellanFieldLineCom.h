#pragma once

#include "engine/scene/Component.h"

/// A quarter of one crop line. It shrinks along its own x while the harvester cuts into it.
class QuellanFieldLineCom final : public Component {
public:
    /// Only a ready piece can be cut.
    void SetReady(bool ready);
    /// Back to full length, not ready, and rising slowly out of the ground.
    void RestartGrow();
    void SetPercent(float percent) { Owner().SetLocalScale({percent, 1, 1}); }
    float GetPercent() const { return Owner().LocalScale().x; }

    Ref<SceneObject> lineMesh;

    QUELLAN_FIELDS(lineMesh);

private:
    void OnLoaded() override;
    void OnContact(SceneObject& body);

    Vec3 startPos_{0};
};
