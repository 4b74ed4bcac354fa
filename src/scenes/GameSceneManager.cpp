/*
 * Changes the chapter scene and, once it is loaded, ties orders, music, construction and the scene
 * script to the new chapter. Each change sets isLoading, hands a closure to ChangeScene, and ends
 * in Finish, which clears the flag. Code that knows no scene can ask for a change through the
 * ChangeChapterScene event.
 */
#include "scenes/GameSceneManager.h"

#include <fmt/format.h>

#include "factory/model/ChapterModel.h"
#include "factory/scene/OfflineTimeCounter.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/orders/model/OrderManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EvtDispatcher.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/SaveStatic.h"
#include "scenes/S1.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/system/panels/LoadingPanel.h"

namespace {

constexpr float kShortestChange = 2;
constexpr int kLastMusic = 6;

void StartMusicOf(const ChapterModel& chapter) {
    // Later chapters share the last track: chapter 9 plays number 6.
    const int number = std::min(chapter.GetId(), kLastMusic);
    Mgr::audioMgr->InitEar(number);
    Mgr::audioMgr->StopAllBgm();
    Mgr::audioMgr->PlayMusic(AudioManager::MusicName(number), SaveStatic::GetSettinginfoBgmAdjust());
}

/// A chapter to load, from rules that know no scene: what to run once it is bound, and the chapter.
void ChangeChapterScene(const Payload& change) {
    // The sender must put the action first and the chapter second, with exactly these types.
    Mgr::sceneMgr->ChangeToScence(change.Get<Action>(0), change.Get<std::shared_ptr<ChapterModel>>(1));
}

// Exists for its side effect: the listener is registered while the program's statics are set up.
[[maybe_unused]] const bool kListens =
    (EvtDispatcher::AddListener(Events::ChangeChapterScene, ChangeChapterScene), true);

}  // namespace

void GameSceneManager::ChangeToS1(Action cb) {
    isLoading = true;
    const auto chapter = DataStatic::player->GetCurrentNormalChapter();
    const ProgressCallback showProgress =
        Bind(Mgr::uiMgr->Add<LoadingPanel>().get(), &LoadingPanel::SetLoadingProgress);
    // Captures by value, because the closure may run after this method has returned; its copy of
    // the pointer keeps the chapter alive until then.
    const auto bind = [=, this] {
        showProgress(1);
        OrderManager::Ins().ChangerChapter();
        S1::inst->InitChapter();
        StartMusicOf(*chapter);
        // S1::OnDestroy tears the construction manager down with its scene, so each change sets it
        // up again.
        ConstructionManager::Inst().Init();
        Finish(cb);
    };
    ChangeScene(chapter->GetSceneName(), showProgress, Closure(this, bind), kShortestChange);
}

// The level number is ignored: the player model must already have moved to the new chapter when
// this is called.
void GameSceneManager::ChangeToS1(Action cb, int /*nextLevel*/) {
    ChangeToScence(std::move(cb), DataStatic::player->GetCurrentNormalChapter());
}

void GameSceneManager::ChangeToScence(Action cb, const std::shared_ptr<ChapterModel>& target) {
    isLoading = true;
    const auto bind = [=, this] {
        StartMusicOf(*target);
        OrderManager::Ins().ChangerChapter();
        ConstructionManager::Inst().Init();
        S1::inst->InitChapter();
        Finish(cb);
    };
    ChangeScene(target->GetSceneName(), nullptr, Closure(this, bind), kShortestChange);
}

void GameSceneManager::ReportChapterStart() {
    Mgr::analyMgr->Event(fmt::format("CH_{}_Start", DataStatic::player->GetCurrentNormalChapter()->GetId()),
                         std::to_string(DataStatic::playerRecord->GetGameTimeStage()));
}

// The order matters: on the first load, cb is what initialises OfflineTimeCounter, which
// CheckOffline then uses. The flag falls last, so both still run as part of the loading.
void GameSceneManager::Finish(const Action& cb) {
    cb();
    OfflineTimeCounter::CheckOffline();
    isLoading = false;
}
