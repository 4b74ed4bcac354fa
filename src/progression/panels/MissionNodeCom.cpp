/*
 * Keeps one HUD bar on the mission nearest to its target and opens the mission panel on a tap.
 * Three events lead to UpdateInfo, which picks the mission anew, stores it in showMission_ and
 * draws the icon, text and bar from it. The tap handler reads the same field, so the panel opens
 * on the tab that the shown mission belongs to.
 */
#include "progression/panels/MissionNodeCom.h"

#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "progression/model/MissionManager.h"
#include "progression/panels/MissionPanel.h"

QUELLAN_COMPONENT(MissionNodeCom);

namespace {

/// Null when the bar should be hidden.
std::shared_ptr<MissionModel> ClosestMission() {
    const PlayerModel& player = *DataStatic::player;
    if (!GuideManager::isPass(GuideId::VipVisitor) || player.GetIsAtActivityChapter() ||
        player.GetIsAtVillageChapter()) {
        return nullptr;
    }
    // The list is empty or short after a visit to the village or an activity.
    MissionManager::Inst().UpdateTopTreeMissions();
    MissionList missions = MissionManager::Inst().GetTopTreeAndDailyMissions();
    // Among equals the factory's missions come first: they say what to build next.
    std::ranges::stable_sort(missions, {}, &MissionModel::IsDaily);
    return missions.empty() ? nullptr : ClosestFirst(std::move(missions)).front();
}

const char* IconOf(const MissionModel& mission) {
    // Bound by position, so the order of the entries in MissionIcon decides which icon stands for
    // which state.
    const auto& [running, money, other] = ImgNameConst::MissionIcon;
    if (!mission.IsReached()) return running;
    return mission.PaysMoney() ? money : other;
}

}  // namespace

void MissionNodeCom::OnBound() {
    SetShown(MissionNodeBtn, false);
    MissionNodeBtn->onClick.Set(Bind(this, &MissionNodeCom::MissionNodeBtnCB));
    for (const Events event : {Events::UpdateMission, Events::InspectGuide, Events::ChangeLanguage}) {
        Listen(event, Bind(this, &MissionNodeCom::UpdateInfo));
    }
    // Comes after the listeners, so an UpdateMission event raised in here reaches UpdateInfo.
    // Until some event does, the button stays hidden.
    MissionManager::Inst().InitMission();
}

void MissionNodeCom::UpdateInfo() {
    showMission_ = ClosestMission();
    SetShown(MissionNodeBtn, showMission_ != nullptr);
    if (!showMission_) return;

    const bool reached = showMission_->IsReached();
    MissionIconImg->SetSprite(IconOf(*showMission_));
    MissionText->SetText(reached ? Localize("Common_ClaimRewards") : showMission_->Desc());
    // Percent() counts to 100 and the bar to 1, so 45 becomes 0.45. A reached mission empties the
    // bar.
    MissionBar->SetValue(reached ? 0 : showMission_->Percent().ToFloat() / 100);
    SetShown(MissionBgBarMask, reached);
    SetShown(MissionCompleterImg, reached);
}

// Relies on UpdateInfo hiding the button whenever showMission_ is null.
void MissionNodeCom::MissionNodeBtnCB() { Mgr::uiMgr->Add<MissionPanel>()->ShowTab(showMission_->IsDaily()); }
