/*
 * Switches a chest between its looks and plays it opening and shutting. Open and CloseChest first
 * activate the animator for the wanted look, and isOpen_ decides whether opening shakes the chest
 * or only bounces it.
 */
#include "shop/panels/BoxModelCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprites.h"

QUELLAN_COMPONENT(BoxModelCom);

void BoxModelCom::SetChest(bool is2D, int index) {
    // An index of -1 matches no look and hides them all, as OnCreate does.
    for (int look = 0; look < std::ssize(Animators); ++look) Animators[look]->Owner().SetActive(look == index);
    SetImageStage(is2D, index);
}

void BoxModelCom::SetImageStage(bool isShow, int index) {
    if (!BoxImgage) return;
    BoxImgage->Owner().SetActive(isShow);
    if (index >= 0 && index < std::ssize(BoxSprites)) BoxImgage->SetSprite(BoxSprites[index]);
}

void BoxModelCom::UpdateAnimator(int index) {
    animator_ = index >= 0 && index < std::ssize(Animators) ? Animators[index] : nullptr;
    // Going from look 0 to 2 shuts the chest; asking for 2 again leaves it as it was.
    if (std::exchange(curIndex_, index) != index) isOpen_ = false;
}

bool BoxModelCom::Activate(int index) {
    UpdateAnimator(index);
    if (animator_) animator_->Owner().SetActive(true);
    return static_cast<bool>(animator_);
}

// Needs an animator, so callers go through Activate first.
void BoxModelCom::Bounce() {
    animator_->Play("donghua2");
    animator_->Refresh();
}

void BoxModelCom::Open(int index) {
    if (!Activate(index)) return;
    if (std::exchange(isOpen_, true)) return Bounce();
    animator_->SetTrigger("Shake");
}

void BoxModelCom::OpenChest(int index, Action cb, bool isFirst) {
    if (isFirst) isOpen_ = false;
    const Action complete = Closure(this, [this, index, cb = std::move(cb)] {
        if (OpenTween) OpenTween->onComplete.Clear();
        Open(index);
        cb();
    });
    // In these cases `cb` runs before OpenChest returns; otherwise it waits for the tween.
    if (!OpenTween || isOpen_) return complete();
    OpenTween->onComplete.Set(complete);
    OpenTween->Restart();
}

void BoxModelCom::CloseChest(int index, const Action& cb) {
    if (Activate(index)) Bounce();
    isOpen_ = false;
    cb();
}
