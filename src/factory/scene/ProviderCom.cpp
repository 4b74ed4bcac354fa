/*
 * Gives cases out of a pile one at a time, through a routine that lowers the count and then
 * reports where each case lay.
 */
#include "factory/scene/ProviderCom.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/Cases.h"

QUELLAN_COMPONENT(ProviderCom);

void ProviderCom::TakeAway(int num, Callback<Vec3> onLanded) {
    num = std::min(num, CaseNum());
    if (num <= 0) return onLanded(Owner().Position());
    Routine::Start(GiveInTurn(num, std::move(onLanded)));
}

Routine ProviderCom::GiveInTurn(int num, Callback<Vec3> onLanded) {
    // Another carrier may empty the pile meanwhile.
    for (int i = 0; i < num && CaseNum() > 0; ++i) {
        // The count drops first, so GetNextCasePos() names the slot just emptied: going from 5 to
        // 4, it gives cases[4].
        SetCurrentNum(CaseNum() - 1);
        Tween::Delay(this, 0).OnComplete(Closure(this, [onLanded, from = GetNextCasePos()] { onLanded(from); }));
        co_await Seconds(kSecondsBetweenCases);
    }
}
