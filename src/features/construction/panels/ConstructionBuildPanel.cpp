/*
 * Draws the yard while it is still being built and takes the payments and skips for it. A refresh
 * event leads to RefreshVilageBuild, which either swaps the panel for the ConstructionPanel or
 * hands the list one model per row and then looks for a guide to start. A row draws its price, its
 * countdown or its tick according to its unlock state. Presses that pay or skip change the
 * ConstructionManager and not the widgets, so the buttons follow at the next redraw, while the
 * countdown is polled every frame.
 */
#include "features/construction/panels/ConstructionBuildPanel.h"

#include <cmath>

#include "data/Const.h"
#include "data/ImgNameConst.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/construction/panels/ConstructionPanel.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/GuideManager.h"
#include "screens/popups/PromptPopPanel.h"
#include "services/ads/RewardedAdvert.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/GemPrice.h"

QUELLAN_COMPONENT(ConstructionBuildPanelCom);
QUELLAN_COMPONENT(ConstructionBuildNodeCom);

namespace {

// In seconds, as AccelUnlockTime is given them. The skip button's title shows the same constant in
// minutes, so the two stay in step.
constexpr int kAdvertSkipSeconds = Const::ConstructionSkipMin * 60;

ConstructionManager& Yard() { return ConstructionManager::Inst(); }

// Turns the enum value into the number the player reads, so value 0 becomes 1. GateOf looks up the
// chapter by the same number.
int NumberOf(ConstructionStage stage) { return static_cast<int>(stage) + 1; }

/// Stage n waits for the chapter with the id n. Empty once the player has come that far.
std::string GateOf(ConstructionStage stage) {
    const auto gate = DataStatic::player->GetChapterModelByIndex(NumberOf(stage));
    // Either sign is enough: the chapter has an open time, or the current normal chapter has an id
    // at least as high. With a gate of id 2, a player in chapter 3 passes even if the open time is
    // empty.
    const bool isReached =
        !gate->GetOpenTime().empty() || DataStatic::player->GetCurrentNormalChapter()->GetId() >= gate->GetId();
    return isReached ? "" : Localize("ConstructionBuildPanel_Error", Localize(gate->GetDisplayName()));
}

}  // namespace

void ConstructionBuildPanel::Init() {
    CloseOn(m_panel->CloseBtn);
    Listen(Events::RefreshConstruction, Bind(this, &ConstructionBuildPanel::RefreshVilageBuild));
    Listen(Events::InspectGuide, Bind(this, &ConstructionBuildPanel::RefreshVilageBuild));
    RefreshVilageBuild();
}

void ConstructionBuildPanel::RefreshVilageBuild() {
    // Events can still arrive when the panel is no longer open, and without this test they would
    // open the ConstructionPanel again.
    if (!IsOpen()) return;
    if (Yard().IsUnlocked()) {
        CloseSelf();
        Mgr::uiMgr->Add<ConstructionPanel>();
        return EvtDispatcher::Trigger(Events::UpdateThemeColor);
    }
    // The rows have to exist before InspectGuide, which takes the first one from the list.
    UpdateVillageModels();
    InspectGuide();
}

void ConstructionBuildPanel::UpdateVillageModels() {
    std::vector<ConstructionBuildModel> stages;
    // In the second stage the list is the finished first stage followed by the current one. In the
    // first stage it holds the current one alone.
    if (Yard().GetConstructionStage() == ConstructionStage::Stage2) {
        stages.emplace_back(ConstructionStage::Stage1, UnlockStage::Unlocked);
    }
    stages.emplace_back(Yard().GetConstructionStage(), Yard().GetUnlockStage());
    m_panel->Stages->SetData<ConstructionBuildNode>(std::move(stages));
}

void ConstructionBuildPanel::InspectGuide() {
    GuideManager& guide = GuideManager::Ins();
    // Row 0 is the running stage only during the first stage. In the second it is the finished
    // one, so that branch does not point the guide at its buttons.
    const ConstructionBuildNodeCom& first = *m_panel->Stages->GetItem<ConstructionBuildNode>(0)->m_panel;
    const bool isRunning = Yard().GetUnlockStage() == UnlockStage::Unlocking;
    if (Yard().GetConstructionStage() == ConstructionStage::Stage2) {
        if (!isRunning) guide.InspectGuide(GuideId::YardSecondStage);
    } else if (!isRunning) {
        guide.InspectGuide(GuideId::BuildYard, &first.BuildBtn->Owner());
    } else if (!GuideManager::isPass(GuideId::BuildYard)) {
        guide.PassGuide(GuideId::BuildYard);
        guide.FinishGuide(true);
    } else if (Yard().GetUnlockTime() <= 0) {
        guide.InspectGuide(GuideId::YardFirstStageDone, &first.ComBtn->Owner());
    }
}

void ConstructionBuildNode::Init() {
    m_panel->BuildBtn->onClick.Set(Bind(this, &ConstructionBuildNode::Build));
    m_panel->BuildBtn->onClickDisModel = Bind(this, &ConstructionBuildNode::BuildDis);
    m_panel->SkipBtn->OnClickCB = Bind(this, &ConstructionBuildNode::Skip);
    m_panel->GemSkipBtn->onClick.Set(Bind(this, &ConstructionBuildNode::GemSkip));
    m_panel->ComBtn->onClick.Set(Bind(&Yard(), &ConstructionManager::CompleteUnlockStage));
    EveryFrame(Bind(this, &ConstructionBuildNode::FollowCountdown));
}

