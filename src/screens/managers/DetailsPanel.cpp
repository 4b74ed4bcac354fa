/*
 * Draws one manager's card, skills, upgrade cost and workplace in a pop-up, and carries out the
 * hire or level-up from it. The static openers add the panel, hand it the manager and draw it; the
 * handlers bound in Init rely on that manager being set. A tap on the level-up button first
 * settles the pop-up for lacking resources, then changes the player's data and raises a refresh
 * event, which comes back to RefreshView and redraws the panel. Tutorial steps start after a short
 * wait and move on once the level-up is done.
 */
#include "screens/managers/DetailsPanel.h"

#include <vector>

#include "data/Const.h"
#include "data/ImgNameConst.h"
#include "data/RedPointEvent.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "features/village/model/VillageHouseModel.h"
#include "framework/audio/AudioManager.h"
#include "framework/utils/AppUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "screens/RedPointManager.h"
#include "screens/machines/UpgradeLooks.h"
#include "screens/managers/ManagerLooks.h"
#include "screens/managers/ResourceNotEnoughPanel.h"

QUELLAN_COMPONENT(SkillItemCom);
QUELLAN_COMPONENT(DetailsPanelCom);

namespace {

constexpr int kYardForkliftManager = 29;
// The auto-collect skill works as a switch: level 2 and above reads as on, anything lower as off.
constexpr int kAutoCollectLevel = 2;
constexpr const char* kForkliftPicture = "MachineVechicles/pic_vehicles_02";

/// Where a manager works.
struct Post {
    // ShowPost passes this through Localize, even when it is the name of a village house.
    std::string nameKey;
    std::string picture;
};

// The talent's enum value is its index into the picture table. Two talents add a theme-dependent
// ending to that base name, and the accept-time one also gets its own name key. Its new value is
// built in full before the assignment, so the old picture can still be read there.
Post SalesPost(eAdvancedModel talent) {
    const ThemeType theme = DataStatic::player->GetCurrentNormalChapter()->GetThemeType();
    Post post{"DetailsPanel_Selling_Order", ImgNameConst::eAdvancedModelImg.at(static_cast<size_t>(talent))};
    if (talent == eAdvancedModel::OrderRewardPer)
        post.picture += EnumName(AppUtils::GetThemeType(ThemeImgType::OutputPlus, theme));
    if (talent == eAdvancedModel::AcceptTimeAdd) {
        post = {"DetailsPanel_Selling_AcceptTime",
                post.picture + EnumName(AppUtils::GetThemeType(ThemeImgType::MachieAccel, theme))};
    }
    return post;
}

// Types without a case of their own reach the default branch, which dereferences the manager's
// machine, so a new type that serves no machine needs its own case. The village case likewise
// counts on the house being found.
Post PostOf(const std::shared_ptr<ManagerModel>& manager) {
    using enum eManagerType;
    switch (const eManagerType type = manager->GetManagerType()) {
        case Transport: return {Format("DetailsPanel_Transport_{0}", manager->GetPositionId()), kForkliftPicture};
        case Warehouse: return {"DetailsPanel_Warehouse", "Skill/storage"};
        case Selling: return SalesPost(manager->GetManagerAdvModel());
        case Supermarket: return {"DetailsPanel_Selling_Supermarket", SalesPost(manager->GetManagerAdvModel()).picture};
        case Village: {
            const auto house = DataStatic::player->GetVillageHouseById(manager->GetPositionId());
            return {house->GetName(), house->GetHouseIcon()};
        }
        case Construction:
            // Manager 29 is of the construction type but is shown with a transport text and the
            // forklift picture, so the id has to be tested before the general construction result.
            if (manager->GetId() == kYardForkliftManager) return {"DetailsPanel_Transport_2", kForkliftPicture};
            return {"Construction_Title", ImgNameConst::ConstructionIcon_Manager};
        default:
            return {Format("DetailsPanel_{0}Machine", EnumName(type)),
                    UpgradeLooks::MachinePicture(ImgNameConst::MachineIcon,
                                                 *DataStatic::player->GetMachineByManager(manager))};
    }
}

bool IsVillageHireGuided() {
    return DataStatic::player->GetIsAtVillageChapter() && !GuideManager::isPass(GuideId::HireVillageManager);
}

// The dot is registered and triggered through this one path, so both calls must build it from the
// same manager. Selling managers go under the right-hand branch, other types under the left.
std::string DotPath(const ManagerModel& manager) {
    const bool isSales = manager.GetManagerType() == eManagerType::Selling;
    return Format("{0}/{1}/Details", isSales ? RedPointEvent::Manager_Right : RedPointEvent::Manager_Left,
                  manager.GetName());
}

}  // namespace

