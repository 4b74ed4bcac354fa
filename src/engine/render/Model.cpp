/*
 * Hands each enabled model's baked shape to the frame, under the model's own paint, tint and
 * matrix. `Gather` makes the `BakedModel` the first time the model or its shadow is in view, and
 * uses it again afterwards.
 */
#include "engine/render/Model.h"

#include "engine/render/BakedModel.h"
#include "engine/render/shape/Shape.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

QUELLAN_COMPONENT(Model);

namespace {

[[maybe_unused]] const bool kPartsShorthand = Template::AddShorthand("parts", {"Model"}, "parts");
[[maybe_unused]] const bool kPaintShorthand = Template::AddShorthand("paint", {"Model"}, "paint");

}  // namespace

Model::Model() = default;
Model::~Model() = default;

void Model::Gather(Frame& frame) {
    if (!parts || tint.a <= 0) return;
    const Mat4& matrix = Owner().WorldMatrix();
    const Extent extent = parts->MeshAt(frame.detail).extent.Moved(matrix);
    // A model just outside the picture may still throw its shadow into it.
    if (!frame.Sees(extent) && !frame.SeesShadowOf(extent)) return;
    if (!baked_) baked_ = std::make_unique<BakedModel>();
    baked_->Gather(*parts, matrix, {paint, {tint.r, tint.g, tint.b}, tint.a, textureOffset_}, castsShadow, frame);
}
