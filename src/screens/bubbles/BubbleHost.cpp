/*
 * Turns the four bubble events into clones of the five template widgets, held by id. A bubble is
 * in shown_ until its id is destroyed; an upgrade arrow then moves to withdrawnArrows_, from which
 * a new request in the same frame takes it back, and the late update discards what is left. The
 * late update also tells WorldText which parts of the screen the bubbles cover.
 */
#include "screens/bubbles/BubbleHost.h"

#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiSpace.h"
#include "screens/bubbles/BubbleKinds.h"

QUELLAN_COMPONENT(BubbleHost);

namespace {

void Discard(SceneObject& bubble) {
    bubble.SetActive(false);
    bubble.Destroy();
}

}  // namespace

void BubbleHost::OnBound() {
    Listen(Events::OnAddBubble, Bind(this, &BubbleHost::AddBubble));
    Listen(Events::OnDestroyBubble, Bind(this, &BubbleHost::DestroyBubble));
    Listen(Events::CompleteBubble, Bind(this, &BubbleHost::CompleteBubble));
    Listen(Events::DestoryAllBubble, Bind(this, &BubbleHost::DestoryAllBubble));
}

void BubbleHost::OnLateUpdate() {
    for (const auto& [id, arrow] : std::exchange(withdrawnArrows_, {})) Discard(arrow->Owner());
    // A payment's figure rising from a machine would show behind the machine's arrow.
    std::vector<Rect> places;
    const float screenHeight = Screen::Size().y;
    for (const auto& [id, bubble] : shown_) {
        // A machine's ring destroys its own object after shrinking, so an entry can outlast its
        // bubble.
        if (!bubble || !bubble->Owner().IsActive()) continue;
        const Rect place = UiSpace::ScreenRect(bubble->Owner());
        // Turns the y axis over and swaps the corners to match: on a screen 1000 high, 100 to 150
        // becomes 850 to 900.
        places.push_back(
            Rect::FromCorners({place.x, screenHeight - place.Max().y}, {place.Max().x, screenHeight - place.y}));
    }
    WorldText::SetKeepOut(std::move(places));
}

void BubbleHost::OnReleased() { WorldText::SetKeepOut({}); }

void BubbleHost::AddBubble(const Payload& payload) {
    if (payload.Count() == 0) return;
    const auto& info = payload.Get<BubbleInfo>(0);
    if (shown_.contains(info.RubbleId)) return;

    if (info.BType == BubbleType::Upgrade && withdrawnArrows_.contains(info.RubbleId)) {
        // Moves the map node, so the very same arrow is shown again and only its target is set
        // anew.
        shown_.insert(withdrawnArrows_.extract(info.RubbleId));
    } else {
        shown_[info.RubbleId] = OriginalOf(info.BType)->Clone(OwnerRef())->GetComponent<BubbleCom>();
    }
    const Ref<BubbleCom> bubble = shown_[info.RubbleId];
    // Comes before Play, which reads the id that this stores.
    bubble->SetTarget(info);
    if (const auto popUp = bubble.As<UpGradePluginCom>()) popUp->Play(payload.Get<float>(1));
}

void BubbleHost::DestroyBubble(const Payload& payload) {
    auto entry = shown_.extract(payload.Get<int>(0));
    if (!entry || !entry.mapped()) return;
    if (entry.mapped().As<UpGradeArrowCom>()) {
        withdrawnArrows_.insert(std::move(entry));
    } else {
        Discard(entry.mapped()->Owner());
    }
}

void BubbleHost::CompleteBubble(const Payload& payload) {
    const auto found = shown_.find(payload.Get<int>(0));
    if (found == shown_.end()) return;
    if (const auto ring = found->second.As<CircleClickProgressCom>()) ring->Complete();
}

void BubbleHost::DestoryAllBubble() {
    // Goes through the children, because clones are made under this object, withdrawn arrows
    // included.
    for (const auto& bubble : Owner().Children()) Discard(*bubble);
    shown_.clear();
    withdrawnArrows_.clear();
}

Ref<SceneObject> BubbleHost::OriginalOf(BubbleType type) const {
    switch (type) {
        case BubbleType::Upgrade: return UpGradeArrow;
        case BubbleType::ADReward: return RewardBubble;
        case BubbleType::UpgradePlugin: return UpGradePlugin;
        case BubbleType::CanUnlock: return UnlockTip;
        default: return ProgressBubble;
    }
}
