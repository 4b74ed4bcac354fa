#pragma once

#include <vector>

#include "engine/scene/Component.h"

inline namespace CFramework {

/// Beside a Text: sets it in a larger font and scales it back down, so that it and its children look the same.
class HDFontCom final : public Component {
public:
    /// Takes the present look as the true one. A child keeps its first record.
    void Record();
    /// Throws when a child has not been recorded.
    void MakeHD(float plus);
    void OnReset() { Enlarge(1); }

private:
    struct ChildPose {
        Ref<SceneObject> child;
        Vec3 scale;
        Vec3 position;
    };

    bool IsRecorded(const Ref<SceneObject>& child) const;
    void Enlarge(float plus);

    float originSize_ = 0;
    Vec3 scale_{1};
    Vec2 size_{1};
    std::vector<ChildPose> children_;
};

}  // namespace CFramework