// For a hired manager, a skill at level 3 puts the level 3 text in the title and the level 4 text
// below it. At the maximum the next figure is hidden and GetDesc is not asked for a level beyond
// the last.
void SkillItem::UpdateView(int, const ManagerSkill& row) {
    const std::shared_ptr<SkillModel>& skill = row.skill;
    const std::string name = Localize(skill->Name());
    const bool isSwitch = skill->SkillType() == SkillType::VillageHouseIncomAuto;
    const bool isMax = isSwitch ? skill->Lv() >= kAutoCollectLevel : skill->IsMaxLv();
    if (isSwitch) {
        m_panel->TitleTxt->SetText(Format("{0}:  <color=\"{1}\">{2}</color>", name, isMax ? "#15DA56" : "#FF0000",
                                          Localize(isMax ? "Common_On" : "Common_Off")));
    } else if (row.isHired) {
        m_panel->TitleTxt->SetText(name + "  " + skill->GetDesc(skill->Lv()));
    } else {
        // Before the hire the level-0 figure is paid to no one; the next level is what hiring brings.
        m_panel->TitleTxt->SetText(name);
    }
    m_panel->IconImg->SetSprite(skill->GetIcon());
    m_panel->nextTitleTxt->SetText(Localize(isMax ? "DetailsPanel_MaxLv" : "DetailsPanel_NextLv"));
    SetShown(m_panel->nextProfitTxt, !isMax);
    if (!isMax) m_panel->nextProfitTxt->SetText(isSwitch ? "ON" : skill->GetDesc(skill->Lv() + 1));
}

// The manager is stored before anything is drawn, because the Show methods read it. Init binds
// handlers and leaves the drawing to this method for the same reason.
void DetailsPanel::AddDetailPanel(std::shared_ptr<ManagerModel> manager) {
    const auto panel = Mgr::uiMgr->Add<DetailsPanel>();
    panel->managerModel_ = std::move(manager);
    panel->m_panel->redPointCom->Regist(DotPath(*panel->managerModel_));
    panel->UpdateManager();
    panel->StartRoutine(panel->InspectGuide());
}

// Nothing is levelled up here, even if the cards and coins suffice: OpenNotEnough then adds no
// pop-up and the player still has to tap the button.
void DetailsPanel::AddDetailPanelAndClick(std::shared_ptr<ManagerModel> manager) {
    AddDetailPanel(std::move(manager));
    Mgr::uiMgr->Get<DetailsPanel>()->OpenNotEnough();
}

void DetailsPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    CloseOn(m_panel->CloseAreaBtn);
    m_panel->LevelUpBtn->onClick.Add(Bind(this, &DetailsPanel::OnClickLevelUpBtn));
    // OffBtn stands for the off state, so tapping it turns auto-order on; OnBtn does the reverse.
    m_panel->OffBtn->onClick.Add(Closure(this, [this] { SetAutoOrder(true); }));
    m_panel->OnBtn->onClick.Add(Closure(this, [this] { SetAutoOrder(false); }));
    m_panel->DetailBtn->onClick.Add(Bind(this, &DetailsPanel::OnClickDetailBtn));
    Listen(Events::OnUnlockManager, Bind(this, &DetailsPanel::RefreshView));
    Listen(Events::OnRefreshMgrCard, Bind(this, &DetailsPanel::RefreshView));
}

