#pragma once

#include <memory>

#include "engine/render/Registry.h"
#include "engine/render/shape/Paint.h"
#include "engine/render/shape/ShapeField.h"
#include "engine/scene/Component.h"

class BakedModel;
struct Frame;

/// Shows a shape made of primitives at its object (docs/models.md). Until a frame is drawn it does nothing.
class Model final : public Component, public Registry<Model> {
public:
    const Shape* parts = nullptr;
    /// Replaces named colours of the shape, for this model alone.
    PaintSet paint;
    /// Multiplies every colour; an alpha below 1 makes the model see-through.
    Color tint;
    bool castsShadow = true;
    QUELLAN_FIELDS(parts, paint, tint, castsShadow);

    Model();
    ~Model() override;

    /// Repaints with an entry under `materials`, or with replacements ("shirt=sky"). Throws on an unknown name.
    void SetMaterial(std::string_view material) { paint.Add(material); }
    /// Slides the stripes and checks of the shape, in periods.
    void SetTextureOffset(Vec2 offset) { textureOffset_ = offset; }
    Vec2 TextureOffset() const { return textureOffset_; }

    void Gather(Frame& frame);

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    Vec2 textureOffset_{0};
    std::unique_ptr<BakedModel> baked_;
};
