#include "scenes/S1.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "factory/scene/ChapterCom.h"
#include "features/construction/model/ConstructionManager.h"
#include "framework/utils/NumberUtils.h"
#include "platform/Device.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "save/CloudManager.h"
#include "save/OldUserQuestion.h"
#include "screens/hud/MainPanel.h"
#include "screens/hud/TopPanel.h"
#include "services/ads/GameADManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/debug/DebugPanel.h"
#include "services/system/panels/ExitPanel.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(S1);

namespace {

constexpr float kSecondsPerMinute = 60;
constexpr int kMinutesPerCloudSave = 5;

/// Read once: this run's time is counted from the start of the app, so a later reading would count it twice.
int PlayTimeBeforeThisRun() {
    static const int lastGameTime = DataStatic::playerRecord->GetGameTime();
    return lastGameTime;
}

void RecordPlayTime() {
    PlayerRecordModel& record = *DataStatic::playerRecord;
    const int seconds = NumberUtils::SaturatedAdd(PlayTimeBeforeThisRun(), static_cast<int>(Clock::Time()));
    if (record.GetGameTime() > 0 && record.GetGameTime() != seconds) record.SetGameTime(seconds);
}

void GoBack() {
    const auto top = Mgr::uiMgr->GetTopLayer();
    if (Mgr::uiMgr->IsTop<MainPanel>()) {
        Mgr::uiMgr->Add<ExitPanel>();
    } else if (top && top->canBack && !Mgr::adMgr->GetIsShowRewardAD()) {
        Mgr::uiMgr->Close(top, /*force=*/false, /*isESC=*/true);
    }
}

/// The panel in front is playing its close effect: a back press waits for it to go, and then reaches what lies
/// beneath, rather than being lost on a panel that is already leaving.
bool TopIsLeaving() {
    const auto top = Mgr::uiMgr->GetTopLayer();
    return top && !top->IsOpen();
}

void ReloadAdverts() {
    if (!Mgr::adMgr->IsRewardADReady()) {
        Mgr::analyMgr->Event("AUTO_PRELOAD_REWARDAD");
        Mgr::adMgr->PreloadRewardVideo();
    }
    if (!Mgr::adMgr->IsInterstitialADReady()) {
        Mgr::analyMgr->Event("AUTO_PRELOAD_INSTERSTITIAL");
        Mgr::adMgr->PreloadInterstitial();
    }
}

void DeBugOpen() { Mgr::uiMgr->Add<DebugPanel>(); }

/// The village's houses wear rings of their own, which went with the old chapter's bubbles.
void RingVillageHouses() {
    if (S1::inst && S1::inst->chapterCom) S1::inst->chapterCom->InitVillageHouse();
}

[[maybe_unused]] const bool kListens = (EvtDispatcher::AddListener(Events::OnVillageBound, RingVillageHouses), true);

}  // namespace

void S1::InitChapter() {
    PlayerModel& player = *DataStatic::player;
    const auto chapter = player.GetCurrentNormalChapter();
    chapterCom->Init(chapter);

    Mgr::uiMgr->Add<TopPanel>();
    Mgr::uiMgr->Add<MainPanel>();
    EvtDispatcher::Trigger(Events::RotationActivityRefresh);
    EvtDispatcher::AddListener(Events::GMPanelOpen, DeBugOpen);

    if (chapter->GetChapterType() == eChapterType::Village) {
        chapterCom->InitVillageHouse();
    } else {
        // Storing the same goods again lets the guide and the helicopter look at them.
        player.SetWareHouseProps(player.GetWareHouseProps());
    }
}

void S1::OnCreate() {
    inst = this;
    PlayTimeBeforeThisRun();
}

void S1::OnUpdate() {
    if (std::fmod(Clock::Time(), kSecondsPerMinute) < 1) RecordPlayTime();
    if (Input::KeyWentDown(Key::Escape) || Input::KeyWentDown(Key::Home)) backPressed_ = true;
    if (backPressed_ && !TopIsLeaving()) {
        backPressed_ = false;
        GoBack();
    }
}

void S1::OnFixedStep() {
    sinceMinuteTick_ += Clock::kFixedStep;
    if (sinceMinuteTick_ < kSecondsPerMinute) return;
    sinceMinuteTick_ = 0;
    if (DataStatic::shop->HasNoad()) return;
    ReloadAdverts();
    CountTowardCloudSave();
}

void S1::OnAppPause(bool) { RecordPlayTime(); }

void S1::OnDestroy() {
    ConstructionManager::Inst().Destory();
    EvtDispatcher::RemoveListener(Events::GMPanelOpen, DeBugOpen);
}

void S1::CountTowardCloudSave() {
    if (++minutesSinceCloudSave_ < kMinutesPerCloudSave) return;
    // Until the player has said that this is a new game, the cloud may hold their real one.
    if (OldUserQuestion::IsOpen() || !platform::Get<platform::Device>().IsOnline()) return;
    minutesSinceCloudSave_ = 0;
    Mgr::cloudMgr->Save(Closure(this, [this](bool saved) {
        if (!saved) minutesSinceCloudSave_ = kMinutesPerCloudSave;
    }));
}
