/*
 * Sets the figure's sorting order and fades its three images together.
 */
#include "shop/panels/OffLineMan.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

QUELLAN_COMPONENT(OffLineMan);

void OffLineMan::SetOrderLayer(int order) { Owner().GetOrAddComponent<Canvas>()->SetSortingOrder(order); }

void OffLineMan::AnimAlpha(float from, float to, float seconds) {
    for (Image* part : {Left.Get(), Body.Get(), Right.Get()}) {
        Color color = part->GetColor();
        // The tween is given only its end value, so the starting alpha is written first.
        color.a = from;
        part->SetColor(color);
        Tween::Fade(&part->Owner(), to, seconds).RealTime();
    }
}
