/*
 * Runs two timers on frame time: one flips the tint of a group of models, the other swaps a
 * sprite.
 */
#include "framework/ui/widgets/Blinkers.h"

#include "engine/core/Clock.h"
#include "engine/render/Model.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"

inline namespace CFramework {

QUELLAN_COMPONENT(AlternatelyFlashCom);
QUELLAN_COMPONENT(RandomBoxDiamondCom);

void AlternatelyFlashCom::RepeatFlash() {
    constexpr Color kDim{0.5f, 0.5f, 0.5f};
    isFlash = !isFlash;
    for (const Ref<Model>& model : GroupMeshRender) {
        // Inactive models keep their old tint until a flash finds them active.
        if (model->Owner().IsActiveSelf()) model->tint = isFlash ? Color::White() : kDim;
    }
}

void AlternatelyFlashCom::OnUpdate() {
    constexpr float kFlashSeconds = 1;
    // The overshoot is carried on, so the beat does not drift; a frame of 2.5 seconds flashes two
    // or three times.
    for (untilFlash_ -= Clock::DeltaTime(); untilFlash_ <= 0; untilFlash_ += kFlashSeconds) RepeatFlash();
}

void RandomBoxDiamondCom::OnUpdate() {
    constexpr float kChangeGapTime = 0.3f;
    shownFor_ += Clock::DeltaTime();
    if (shownFor_ <= kChangeGapTime) return;
    // Nothing is carried over here, so a long frame still swaps only once.
    shownFor_ = 0;
    isInitial_ = !isInitial_;
    ShowSprite();
}

void RandomBoxDiamondCom::ShowSprite() const { Find<Image>("")->SetSprite(isInitial_ ? InitialSprite : ChangedSprite); }

}  // namespace CFramework
