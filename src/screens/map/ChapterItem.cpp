/*
 * Draws one chapter card of the map and carries out the move to the next chapter. UpdateView
 * compares the chapter's order with the player's level and picks the detailed or the veiled face.
 * BuildCB checks the price, lets MoveInto pay and unlock, then puts up the CloudPanel and closes
 * the map. GetReward opens a chapter's chest once, and both the button and its handler hold back
 * while the clouds are shown.
 */
#include "screens/map/ChapterItem.h"

#include "data/Const.h"
#include "data/ConstStr.h"
#include "data/ImgNameConst.h"
#include "data/RedPointEvent.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/AchievementModel.h"
#include "progression/model/GuideManager.h"
#include "progression/model/MissionManager.h"
#include "screens/map/MapPanel.h"
#include "screens/rows/PropRows.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/system/panels/CloudPanel.h"
#include "shop/panels/ChestOpenPanel.h"

QUELLAN_COMPONENT(PicNodeCom);
QUELLAN_COMPONENT(ChapterItemCom);

namespace {

// An id of -1 means that the chapter has no chest.
bool HasChest(const ChapterModel& chapter) { return chapter.GetChestId() != -1; }

/// The journey to a new chapter ends by giving its chest.
bool IsTravelling() {
    const auto clouds = Mgr::uiMgr->Get<CloudPanel>();
    return clouds && clouds->IsShown();
}

// The factor is shown as a percentage: an income plus of 2 reads "x200%".
std::string IncomeBonusText(const ChapterModel& chapter) { return Format("x{0}%", chapter.GetIncomePlus() * 100); }

std::vector<std::string> IconsOfWhatItBrings(const ChapterModel& chapter) {
    std::vector<std::string> icons;
    for (const int id : chapter.GetUnlockedMachineIds()) {
        // Listed ids may be negative, so the lookup goes by their size. An id that matches no
        // machine is skipped and gets no icon.
        const auto machine = DataStatic::player->GetMachineById(std::abs(id));
        if (!machine) continue;
        // Machine types count from 1 and the icon table from 0, so type 1 takes entry 0.
        const std::string icon = ImgNameConst::MachineCircleIcon.at(static_cast<size_t>(machine->GetMachineType()) - 1);
        // A machine with a position above 1 uses the sprite whose name ends in "+1".
        icons.push_back(machine->GetPositionId() > 1 ? icon + "+1" : icon);
    }
    if (HasChest(chapter)) icons.emplace_back(ImgNameConst::RewardCircleIcon);
    return icons;
}

void MoveInto(ChapterModel& chapter) {
    PlayerModel& player = *DataStatic::player;
    // The chapter being left is fetched before the unlock, because both the analytics event and
    // UnlockChapter need it.
    const auto left = player.GetCurrentNormalChapter();
    const Ledger::SourceScope source(Ledger::Source::Chapter);
    player.ReduceProps(chapter.GetUnlockCostProps());
    Mgr::analyMgr->Event(Format(Const::CH_PASS, left->GetId()), ToText(DataStatic::playerRecord->GetGameTimeStage()));
    chapter.UnlockChapter(left->GetChapterInfo());
    player.CheckAchiByAchiType(AchievementType::Unlock, "chapter", -1);
    player.Save();

    MissionManager::Inst().AddMissionCurrentValueByType(eMissionType::UnLock, eMissionChildType::Map,
                                                        chapter.GetChapterOrder());
    GuideManager::Ins().NextGuideModel(false);
    SupermarketManager::Inst().FinishOrder();
    // Until the manager button lesson has been passed, the listed steps lose their pass mark here,
    // so that they can be taught again in the new chapter.
    if (GuideManager::isPass(GuideId::ShowManagerButton)) return;
    for (const int step : GuideId::kRetakenInANewChapter) DataStatic::playerRecord->DelGuidePass(step);
}

}  // namespace

void ChapterItem::Init() {
    m_panel->BuildBtn->onClick.Add(Bind(this, &ChapterItem::BuildCB));
    m_panel->GetReward->onClick.Add(Bind(this, &ChapterItem::GetReward));
}

