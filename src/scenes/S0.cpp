/*
 * Takes the game from launch to its first chapter. OnStart brings up the services, whose callback
 * loads the tables and then builds the game on the save, trying other copies when that throws.
 * After that the cloud gets a short while to sign in, and LoadAndGoToNextScene hands over to the
 * scene manager. Failures of services, tables or every copy are shown on the failure card, while a
 * failure of the cloud step is only logged.
 */
#include "scenes/S0.h"

#include <fmt/format.h>

#include "data/DicStatic.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/OfflineTimeCounter.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "features/workshop/model/WorkshopManager.h"
#include "framework/localization/ILocalizationManager.h"
#include "framework/localization/Localize.h"
#include "framework/time/SupportBehavior.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/SaveStatic.h"
#include "progression/model/ChristmasMissionManager.h"
#include "progression/model/RotationActivityManager.h"
#include "save/CloudManager.h"
#include "save/GameSaveManager.h"
#include "save/OldUserQuestion.h"
#include "scenes/GameSceneManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/RevenueStatic.h"
#include "services/system/VibrationUtils.h"
#include "services/system/panels/CloudDataPanel.h"
#include "services/system/panels/MendedSavePanel.h"

QUELLAN_COMPONENT(S0);

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kWidestScreen = 720;
constexpr int kSignInLooks = 2;
constexpr float kSecondsBetweenLooks = 1;

// Keeps the proportions: 1440 by 3200 becomes 720 by 1600. Screens up to 720 wide stay as they
// are.
void ResizeScreen() {
    if (Screen::Width() <= kWidestScreen) return;
    const float shrink = kWidestScreen / static_cast<float>(Screen::Width());
    Screen::SetResolution(kWidestScreen, static_cast<int>(shrink * static_cast<float>(Screen::Height())));
}

/// Everything that is built on the save records.
void LoadGame() {
    // The record data comes first, since the language set below is read from it. The whole
    // function runs again for each copy of the save that is tried, so every Init here has to bear
    // repeated calls.
    DataStatic::Init();
    SaveStatic::Init();
    RevenueStatic::Init();
    VibrationUtils::Init();
    SupermarketManager::Inst().Init();
    WorkshopManager::Inst().Init();
    RotationActivityManager::Inst().Init();
    ConstructionManager::Inst().Init();
    Mgr::localizationMgr->ChangeLanguage(DataStatic::playerRecord->GetLanguage());
    if (S0::failingLoads > 0) {
        // Counted down before the throw, so that a later try can succeed: with 2, the first two
        // loads fail and the third goes through.
        --S0::failingLoads;
        throw std::runtime_error("the game was told to fail on its save");
    }
}

/// Once the loading picture has gone: the player is told of every save that had to be mended, not only the log, and
/// before the guide or anything else that greets the launch.
void TellOfMendedSave() {
    // Takes itself off the event, so the player is told once per launch.
    EvtDispatcher::RemoveListener(Events::LoadPanelRemove, TellOfMendedSave);
    MendedSavePanel::Show(Mgr::saveMgr->Outcome());
}

void OnFirstChapterBound() {
    ChristmasMissionManager::Inst().InitMission();
    OfflineTimeCounter::Init();
    DataStatic::player->UpdateSlotRewardInfo();
    Log::Info("InitedChapter!");
    // A play time of 0 marks a game that has never reached a chapter. Setting it to 1 keeps the
    // start from being reported again, and lets S1 record play time, which it does only above 0.
    if (DataStatic::playerRecord->GetGameTime() == 0) {
        GameSceneManager::ReportChapterStart();
        DataStatic::playerRecord->SetGameTime(1);
    }
    EvtDispatcher::Trigger(Events::OnGameRevenue, {eRevenueType::Normal, eReporterType::InstallReferrer});
}

}  // namespace

void S0::OnStart() {
    Loop::SetTargetFrameRate(kFramesPerSecond);
    ResizeScreen();
    // Attached before Init, so that a failure during Init already reaches the card.
    Mgr::Inst().onFailed.Add(Bind(this, &S0::ShowFailure));
    Mgr::Inst().Init(Bind(this, &S0::OnServicesReady));
}

void S0::OnServicesReady() {
    try {
        // The tables do not depend on the save, so a failure here ends the start instead of trying
        // other copies.
        DicStatic::Init();
    } catch (const std::exception& failure) {
        ShowFailure(failure.what());
        throw;
    }
    // A save that no check has caught may still stop the start; a copy, or at the last a new game, must not stop it.
    for (;;) {
        try {
            LoadGame();
            break;
        } catch (const std::exception& failure) {
            // Declared outside the inner try so that the code after it still handles the first
            // failure: the last throw passes on that one, while the inner throw passes on the
            // error met in reading the copies.
            bool canTryAgain = false;
            try {
                canTryAgain = Mgr::saveMgr->TryNextCopy(failure.what());
            } catch (const std::exception& copiesUnreadable) {
                ShowFailure(copiesUnreadable.what());
                throw;
            }
            if (canTryAgain) continue;
            ShowFailure(
                fmt::format("{}\nThe same happens with every copy of the save and with a new game, so the "
                            "save is not to blame and was left as it was.",
                            failure.what()));
            throw;
        }
    }
    // Reached only after LoadGame has succeeded, so the copy kept is one that the game could be
    // built on.
    Mgr::saveMgr->KeepGoodCopy();
    EvtDispatcher::AddListener(Events::LoadPanelRemove, TellOfMendedSave);
    LoadFromCloudAndGoOn();
}

// Calls itself again through a timer while the cloud is not signed in. The first two calls each
// count one look and wait a second; the third finds the count at 2, stops the cloud and goes on,
// about two seconds in all.
void S0::LoadFromCloudAndGoOn() {
    try {
        if (cloudTryTime_ >= kSignInLooks) {
            Log::Info("Read from cloud failed!");
            Mgr::cloudMgr->Stop();
        } else if (!Mgr::cloudMgr->IsLogined()) {
            ++cloudTryTime_;
            return SupportBehavior::AddCallbackAfter(kSecondsBetweenLooks, Bind(this, &S0::LoadFromCloudAndGoOn));
        } else if (DataStatic::playerRecord->IsFirstOpen() || OldUserQuestion::IsOpen()) {
            // The panel's callback carries the start on from here, so returning keeps the chapter
            // from being loaded twice.
            return CloudDataPanel::AddCallBack(Bind(this, &S0::LoadAndGoToNextScene));
        }
    } catch (const std::exception& failure) {
        // Trouble with the cloud does not stop the launch: the game goes on with the save already
        // loaded.
        Log::Exception(failure);
    }
    LoadAndGoToNextScene();
}

void S0::LoadAndGoToNextScene() {
    Log::Info("LoadAndGoToNextScene!");
    Mgr::uiMgr->Close<CloudDataPanel>();
    Mgr::sceneMgr->ChangeToS1(OnFirstChapterBound);
}

void S0::ShowFailure(const std::string& reason) {
    failureCard->SetActive(true);
    failureReason->SetText(fmt::format("{}\n\nYour saved game is in {}", reason, Paths::Data().string()));
}
