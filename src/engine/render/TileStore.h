#pragma once

#include <optional>

#include "engine/render/Gl.h"
#include "engine/render/TileGrid.h"

/// The finished pixels of a `TileGrid`'s tiles, kept from frame to frame.
class TileStore {
public:
    TileStore();

    /// Resolves those tiles of `drawn`, which shows the whole grid, into their slots.
    void Keep(const TileGrid& grid, std::span<const TileGrid::Run> runs, const GlSceneTarget& drawn,
              const GlStream& stream);
    /// Puts the picture together. Leaves `target` bound.
    void CopyInto(const TileGrid& grid, const GlTarget& target, const GlStream& stream);

private:
    /// `to` is in fractions of the target.
    void AddQuad(const Rect& to, const Rect& from);

    GlProgram resolve_;
    GlProgram copy_;
    std::optional<GlTarget> slots_;
    Batch quads_;
};
