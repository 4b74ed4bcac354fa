/*
 * Lists missions on two tabs and lets each row claim its reward or lead to where it can be
 * advanced. UpdateMission redraws the whole panel for the tab held in isLeft_, on opening, on a
 * tab change and on the event of that name. A row does not close the panel itself: it triggers
 * JumpToPanel with its mission, and the panel hears this and closes if the jump succeeds. The
 * countdown runs apart from all this, every frame.
 */
#include "progression/panels/MissionPanel.h"

#include "data/ImgNameConst.h"
#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/MissionManager.h"
#include "progression/panels/MissionJump.h"
#include "screens/RedPointManager.h"

QUELLAN_COMPONENT(MissionItemCom);
QUELLAN_COMPONENT(MissionPanelCom);

void MissionItem::Init() {
    m_panel->GetBtn->onClick.Set(Bind(this, &MissionItem::OnClickItem));
    // The button is not interactable until the mission is reached, yet a tap must then lead to the
    // mission. Both kinds of tap share one handler, which tells the cases apart by IsReached().
    m_panel->GetBtn->onClickDisModel = Bind(this, &MissionItem::OnClickItem);
}

void MissionItem::UpdateView(int, const Element& mission) {
    // OnClickItem is given no mission, so a tap acts on the one stored here.
    missionModel_ = mission;
    m_panel->MissionIconImg->SetSprite(mission->PaysMoney() ? ImgNameConst::Reward_Money : ImgNameConst::Reward_gem);
    m_panel->MissionTitleTxt->SetText(mission->Desc());

    const PropPtr reward = mission->Prop();
    SetShown(m_panel->Reward, reward != nullptr);
    if (reward) {
        m_panel->RewardIconImg->SetSprite(reward->GetIconUrl());
        m_panel->RewardNumTxt->SetText("x" + StringUtils::GetNumStr(DataStatic::player->GrantedAmount(*reward)));
    }

    m_panel->progressBar->SetValue(mission->Percent().ToFloat() / 100);
    m_panel->MissionBarTextTxt->SetText(fmt::format("{}/{}", mission->CurrentValue(), mission->MaxValue()));
    m_panel->GetBtn->SetInteractable(mission->IsReached());
    m_panel->GetBtn->GetComponent<Image>()->SetSprite(mission->IsReached() ? "kit_button_gold" : "kit_button_blue");
    m_panel->GetBtn->SetTitle(Localize(mission->IsReached() ? "Common_Claim" : "MissionPanel_Go"));
}

void MissionItem::OnClickItem() {
    if (missionModel_->IsReached()) {
        MissionManager::Inst().ComplereMissionByMissionId(missionModel_->MissionId());
    } else {
        EvtDispatcher::Trigger(Events::JumpToPanel, {missionModel_});
    }
}

void MissionPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    m_panel->DailyBtn->onClick.Set(Closure(this, [this] { ShowTab(true); }));
    m_panel->TotalBtn->onClick.Set(Closure(this, [this] { ShowTab(false); }));
    Listen(Events::UpdateMission, Bind(this, &MissionPanel::UpdateMission));
    Listen(Events::JumpToPanel, Bind(this, &MissionPanel::JumpToPanel));
    EveryFrame(Bind(this, &MissionPanel::TimeSchedule));
    TimeSchedule();
    UpdateMission();
}

void MissionPanel::ShowTab(bool daily) {
    isLeft_ = daily;
    UpdateMission();
}

void MissionPanel::UpdateMission() {
    auto& manager = MissionManager::Inst();
    const MissionList missions = ClosestFirst(isLeft_ ? manager.GetDailyissions() : manager.GetTopTreeMissions());

    SetShown(m_panel->DailyBtn->Find("On"), isLeft_);
    SetShown(m_panel->TotalBtn->Find("On"), !isLeft_);
    SetShown(m_panel->MissionList_Left, isLeft_);
    SetShown(m_panel->MissionList_Right, !isLeft_);
    SetShown(m_panel->TimeObj, isLeft_);
    SetShown(m_panel->ScrollObj, !missions.empty());
    SetShown(m_panel->AliceObj, missions.empty());
    // Only the visible list gets data. The other keeps its old rows until its tab is shown, and an
    // empty tab leaves its own list untouched, hidden along with ScrollObj.
    if (missions.empty()) {
        m_panel->AliceDescTxt->SetText(
            Localize(isLeft_ ? "MissionPanel_DailyCompeleted" : "MissionPanel_TopTreeCompeleted"));
    } else {
        (isLeft_ ? m_panel->MissionList_Left : m_panel->MissionList_Right)->SetData<MissionItem>(missions);
    }

    EvtDispatcher::Trigger(Events::UpdateThemeColor);
    RedPointManager::InspectMission();
}

void MissionPanel::TimeSchedule() {
    // Counts down to one day after the stored mission date: a date at 00:00, seen at 18:00, leaves
    // six hours. Once that day is over the difference turns negative, and the text stays at zero
    // until the date moves on.
    const double left = DataStatic::playerRecord->GetMissionDate().AddDays(1) - Clock::Now();
    m_panel->TimeInfo->SetText(TimeUtils::GetTimeStr24H(std::max(left, 0.0)));
}

void MissionPanel::JumpToPanel(const Payload& payload) {
    // Entry 0 is the mission that MissionItem::OnClickItem put in, so the type asked for here must
    // match the type stored there.
    if (JumpToMission(*payload.Get<std::shared_ptr<MissionModel>>(0))) CloseSelf();
}
