// The bubbles over the fields and machines that the money at hand can buy or raise.

#include "engine/core/Log.h"
#include "factory/scene/ChapterCom.h"
#include "factory/scene/MachineCom.h"
#include "factory/scene/QuellanFieldCom.h"
#include "framework/events/EvtDispatcher.h"
#include "player/DataStatic.h"
#include "player/PurchaseHints.h"
#include "scenes/S1.h"
#include "screens/RedPointManager.h"
#include "screens/bubbles/BubbleInfo.h"

namespace {

using Offer = PurchaseHint::Offer;

constexpr Vec3 kFieldBubbleOffset{12, -7, 0};
constexpr Vec3 kUpgradeBubbleOffset{-6, -1, 0};

void Show(const PurchaseHint& hint, ChapterCom& scene) {
    BubbleInfo bubble;
    bubble.RubbleId = hint.isField ? -(hint.id + 1) : hint.id;
    // An upgrade arrow takes the place of the unlock tip, which has the same id.
    if (hint.offer != Offer::Unlock) EvtDispatcher::Trigger(Events::OnDestroyBubble, {bubble.RubbleId});
    if (hint.offer == Offer::None) return;

    bubble.BType = hint.offer == Offer::Unlock ? BubbleType::CanUnlock : BubbleType::Upgrade;
    if (hint.isField) {
        bubble.Target = scene.GetQuellanFieldById(hint.id)->OwnerRef();
        bubble.Offset = kFieldBubbleOffset;
    } else {
        bubble.Target = scene.GetMachineById(hint.id)->OwnerRef();
        bubble.Offset = hint.offer == Offer::Upgrade ? kUpgradeBubbleOffset : Vec3(0);
    }
    EvtDispatcher::Trigger(Events::OnAddBubble, {bubble});
}

void ShowHints() {
    if (!S1::inst || !S1::inst->chapterCom) return;
    // This runs inside every payment, which a bubble must never break off.
    try {
        for (const PurchaseHint& hint : FindPurchaseHints(*DataStatic::player)) Show(hint, *S1::inst->chapterCom);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

/// While a scene is being bound, its money is set before its machines stand: the scene looks once it is bound.
void OnMoneyChanged() {
    if (S1::inst && S1::inst->chapterCom && !S1::inst->chapterCom->IsInited) return;
    ShowHints();
    RedPointManager::InspectMap();
}

[[maybe_unused]] const bool kListens = (EvtDispatcher::AddListener(Events::InspectPurchaseHints, ShowHints),
                                        EvtDispatcher::AddListener(Events::OnMoneyChanged, OnMoneyChanged), true);

}  // namespace
