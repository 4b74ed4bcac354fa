#pragma once

#include <optional>

#include "engine/render/Frame.h"
#include "engine/render/Gl.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/TileStore.h"
#include "engine/render/WorldTextRenderer.h"

class Camera;

/// Draws what a camera sees in a handful of calls. It is made for a software rasteriser, where each triangle
/// counts: what is off screen or faces away is dropped beforehand, and pixels only look up their shadow. With no
/// GPU it also keeps its last picture, and redraws only the tiles in which something has changed.
class SceneRenderer {
public:
    SceneRenderer();

    /// Leaves `target` bound, with depth testing off.
    void Draw(const Camera& camera, const GlTarget& target);

private:
    void Aim(const Camera& camera, const Daylight& light, glm::ivec2 pixels);
    void Gather();
    std::span<const TileGrid::Run> TrimToStaleTiles(const Daylight& light);
    void DrawGathered(Color background, const Daylight& light);
    void DrawSurfaces(const GlProgram& program, const Batch& batch, const Daylight& light) const;

    GlProgram plain_;
    GlProgram patterned_;
    GlProgram clear_;
    GlStream stream_;
    ShadowMap shadowMap_;
    WorldTextRenderer texts_;
    std::optional<GlSceneTarget> picture_;
    const bool sparesTriangles_ = IsSoftwareGl();
    TileGrid tiles_;
    /// Empty where every frame is drawn whole.
    std::optional<TileStore> kept_;
    Frame frame_;
};