void ConstructionBuildNode::UpdateView(int, const ConstructionBuildModel& stage) {
    stage_ = stage;
    const UnlockStage state = stage.GetBuildType();
    m_panel->Icon->SetSprite(ImgNameConst::ConstructionIcon.at(stage.GetBuildStage()));
    m_panel->StageTitle->SetText(
        Format("{0} {1}/{2}", Localize("Common_Stage"), NumberOf(stage.GetStage()), Const::VillageMaxStage));
    // A finished stage writes no description, so the text of an earlier state has to be cleared
    // from the row.
    m_panel->Desc->SetText("");
    SetShown(m_panel->BuildBtn, state == UnlockStage::Lock);
    SetShown(m_panel->Progress, state == UnlockStage::Unlocking);
    SetShown(m_panel->Bottom, state == UnlockStage::Unlocking);
    SetShown(m_panel->Complete, state == UnlockStage::Unlocked);
    if (state == UnlockStage::Lock) DrawNotBegun();
    if (state == UnlockStage::Unlocking) DrawRunning();
}

void ConstructionBuildNode::DrawNotBegun() {
    const std::string gate = GateOf(stage_->GetStage());
    const std::string time = Localize("ConstructionPanel_BuildTime", TimeUtils::GetTimeStr24H(stage_->GetBuildTime()));
    // A closed gate is put in red above the build time. An open one leaves the time alone.
    m_panel->Desc->SetText(gate.empty() ? time : "<color=#FF0000>" + gate + "</color>\n" + time);

    const PropPtr& cost = stage_->GetCostProp();
    m_panel->CostIcon->SetSprite(cost->GetIconUrl());
    m_panel->CostNum->SetText(StringUtils::GetNumStr(cost->GetPropNum()));
    // Both the gate and the price must be met. Otherwise a press is meant for BuildDis, which
    // tests them again.
    m_panel->BuildBtn->SetInteractable(gate.empty() && DataStatic::player->HasEnoughProp(cost));
}

void ConstructionBuildNode::DrawRunning() {
    // Comes first because it sets time_, on which the choice of buttons below depends.
    UpdateTime();
    const bool isDue = time_ <= 0;
    const bool hasNoAds = DataStatic::shop->HasNoad();
    m_panel->Desc->SetText(Localize("ConstructionBuildPanel_UnderConstruction"));
    m_panel->SkipBtn->SetTitle(Localize("ConstructionBuildPanel_Skip", Const::ConstructionSkipMin));
    // While time is left there is one way to skip: by advert, or by gems for players without
    // adverts. At zero both give way to the completion button.
    SetShown(m_panel->SkipBtn, !isDue && !hasNoAds);
    SetShown(m_panel->GemSkipBtn, !isDue && hasNoAds);
    SetShown(m_panel->ComBtn, isDue);
    if (!isDue) RewardedAdvert::ReportShown(Format("PassConstruction_{0}", EnumName(stage_->GetStage())));
}

void ConstructionBuildNode::UpdateTime() {
    // The manager's time may fall below zero. The clamp keeps the bar at no more than full and the
    // gem price from being worked out on a negative time.
    time_ = std::max(Yard().GetUnlockTime(), 0.0f);
    // With 150 of 600 seconds left this is 1 - 0.25 = 0.75, shown as 75.0%.
    const float done = 1 - time_ / stage_->GetBuildTime();
    m_panel->Time->SetText(TimeUtils::GetTimeStr24H(time_));
    m_panel->Bar->SetValue(done);
    m_panel->Percent->SetText(time_ > 0 ? Format("{0:0.0}%", done * 100) : "100%");
    GemPrice::Show(*m_panel->GemSkipBtn->Title, AppUtils::GetGemSkipNum(time_));
}

void ConstructionBuildNode::FollowCountdown() {
    // A row that has never drawn a countdown still has time_ at 0 and is passed over, as is one
    // that has run out. Only the time, bar, percentage and gem price move here; the buttons are
    // chosen in DrawRunning.
    if (time_ > 0 && time_ != Yard().GetUnlockTime()) UpdateTime();
}

void ConstructionBuildNode::Build() {
    // The price is tested again at the press, since the button shows the state of the last redraw.
    // BuildDis returns here only if the price can be paid, so the two do not call each other
    // endlessly.
    if (!DataStatic::player->HasEnoughProp(stage_->GetCostProp())) return BuildDis();
    // Has to be alive while the prop is taken, so that the spending falls under the yard as its
    // source.
    const Ledger::SourceScope source(Ledger::Source::Yard);
    DataStatic::player->ReduceProp(stage_->GetCostProp());
    Yard().UnlockVillage();
}

void ConstructionBuildNode::BuildDis() {
    const std::string gate = GateOf(stage_->GetStage());
    // The factory has gone on earning since the button was drawn.
    if (gate.empty() && DataStatic::player->HasEnoughProp(stage_->GetCostProp())) return Build();
    // A closed gate is named before a lack of resources, so a player who fails both tests reads
    // about the chapter.
    PromptPopPanel::ShowStr(gate.empty() ? Localize("ResourceNotEnoughPanel_Title") : gate);
}

void ConstructionBuildNode::Skip() {
    // The callback captures nothing from the row, so it does not matter whether the row still
    // exists when it runs.
    RewardedAdvert::Watch("VillageBuild", [] { Yard().AccelUnlockTime(kAdvertSkipSeconds); });
}

void ConstructionBuildNode::GemSkip() {
    // Worked out from time_, as the button's title was, so the player pays the price on show.
    const int gems = AppUtils::GetGemSkipNum(time_);
    if (!DataStatic::player->HasEnoughProp(Const::Gem, gems)) return;
    const Ledger::SourceScope source(Ledger::Source::Yard);
    DataStatic::player->ReduceProp(Const::Gem, gems);
    // The whole build time, rounded up, covers whatever is left of it: 90.5 seconds become 91.
    Yard().AccelUnlockTime(static_cast<int>(std::ceil(stage_->GetBuildTime())));
}