void ChapterItem::UpdateView(int, const Element& chapter) {
    chapterModel_ = chapter;
    // Zero is the current chapter, negative a passed one, positive one still to come. For a player
    // at level 3, order 2 gives -1 (passed), order 4 gives 1 (next, with details and price) and
    // order 5 gives 2 (veiled).
    const int ahead = chapter->GetChapterOrder() - DataStatic::player->GetChapterLevel();
    const bool near = ahead <= 1;
    ChapterItemCom& view = *m_panel;
    view.ChapterCardImg->SetSprite(chapter->GetChapterIcon(near));
    near ? ShowDetails() : ShowVeiled();

    SetShown(view.BuildBtn, ahead > 0);
    SetShown(view.NewIcon, ahead > 0);
    SetShown(view.PluginImg, ahead > 0);
    SetShown(view.Here, ahead == 0);
    SetShown(view.ChapterCardPass, ahead < 0);
    // CanGetReward is true once the chest has been taken, since GetReward sets that mark before
    // opening it; hence the negation. Only the current chapter offers its chest.
    SetShown(view.GetReward, ahead == 0 && HasChest(*chapter) && !chapter->CanGetReward() && !IsTravelling());
    if (ahead == 1) view.redPointCom->Regist(RedPointEvent::Map_Chapter + ToText(chapter->GetChapterOrder()));
}

void ChapterItem::ShowDetails() {
    const ChapterModel& chapter = *chapterModel_;
    m_panel->NameTxt->SetText(Localize(chapter.GetDisplayName()));
    m_panel->IntroductionTxt->SetText(Localize(chapter.GetSceneInfo()));
    m_panel->PluginText->SetText(IncomeBonusText(chapter));
    m_panel->MachineIcon->SetData<PicNode>(IconsOfWhatItBrings(chapter));
    m_panel->CostProps->SetData<CostPropItem>(chapter.GetUnlockCostProps());
    m_panel->BuildBtn->SetInteractable(DataStatic::player->HasEnoughProps(chapter.GetUnlockCostProps()));
}

// Each prop keeps its id but gets -1 as its amount, so the real price never reaches the row. The
// button is disabled here whatever the player owns.
void ChapterItem::ShowVeiled() {
    PropList secretPrice;
    for (const PropPtr& prop : chapterModel_->GetUnlockCostProps())
        secretPrice.push_back(PropModel::New(prop->GetPropId(), -1));
    m_panel->NameTxt->SetText(Localize(ConstStr::DefaultChapterName));
    m_panel->IntroductionTxt->SetText(Localize(ConstStr::DefaultChapterDesc));
    m_panel->PluginText->SetText("x????");
    m_panel->MachineIcon->SetData<PicNode>({ImgNameConst::DefaultCircleIcon});
    m_panel->CostProps->SetData<CostPropItem>(std::move(secretPrice));
    m_panel->BuildBtn->SetInteractable(false);
}

void ChapterItem::SetSelect(bool isSelect) {
    // The tween restarts only on the step from unselected to selected; selecting a selected card
    // again does not replay it.
    if (!std::exchange(selected_, isSelect) && isSelect) m_panel->SelectTween->Restart();
}

void ChapterItem::BuildCB() {
    // A local copy keeps this chapter alive and fixed to the end of the function, even if a
    // refresh of the map gives the row another model in the meantime.
    const auto chapter = chapterModel_;
    if (chapter->IsUnlocked() || !DataStatic::player->HasEnoughProps(chapter->GetUnlockCostProps())) return;
    MoveInto(*chapter);
    // The clouds go up before the event below, so that a map redrawn by it can already see the
    // journey and hold back the chest button.
    Mgr::uiMgr->Add<CloudPanel>()->PlaySceneChangeAnim(Localize(chapter->GetDisplayName()),
                                                       chapter->GetChapterIcon(true), IncomeBonusText(*chapter));
    EvtDispatcher::Trigger(Events::OnClickUnlockBtn);
    Mgr::uiMgr->Close<MapPanel>();
}

void ChapterItem::GetReward() {
    // Repeats the conditions under which the button is shown, so a click that arrives late opens
    // no second chest.
    if (chapterModel_->CanGetReward() || IsTravelling()) return;
    // Marked first, so that the save that holds the chest also holds the mark.
    chapterModel_->SetGetReward(true);
    ChestOpenPanel::OpenChest(ChestType::ShopPanel_RARECHEST, true);
    EvtDispatcher::Trigger(Events::OnClickUnlockBtn);
}