// The first payload value must be a manager. If it is a different one, that is logged, and the
// redraw still uses the panel's own manager.
void DetailsPanel::RefreshView(const Payload& payload) {
    if (payload.Get<std::shared_ptr<ManagerModel>>(0)->GetId() != managerModel_->GetId()) {
        Log::Warning("detailpanel refreview 传入经理与当前经理不一致");
    }
    UpdateManager();
}

void DetailsPanel::UpdateManager() {
    const ManagerModel& manager = *managerModel_;
    ShowCard();
    ShowCost();
    ShowPost();

    std::vector<ManagerSkill> skills;
    const bool isHired = manager.GetLv() > 0;
    // An icon name of "-1" keeps a basic skill out of the list. Advanced skills follow without
    // that test.
    for (const auto& skill : manager.GetSkills())
        if (skill->GetIcon() != "-1") skills.push_back({skill, isHired});
    for (const auto& skill : manager.GetAdvSkills()) skills.push_back({skill, isHired});
    m_panel->SkillContent->SetData<SkillItem>(std::move(skills));
    // The dot can also light for a manager not yet hired, since level 0 is below the maximum.
    // CanLevelUp does not look at the maximum, hence the separate level test.
    RedPointHandler::TriggerRed(DotPath(manager),
                                manager.GetLv() < Const::MANAGER_MAX_LEVEL && ManagerLooks::CanLevelUp(manager));
}

// Level 0 counts as not hired and gives the silhouette, the lock text and no level. At the maximum
// the slider goes and the count gives way to a fixed text.
void DetailsPanel::ShowCard() {
    const ManagerModel& manager = *managerModel_;
    const bool isHired = manager.GetLv() > 0;
    const bool isMax = manager.GetLv() >= Const::MANAGER_MAX_LEVEL;
    m_panel->TitleTxt->SetText(manager.GetName());
    m_panel->mainImg->SetColor(ManagerLooks::CardColor());
    m_panel->CharacterBg->SetSprite(manager.GetCardDis());
    m_panel->CharacterBg->SetColor(ManagerLooks::CardColor());
    m_panel->CharacterIcon->SetSprite(isHired ? manager.GetCard() : manager.GetCardDisShadow());
    m_panel->CharacterIcon->SetColor(isHired ? Color::White() : ManagerLooks::SilhouetteColor());
    m_panel->TopLight->SetSprite(ImgNameConst::CardToplight.at(manager.GetStar()));
    m_panel->IconSet1->SetSprite(ImgNameConst::CardQuality.at(manager.GetStar()));
    m_panel->LevelTxt->SetText(Format("LV.{0}", manager.GetLv()));
    m_panel->ExpText->SetText(isMax ? Localize("Common_Max") : ManagerLooks::CardCount(manager));
    m_panel->ExpSlider->SetValue(ManagerLooks::CardShare(manager));
    SetShown(m_panel->LevelImg, isHired);
    SetShown(m_panel->TopLight, isHired);
    SetShown(m_panel->Experience, isHired);
    SetShown(m_panel->ExpSlider, !isMax);
    SetShown(m_panel->Locked, !isHired);
}

void DetailsPanel::ShowCost() {
    const ManagerModel& manager = *managerModel_;
    const bool isMax = manager.GetLv() >= Const::MANAGER_MAX_LEVEL;
    const CostRes cost = manager.GetCurrentUpgradeCost();
    const int spare = manager.GetUnusedCardNum();
    const int needed = manager.GetCurrentUpgradeCard();
    SetShown(m_panel->LevelUpBtn, !isMax);
    SetShown(m_panel->MaxNote, isMax);
    m_panel->LevelUpTxt->SetText(Localize(manager.GetLv() > 0 ? "Common_LevelUp" : "DetailsPanel_Unlock"));
    m_panel->IconSet2->SetSprite(ImgNameConst::CardQuality.at(manager.GetStar()));
    // With 3 spare cards of 5 needed, the 3 is drawn in red; with 5 or more the count stays plain.
    m_panel->CardCostTxt->SetText(Format(spare < needed ? "<color=#dc143C>{0}</color>/{1}" : "{0}/{1}", spare, needed));
    SetShown(m_panel->starImg, cost.GetRes(eRes::OrderCoin) > 0);
    m_panel->StarCostTxt->SetText(cost.GetRes(eRes::OrderCoin).ToString());
    // The colour follows the whole cost, not just the order coins printed here.
    m_panel->StarCostTxt->SetColor(DataStatic::player->HasEnoughRes(cost) ? Color::White() : Color{1, 0, 0, 1});
}

