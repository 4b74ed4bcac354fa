/*
 * Shows the activity's targets and pays what is due when the panel opens. Init() wires the
 * buttons, draws the view and starts GetReward(), which claims after a short delay and then has
 * the waiting chests opened. Each frame redraws only the countdown, so the enter button keeps the
 * state it had at opening. The small missions fill a winding list, whose arrows wait for the
 * layout's callback, and the big one has its own block.
 */
#include "progression/panels/ChristmasAreaPanel.h"

#include "data/ImgNameConst.h"
#include "factory/model/ChapterModel.h"
#include "framework/ui/layout/SShapeGridLayoutGroup.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/ActivityAnalytics.h"
#include "progression/model/ChristmasMissionManager.h"
#include "progression/model/RotationActivityManager.h"
#include "progression/panels/ActivityOverTipPanel.h"
#include "progression/panels/ActivityTravel.h"
#include "progression/panels/ChristmasGiftRewardNode.h"
#include "screens/popups/GetPropsPanel.h"

QUELLAN_COMPONENT(ChristmasRewardNodeCom);
QUELLAN_COMPONENT(ChristmasAreaPanelCom);

namespace {

/// Lets the panel settle before a reward is revealed over it.
constexpr float kClaimDelay = 0.4f;

/// Shows the income against the mission's target, and tells whether that is reached.
bool ShowProgress(const ChristmasMissionModel& mission, Image& moneyIcon, Text& text) {
    const bool reached = mission.RefreshState() != eChristmasMissionState::unable;
    // Once the target is reached it stands in for the income: with a target of 100, an income of
    // 30 reads 30/100 and one of 150 reads 100/100.
    const BigInt income = reached ? mission.TargetValue() : ChristmasMissionManager::Income();
    text.SetText(StringUtils::GetNumStr(income) + "/" + StringUtils::GetNumStr(mission.TargetValue()));
    // The icon follows the activity's chapter, not the one the player is in, as the panel also
    // opens at home.
    const ThemeType theme = RotationActivityManager::Inst().GetChapter()->GetThemeType();
    moneyIcon.SetSprite(AppUtils::GetThemeSprite(ThemeImgType::Money, theme));
    return reached;
}

// Holds no reference to the panel, so it can be called after the panel has closed.
void OpenChests() { ChristmasMissionManager::Inst().OpenWaitingChests(true); }

}  // namespace

void ChristmasRewardNode::Init() {
    // The directions come from the parent's layout, so the arrow is set from its callback. The
    // rows share that parent, and each adds a handler of its own.
    gameObject->GetComponentInParent<SShapeGridLayoutGroup>()->callBack.Add(
        Bind(this, &ChristmasRewardNode::UpdateArrowIcon));
}

void ChristmasRewardNode::UpdateView(int, const Element& mission) {
    // Doubles as the row's index into s_direction, which UpdateArrowIcon() reads.
    id_ = mission->Id();
    const bool reached = ShowProgress(*mission, *m_panel->iconImg, *m_panel->incomeTxt);
    const auto& [reachedBg, aheadBg] = ImgNameConst::ChristmasRewardBg;
    m_panel->ChristmasRewardNodeImg->SetSprite(reached ? reachedBg : aheadBg);
    SetShown(m_panel->completedImg, reached);

    // The row has room for one prop, so it shows the mission's first; a mission must have at least
    // one.
    const PropModel& reward = *mission->Prop().at(0);
    m_panel->rewardIconImg->SetSprite(reward.GetBigIconUrl());
    ShowAmount(reward.GetPropNumToInt());
}

// The last three digits, without leading zeros.
void ChristmasRewardNode::ShowAmount(int amount) {
    const std::array<int, 3> digits{amount % 10, amount / 10 % 10, amount / 100 % 10};
    const std::array<Ref<Image>, 3> images{m_panel->rewardNum_d, m_panel->rewardNum_td, m_panel->rewardNum_hd};
    // Once a digit is shown the lower ones are too, zeros included: 205 shows 2, 0 and 5, while 50
    // hides only the hundreds. An amount of 0 shows no digit at all.
    bool higherShown = false;
    for (int place = 2; place >= 0; --place) {
        higherShown = higherShown || digits[place] != 0;
        SetShown(images[place], higherShown);
        images[place]->SetSprite(ImgNameConst::ChristmasRewardNumIcon.at(digits[place]));
    }
}

