/*
 * Picks the look of a finished good and animates cases into place.
 */
#include "factory/scene/Cases.h"

#include "engine/motion/Tween.h"

const Template* GoodsTemplates::GetTemplateByType(int kind) const {
    switch (kind) {
        case Goods::Cut: return cuttedTemplate;
        case Goods::Fried: return friedTemplate;
        case Goods::Packed: return packedTemplate;
        default: return nullptr;
    }
}

void HopIntoPlace(const Ref<SceneObject>& box, Vec3 start) {
    constexpr float kHopSeconds = 0.25f;
    constexpr float kHopHeight = 1;
    // Ends a running hop first, so that the position read next is the final one.
    Tween::FinishAll(box);
    const Vec3 place = box->LocalPosition();
    const Vec3 from = box->Parent()->InverseTransformPoint(start);
    const auto show = [object = box.Get(), from, place](float t) {
        // The arc adds nothing at either end and the full height of 1 halfway, at t = 0.5.
        object->SetLocalPosition(Tween::Blend(from, place, t) + kUp * (4 * kHopHeight * t * (1 - t)));
    };
    show(0);
    Tween::Run(box.Get(), kHopSeconds, show).SetEase(Ease::Linear);
}
