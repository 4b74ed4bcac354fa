/*
 * Draws one upgrade row and buys levels of a machine's income or speed. UpdateView copies the
 * upgrade, lets ShowIncome or ShowSpeed set the price and say whether a level may be had, and then
 * combines that with the player's money in canTouch. The button handlers rely on what the last
 * redraw left in canTouch, evolves_ and costValue_. A purchase goes through the player model, and
 * the row shows the new level when the panel next updates it.
 */
#include "screens/machines/MachineItem.h"

#include "data/Const.h"
#include "data/ConstInt.h"
#include "data/ImgNameConst.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/MachineModel.h"
#include "factory/model/ManagerModel.h"
#include "framework/audio/AudioManager.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "screens/machines/MachinePanel.h"
#include "screens/machines/UpgradeLooks.h"
#include "screens/managers/DetailsPanel.h"
#include "services/ads/panels/MoneyPanel.h"
#include "shop/model/DiamondCollectionModel.h"

QUELLAN_COMPONENT(MachineItemCom);

namespace {

constexpr Color kNormalColor = Color::FromRgb(0x05BAF6);
constexpr Color kHighLightColor = Color::FromRgb(0x9ADFF6);

void PlayEvolveSound() { Mgr::audioMgr->PlaySound(UpgradeLooks::kEvolveSound, 1, true); }

}  // namespace

void MachineItem::Init() {
    m_panel->Btn->onClick.Add(Bind(this, &MachineItem::BtnCB));
    m_panel->Btn->onClickDisModel = Bind(this, &MachineItem::OnDisabledPress);
    m_panel->PriceIcon->SetSprite(UpgradeLooks::MoneyIcon());
    m_panel->Fill->SetColor(kNormalColor);
}

void MachineItem::UpdateView(int, const MachineUpgrade& upgrade) {
    upgrade_ = upgrade;
    const bool isIncome = upgrade.type == OperationType::InCome;
    m_panel->Title->SetText(Localize(isIncome ? "Common_Update" : "Common_Optimize") + " " +
                            upgrade.machine->GetAssetName(false));
    SetShown(m_panel->ProgressBg, isIncome);
    SetShown(m_panel->Lv, !isIncome);

    // Cleared before the calls below, since OfferEvolution sets it again when the next level is an
    // evolution.
    evolves_ = false;
    const bool isAllowed = isIncome ? ShowIncome() : ShowSpeed();
    canTouch = isAllowed && IsAffordable();
    // Stored after ShowIncome or ShowSpeed, because OfferEvolution compares the new level with the
    // one drawn before. Storing it earlier would make the two equal, and a held press would run on
    // into the evolution.
    shownLevel_ = isIncome ? upgrade.machine->GetIncomeLv() : upgrade.machine->GetSpeedLv();

    m_panel->BtnTitle->SetText(Localize(evolves_ ? "MachinePanel_EVOLVE" : "MachinePanel_UPGRADE"));
    m_panel->BtnImage->SetSprite(evolves_ ? ImgNameConst::EvolveTypeBtnImg : ImgNameConst::UpgradeTypeBtnImg);
    m_panel->Btn->SetInteractable(canTouch);
    m_panel->Price->SetText(StringUtils::GetNumStr(costValue_));
}

bool MachineItem::IsAffordable() const { return DataStatic::player->GetCurrentMoney() >= costValue_; }

bool MachineItem::ShowIncome() {
    const MachineModel& machine = *upgrade_.machine;
    const int level = machine.GetIncomeLv();
    const bool isMax = machine.InComeLevelIsMax();
    const int from = machine.GetIncomeJumpLv(level);
    // At the top there is no next step, so the last one is shown as the target.
    const int target = isMax ? machine.GetIncomeJumpLvs().back() : machine.GetNextIncomJumpLv(level);
    costValue_ = machine.GetCurrentLvIncomeCost();

    SetShown(m_panel->ExplainBg, false);
    SetShown(m_panel->ErrorText, false);
    SetShown(m_panel->Btn, !isMax);
    SetShown(m_panel->Max, isMax);
    // The bar covers the stretch between two steps: with steps at 10 and 25, level 13 gives 3 / 15
    // = 0.2. At the top it is set to full without the division, whose two ends could coincide.
    m_panel->Progress->SetValue(isMax ? 1 : static_cast<float>(level - from) / static_cast<float>(target - from));
    m_panel->NowLv->SetText(Format("Lv.{0}", level));
    m_panel->MaxLv->SetText(Format("Lv.{0}", target));
    m_panel->Info->SetText(Format("X{0}", machine.GetIncomeJumpValue(level)));
    // With the next step at 25, level 24 makes the coming purchase an evolution.
    if (target == level + 1) OfferEvolution();
    return level < target;
}

