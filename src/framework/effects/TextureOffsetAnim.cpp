#include "framework/effects/TextureOffsetAnim.h"

#include "engine/core/Clock.h"
#include "engine/render/Model.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(TextureOffsetAnim);

void TextureOffsetAnim::OnUpdate() {
    if (!isMoving) return;
    Model& model = *GetComponent<Model>();
    // Whole periods look the same, and would eat a float's precision over hours of play.
    model.SetTextureOffset(glm::fract(model.TextureOffset() + Vec2(xSpeed, ySpeed) * Clock::DeltaTime()));
}