void ChristmasRewardNode::UpdateArrowIcon() {
    using enum SShapeGridLayoutGroup::Direction;
    const auto direction = gameObject->GetComponentInParent<SShapeGridLayoutGroup>()->s_direction.at(id_);
    SetShown(m_panel->downArrow, direction == Turn);
    SetShown(m_panel->rightArrow, direction == Forward);
    SetShown(m_panel->leftArrow, direction == Backward);
}

void ChristmasAreaPanel::Init() {
    HoldMask();
    m_panel->CloseBtn->onClick.Set(Bind(this, &ChristmasAreaPanel::CloseBtnCB));
    m_panel->EnterBtn->onClick.Set(Bind(this, &ChristmasAreaPanel::EnterBtnCB));
    EveryFrame(Bind(this, &ChristmasAreaPanel::UpdateTime));
    InitView();
    StartRoutine(GetReward());

    // The flag is set along with the report, so later openings send nothing.
    if (DataStatic::player->GetChristmasFirstOpen() == 0) {
        DataStatic::player->SetChristmasFirstOpen();
        ReportActivityEvent("Christmas_first_open");
    }
}

void ChristmasAreaPanel::InitView() {
    const auto& activity = RotationActivityManager::Inst();
    m_panel->TitleTxt->SetText(Localize(activity.GetChapter()->GetDisplayName()));
    // A player who is already in the chapter gets the text in place of the button, although the
    // activity is open.
    const bool canEnter = activity.IsOpening() && !DataStatic::player->GetIsAtActivityChapter();
    SetShown(m_panel->EnterBtn, canEnter);
    SetShown(m_panel->EmptyObj, !canEnter);
    m_panel->EmptyObj->SetText(
        Localize(activity.IsOpening() ? "ChristmasAreaPanel_KeepGoing" : "ChristmasAreaPanel_Over"));
    SetShown(m_panel->timeObj, activity.IsOpening());
    UpdateTime();
    ShowMissions();
}

void ChristmasAreaPanel::ShowMissions() {
    const auto& missions = ChristmasMissionManager::Inst();
    m_panel->RewardList->SetData<ChristmasRewardNode>(missions.SmallMissions());
    // Without a big mission its block is left as it was.
    if (const auto big = missions.BigMission()) {
        m_panel->BigRewardList->SetData<ChristmasGiftRewardNode>(big->Prop());
        SetShown(m_panel->completedImg, ShowProgress(*big, *m_panel->ProgressIcon, *m_panel->incomeTxt));
    }
}

void ChristmasAreaPanel::UpdateTime() {
    m_panel->timeTxt->SetText(TimeUtils::GetTimeStr_Christmas(RotationActivityManager::Inst().GetDuration(), false));
}

Routine ChristmasAreaPanel::GetReward() {
    co_await Seconds(kClaimDelay);
    const PropList props = ChristmasMissionManager::Inst().ClaimRewards();
    // With no props to show, the chests open at once; otherwise OpenChests goes to the props panel
    // as its callback, so the two do not compete for the screen.
    if (props.empty()) {
        OpenChests();
    } else {
        GetPropsPanel::OpenUI(props, true, Localize("Common_REWARDS"), OpenChests);
    }
}

void ChristmasAreaPanel::EnterBtnCB() {
    // The button was shown when the panel opened, and the activity may have ended since. The panel
    // closes only once the clouds cover it.
    if (RotationActivityManager::Inst().IsOpening()) ActivityTravel::Enter(Bind(this, &UIObject::CloseSelf));
}

void ChristmasAreaPanel::CloseBtnCB() {
    // The tip takes the activity's button away, so it waits until nothing is left to claim.
    if (RotationActivityManager::Inst().IsExchanging() && !ChristmasMissionManager::Inst().HasRewardDue()) {
        Mgr::uiMgr->Add<ActivityOverTipPanel>();
    }
    CloseSelf();
}
