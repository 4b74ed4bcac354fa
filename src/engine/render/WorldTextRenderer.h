#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Batch.h"
#include "engine/render/Gl.h"
#include "engine/ui/UiAtlas.h"

struct Frame;
class WorldText;

/// Draws every `WorldText` from an atlas of glyphs, at about the size they have on screen.
class WorldTextRenderer {
public:
    WorldTextRenderer();

    void Gather(const Frame& frame);
    /// The glyphs in view, a batch for each page of the atlas.
    const std::vector<Batch>& Batches() const { return batches_; }
    /// Draws what was gathered. Expects premultiplied blending.
    void Draw(const Frame& frame, const GlStream& stream);

private:
    void Add(WorldText& text, const Frame& frame);

    GlProgram program_;
    UiAtlas atlas_;
    std::deque<GlTexture> pages_;
    std::vector<Batch> batches_;
    /// Where the floating texts gathered so far show, in pixels from the screen's top left.
    std::vector<Rect> taken_;
};
