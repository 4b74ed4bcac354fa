/*
 * Moves the player between the activity's chapter and home. Both trips wait for the cloud panel to
 * call back; then Travel() switches the chapter, saves, sets up the managers and changes the
 * scene, and Arrive() finishes the trip in the new one. IsThere() goes by the chapter in the
 * scene, which can differ from the player's own state.
 */
#include "progression/panels/ActivityTravel.h"

#include "data/Const.h"
#include "factory/model/ChapterModel.h"
#include "factory/scene/ChapterCom.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "features/workshop/model/WorkshopManager.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/AchievementModel.h"
#include "progression/model/ActivityAnalytics.h"
#include "progression/model/RotationActivityManager.h"
#include "scenes/GameSceneManager.h"
#include "scenes/S1.h"
#include "screens/hud/MainPanel.h"
#include "services/system/panels/CloudWaitPanel.h"

namespace {

void Arrive(const Action& arrived) {
    Mgr::uiMgr->Add<MainPanel>()->ResetBuffActTime(BuffType::VIP, Const::VipCD, Const::VipCD);
    for (const Events event : {Events::DestoryAllBubble, Events::CloseCloudWaitPanel, Events::UpdateThemeColor,
                               Events::UpdateMission, Events::ThemeRefresh}) {
        EvtDispatcher::Trigger(event);
    }
    // Comes last, so that it finds the HUD added and these events already sent.
    arrived();
}

/// Opening or shutting the activity's chapter is what makes it, or the home chapter, the current one.
void Travel(bool toActivity, const Action& arrived) {
    PlayerModel& player = *DataStatic::player;
    // The lock must change first, since GetCurrentNormalChapter() below picks the destination by
    // it.
    RotationActivityManager::Inst().GetChapter()->SetUnlock(toActivity);
    if (toActivity) RotationActivityManager::Inst().UnlockActivity();
    player.Save();
    SupermarketManager::Inst().Init();
    WorkshopManager::Inst().Init();
    Mgr::sceneMgr->ChangeToScence(Unowned([arrived] { Arrive(arrived); }), player.GetCurrentNormalChapter());
}

void ReportEntry() {
    PlayerModel& player = *DataStatic::player;
    // Christmas_first_enter goes out once, guarded by the player's flag; Christmas_enter goes out
    // on each arrival, the first included.
    if (player.GetChristmasFirstEnter() == 0) {
        player.SetChristmasFirstEnter();
        ReportActivityEvent("Christmas_first_enter");
    }
    ReportActivityEvent("Christmas_enter");
    player.CheckAchiByAchiType(AchievementType::Unlock, AchievementParamType::Activitychapter, -1);
}

}  // namespace

void ActivityTravel::Enter(Action covered) {
    CloudWaitPanel::JumpToScence(Unowned([covered] {
        // ReportEntry waits for the arrival, whereas covered() follows directly on the request to
        // change the scene.
        Travel(true, ReportEntry);
        covered();
    }));
}

void ActivityTravel::GoHome(Action arrived) {
    CloudWaitPanel::JumpToScence(Unowned([arrived] { Travel(false, arrived); }));
}

bool ActivityTravel::IsThere() {
    // There may be no scene or no chapter in it yet; both count as not being there.
    const auto shown = S1::inst && S1::inst->chapterCom ? S1::inst->chapterCom->chapterModel : nullptr;
    return shown && shown->GetChapterType() == eChapterType::Activity;
}

bool ActivityTravel::IsLeftBehind() { return IsThere() && !DataStatic::player->GetIsAtActivityChapter(); }