bool MachineItem::ShowSpeed() {
    const MachineModel& machine = *upgrade_.machine;
    const int level = machine.GetSpeedLv();
    // Finds the first evolution level above the current one, so EvoLveLv has to be in ascending
    // order. With steps at 10 and 20, level 9 finds 10 and level 10 finds 20; no step left means
    // the maximum.
    const auto nextEvolution = std::ranges::upper_bound(ConstInt::EvoLveLv, level);
    const bool isMax = nextEvolution == ConstInt::EvoLveLv.end();
    costValue_ = machine.GetCurrentLvSecPerCaseCost();

    const auto& manager = upgrade_.manager;
    const int neededLevel = machine.GetNextSpeedLvManagerLv(DataStatic::player->GetChapterLevel());
    // A line without a manager counts as having one of level 0.
    const bool waitsForManager = !isMax && (manager ? manager->GetLv() : 0) < neededLevel;
    m_panel->Lv->SetText(isMax ? "MaxLv" : Format("Lv.{0}", level));
    SetShown(m_panel->Btn, !isMax);
    SetShown(m_panel->Max, isMax);
    SetShown(m_panel->ExplainBg, !isMax);
    SetShown(m_panel->ErrorText, waitsForManager);
    // Leaves before nextEvolution is read, as it points past the end of the list here.
    if (isMax) return false;

    m_panel->ExplainText->SetText(Localize("MachinePanel_EvolveLv", *nextEvolution));
    // An evolution isn't offered while the manager's level holds the row back.
    if (waitsForManager) {
        m_panel->ErrorText->SetText(Localize("MachinePanel_ErrorText", manager ? manager->GetName() : "", neededLevel));
    } else if (*nextEvolution == level + 1) {
        OfferEvolution();
    }
    // Sent on every redraw below the maximum, with false as well, so that listeners can take the
    // tip down again.
    EvtDispatcher::Trigger(Events::OnManagerCardTip, {waitsForManager});
    return !waitsForManager;
}

void MachineItem::OfferEvolution() {
    evolves_ = true;
    // Only on reaching the step: the row is redrawn whenever money comes in, and that must not swallow the fresh press.
    const int level =
        upgrade_.type == OperationType::InCome ? upgrade_.machine->GetIncomeLv() : upgrade_.machine->GetSpeedLv();
    if (level != shownLevel_) m_panel->Btn->StopClick();
}

void MachineItem::BtnCB() {
    if (!canTouch) return;
    // canTouch dates from the last redraw, so the money is compared with the price once more.
    // StopClick keeps a held button from opening the money panel again and again.
    if (!IsAffordable()) {
        MoneyPanel::AddMoneyPanel();
        m_panel->Btn->StopClick();
        return;
    }
    upgrade_.type == OperationType::InCome ? BuyIncome() : BuySpeed();
    // Read after the purchase, so the very press that reaches the level ends the lesson. Closing
    // the panel disposes of this row, so none of its members are used afterwards.
    if (!GuideManager::isPass(GuideId::WasherUpgrade) && upgrade_.machine->GetIncomeLv() >= Const::UnlockMachineLv) {
        Mgr::uiMgr->Close<MachinePanel>();
        GuideManager::Ins().NextGuideModel(true);
    }
}

void MachineItem::BuyIncome() {
    const MachineModel& machine = *upgrade_.machine;
    // A held button can buy again before the one-second tint is over; the old tint would otherwise
    // fight the new one for the colour.
    Tween::KillAll(m_panel->Fill->OwnerRef());
    m_panel->Fill->SetColor(kHighLightColor);
    Tween::Tint(m_panel->Fill->OwnerRef(), kNormalColor, 1).SetEase(Ease::OutCubic);

    if (evolves_) {
        PlayEvolveSound();
        const Ref<SceneObject> multiplier = m_panel->Info->OwnerRef();
        Tween::KillAll(multiplier);
        // A punch cut short leaves the text at an odd size, so the next one starts from 1 again.
        multiplier->SetLocalScale(1);
        Tween::PunchScale(multiplier, Vec3(1), 1, 6, 0.3f).SetEase(Ease::InOutCirc);
        // The level hasn't risen yet: at 24, the bubble has to ask for the multiplier of 25.
        UpgradeLooks::ShowMultiplierBubble(machine, machine.GetIncomeJumpValue(machine.GetIncomeLv() + 1));
        DataStatic::player->DCModel()->AddMachineReward(DiamondCollectionModel::MACHINE_REWARD_COUNT);
    }
    // Comes last because a redraw caused by the new level would overwrite evolves_, and the
    // bubble's level + 1 would be one too high.
    DataStatic::player->UpgradeMachineInCome(machine.GetId());
}

void MachineItem::BuySpeed() {
    if (evolves_) PlayEvolveSound();
    // Sent before the upgrade, while evolves_ still describes the level being bought.
    EvtDispatcher::Trigger(Events::OnCanSpeedEvolve, {evolves_});
    DataStatic::player->UpgradeMachineSpeed(upgrade_.machine->GetId());
}

void MachineItem::OnDisabledPress() {
    // Lack of money is dealt with first. With enough money, the press leads to the manager who
    // holds the speed back, and does nothing if the line has none.
    if (!IsAffordable()) {
        MoneyPanel::AddMoneyPanel();
    } else if (upgrade_.manager) {
        DetailsPanel::AddDetailPanelAndClick(upgrade_.manager);
    }
}
