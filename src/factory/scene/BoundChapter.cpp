/*
 * Holds the shown chapter's id in one file-wide optional and compares it with the player's current
 * chapter on each payment, so money that comes late, or with no id set, is silently dropped.
 */
#include "factory/scene/BoundChapter.h"

#include "framework/events/EvtDispatcher.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

namespace BoundChapter {
namespace {
std::optional<int> boundId;
}

void Set(std::optional<int> chapterId) { boundId = chapterId; }

bool IsCurrent() { return boundId && DataStatic::player->IsCurrentChapter(*boundId); }

void Pay(const BigInt& amount) {
    if (IsCurrent()) DataStatic::player->AddMoney(amount, false);
}

void ShowMoney(Vec3 position, const BigInt& amount) {
    EvtDispatcher::Trigger(Events::OnMoneyEff, {position, StringUtils::GetNumStr(amount)});
}

}  // namespace BoundChapter