void DetailsPanel::ShowPost() {
    const Post post = PostOf(managerModel_);
    m_panel->MachineNameTxt->SetText(Localize(post.nameKey));
    // An empty picture name leaves the sprite that is already there.
    if (!post.picture.empty()) m_panel->MachineImageImg->SetSprite(post.picture);
    SetShown(m_panel->AutoOrder, managerModel_->GetManagerType() == eManagerType::Warehouse);
    SetShown(m_panel->OnBtn, managerModel_->IsUnlocked() && managerModel_->IsAutoOrder());
}

void DetailsPanel::OnClickLevelUpBtn() {
    if (!IsOpen()) return;
    // A purchase of what was lacking comes through here too, and its pop-up goes first.
    OpenNotEnough();
    // Exactly one of two things follows a tap: either OpenNotEnough has just added its pop-up, or
    // the level-up goes ahead.
    if (ManagerLooks::CanLevelUp(*managerModel_)) LevelUp();
}

// The player's data changes first, so that the refresh event, the bubble and the red dots all work
// with the new level. The panel is redrawn by its own listener for that event, not by a direct
// call.
void DetailsPanel::LevelUp() {
    Mgr::audioMgr->PlaySound(UpgradeLooks::kEvolveSound);
    DataStatic::player->ManagerLevelUp(managerModel_->GetId());
    EvtDispatcher::Trigger(Events::OnRefreshMgrCard, {managerModel_});
    m_panel->LevelUp->Play();
    // Managers who serve no machine get no multiplier bubble.
    if (const auto machine = DataStatic::player->GetMachineByManager(managerModel_)) {
        UpgradeLooks::ShowMultiplierBubble(*machine, managerModel_->GetCurrentAddPlus());
    }
    // In the first-manager tutorial the panel closes itself before the guide moves on. The lines
    // after this block use no member of the panel.
    if (!GuideManager::isPass(GuideId::FirstManager)) {
        CloseSelf();
        GuideManager::Ins().NextGuideModel(true);
    }
    RedPointManager::InspectManager();
    if (IsVillageHireGuided()) GuideManager::Ins().NextGuideModel(true);
    EvtDispatcher::Trigger(Events::UpdateThemeColor);
}

void DetailsPanel::OpenNotEnough() {
    Mgr::uiMgr->Close<ResourceNotEnoughPanel>();
    if (!ManagerLooks::CanLevelUp(*managerModel_)) Mgr::uiMgr->Add<ResourceNotEnoughPanel>()->SetManager(managerModel_);
}

// A manager not yet unlocked cannot switch auto-order. The button is updated directly, so no full
// redraw is needed.
void DetailsPanel::SetAutoOrder(bool on) {
    if (!managerModel_->IsUnlocked()) return;
    managerModel_->SetAutoOrder(on);
    SetShown(m_panel->OnBtn, on);
    EvtDispatcher::Trigger(Events::UpdateAutoOrderStage);
}

void DetailsPanel::OnClickDetailBtn() {
    // The explanation is found by position: it must stay the first child of the button in the
    // template.
    const Ref<SceneObject> explanation = m_panel->DetailBtn->Owner().Child(0);
    explanation->SetActive(!explanation->IsActiveSelf());
}

// The first-manager guide takes precedence, and the village one is considered only once that is
// passed. Both point at the level-up button.
Routine DetailsPanel::InspectGuide() {
    co_await RealSeconds(UpgradeLooks::kSettleSeconds);
    const Ref<SceneObject> button = m_panel->LevelUpBtn->OwnerRef();
    if (!GuideManager::isPass(GuideId::FirstManager)) {
        GuideManager::Ins().StartGuide(GuideId::FirstManager, button);
    } else if (IsVillageHireGuided()) {
        GuideManager::Ins().InspectGuide(GuideId::HireVillageManager, button);
    }
}
