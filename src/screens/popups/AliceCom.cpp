/*
 * Animates a character: it blinks from the moment the component is enabled, and callers can fade
 * it or set its sorting order. Canvas and CanvasGroup are added on first use, so the scene object
 * need not carry them.
 */
#include "screens/popups/AliceCom.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

QUELLAN_COMPONENT(AliceCom);

namespace {

constexpr float kSecondsBetweenBlinks = 2.8f;
constexpr float kBlinkSeconds = 0.14f;

}  // namespace

void AliceCom::SetOrderLayer(int order) { Owner().GetOrAddComponent<Canvas>()->SetSortingOrder(order); }

void AliceCom::AnimAlpha(float from, float to, float sec) {
    Owner().GetOrAddComponent<CanvasGroup>()->SetAlpha(from);
    Tween::Fade(OwnerRef(), to, sec).RealTime();
}

void AliceCom::OnEnable() { StartRoutine(Blink()); }

Routine AliceCom::Blink() {
    // Never ends by itself; the two waits hand control back in each round. One cycle lasts 2.8 +
    // 0.14 = 2.94 seconds.
    while (true) {
        SetEyesOpen(true);
        co_await RealSeconds(kSecondsBetweenBlinks);
        SetEyesOpen(false);
        co_await RealSeconds(kBlinkSeconds);
    }
}

// Open and closed images are switched together, so an eye never shows both or neither.
void AliceCom::SetEyesOpen(bool open) {
    SetShown(LeftImg, open);
    SetShown(RightImg, open);
    SetShown(LeftCloseImg, !open);
    SetShown(RightCloseImg, !open);
}
