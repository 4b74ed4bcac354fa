/*
 * Drives the HUD spot that offers the way into the current activity, the way home, or nothing.
 * RefreshView works out the stage afresh from travel, guide and activity state, shows the matching
 * button and fills in its details. It runs on binding, on three events and about once a second; no
 * stage is stored in between.
 */
#include "progression/panels/RotationActivityBtnCom.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "progression/model/RotationActivityManager.h"
#include "progression/panels/ActivityTravel.h"
#include "progression/panels/ChristmasAreaPanel.h"

QUELLAN_COMPONENT(RotationActivityBtnCom);

namespace {

RABtnStage CurrentStage() {
    // Whatever has become of the activity, a player who is there needs the way home.
    if (ActivityTravel::IsThere()) return RABtnStage::InActivityScence;
    const PlayerModel& player = *DataStatic::player;
    // Either condition ends the offer, so a player who has received everything loses the button
    // even if the activity itself goes on.
    const bool isOver = RotationActivityManager::Inst().IsPass() || player.GetIsSpcReceivedAll();
    const bool isOffered = GuideManager::isPass(GuideId::FirstManager) && !isOver && !player.GetIsAtVillageChapter();
    return isOffered ? RABtnStage::InHome : RABtnStage::Hide;
}

}  // namespace

void RotationActivityBtnCom::OnBound() {
    SetActive(RABtnStage::Hide);
    HomeBtn->onClick.Set([] { ActivityTravel::GoHome(); });
    AcitvityBtn->onClick.Set([] { Mgr::uiMgr->Add<ChristmasAreaPanel>(); });
    for (const Events event : {Events::InspectGuide, Events::RotationActivityRefresh, Events::ChangeLanguage}) {
        Listen(event, Bind(this, &RotationActivityBtnCom::RefreshView));
    }
    RefreshView();
}

void RotationActivityBtnCom::OnUpdate() {
    sinceTick_ += Clock::DeltaTime();
    if (sinceTick_ < 1) return;
    // The remainder is carried over: 0.99 plus a frame of 0.03 makes 1.02 and leaves 0.02 towards
    // the next second.
    sinceTick_ -= 1;
    RefreshView();
}

void RotationActivityBtnCom::RefreshView() {
    const RABtnStage stage = CurrentStage();
    SetActive(stage);
    // In the other stages the activity button is hidden, so the chapter is asked for only while
    // the activity is offered.
    if (stage != RABtnStage::InHome) return;
    const auto chapter = RotationActivityManager::Inst().GetChapter();
    NameText->SetText(Localize(chapter->GetDisplayName()));
    Picture->SetSprite(chapter->GetChapterIcon(true));
    UpdateTime();
}

// Each button is tied to one stage. Hide matches neither, so it hides both.
void RotationActivityBtnCom::SetActive(RABtnStage stage) {
    SetShown(HomeBtn, stage == RABtnStage::InActivityScence);
    SetShown(AcitvityBtn, stage == RABtnStage::InHome);
}

void RotationActivityBtnCom::UpdateTime() {
    const auto& activity = RotationActivityManager::Inst();
    // Tested first, so the reward text wins even if some duration is left. After that a positive
    // duration is counted down, and zero or less gives the text for entering.
    if (activity.IsExchanging()) {
        TimeText->SetText(Localize("ChristmasAreaPanel_GetReward"));
    } else if (const double seconds = activity.GetDuration(); seconds > 0) {
        TimeText->SetText(TimeUtils::GetTimeStr_Christmas(seconds, true));
    } else {
        TimeText->SetText(Localize("ChristmasAreaPanel_Enter"));
    }
}
