#include "factory/scene/OfflineTimeCounter.h"

#include "engine/core/Clock.h"
#include "framework/services/Mgr.h"
#include "framework/services/Singleton.h"
#include "framework/time/SupportBehavior.h"
#include "framework/ui/IUIManager.h"
#include "player/DataStatic.h"
#include "player/PlayerRecordModel.h"
#include "scenes/GameSceneManager.h"
#include "screens/offline/OfflinePanel.h"

namespace {

/// The check can run twice at a launch, so the new time of leaving is stamped a little after it.
constexpr float kStampDelaySeconds = 3;

}  // namespace

void OfflineTimeCounter::Init() {
    if (!Inst) Inst = CreateKept<OfflineTimeCounter>("OfflineTimeCounter");
}

void OfflineTimeCounter::CheckOffline() { Inst->HandleOfflineReward(); }

void OfflineTimeCounter::HandleOfflineReward() {
    SupportBehavior::AddCallbackAfter(kStampDelaySeconds, Bind(this, &OfflineTimeCounter::Save));
    const int minutes = DataStatic::playerRecord->GetOfflineMins();
    if (minutes >= OfflinePanel::kShortestAbsenceMinutes && OfflinePanel::EarningsFor(minutes) > 0) {
        Mgr::uiMgr->Add<OfflinePanel>()->SetData(minutes);
    }
}

void OfflineTimeCounter::Save() {
    // The old time of leaving is all that remembers an unpaid absence. Collecting it stamps the new one.
    if (Mgr::sceneMgr->isLoading || Mgr::uiMgr->Get<OfflinePanel>()) return;
    DataStatic::playerRecord->RecordLastLeaveGame();
}

void OfflineTimeCounter::OnUpdate() {
    // Without this, the time played before a crash would count as time away.
    constexpr float kSaveGapSeconds = 60;
    sinceSave_ += Clock::DeltaTime();
    if (sinceSave_ < kSaveGapSeconds) return;
    sinceSave_ = 0;
    Save();
}
