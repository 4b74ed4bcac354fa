/*
 * Turns the player's machines and forklifts into rows for the build menu and carries out what the
 * buttons of those rows ask for. Both tabs go through UpdateMenu, which rebuilds the visible list
 * from the models, so no row is ever patched in place. A row carries its own action; pressing it
 * changes the player's data and, in most cases, triggers an event that leads back to UpdateMenu
 * through Redraw. Machines are chained, each one waiting for the one before it, while forklifts
 * come in groups by kind. The first-forklift lesson runs through the same rows and depends on
 * their positions.
 */
#include "screens/machines/MachineVechiclesPanel.h"

#include "data/Const.h"
#include "data/DicStatic.h"
#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/ForkliftModel.h"
#include "factory/model/MachineModel.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "screens/RedPointManager.h"
#include "screens/machines/MachineBuildPanel.h"
#include "screens/machines/MachinePanel.h"
#include "screens/machines/ShowPanelItem.h"
#include "screens/machines/UpgradeLooks.h"
#include "screens/managers/ManagerNode.h"

QUELLAN_COMPONENT(MachineVechiclesPanelCom);

namespace {

using enum PanelItemOperationStage;

/// What the tutorial leaves the player with before the first forklift.
constexpr int kGuidedMoney = 100;

/// The machines that this chapter and those before it have brought, in the order in which they are built.
ModelList<MachineModel> BuildChain() {
    ModelList<MachineModel> machines;
    for (const auto& chapter : DicStatic::m_chapters) {
        // Stopping at the first chapter beyond the player's level relies on m_chapters being in
        // ascending Order.
        if (chapter->Order > DataStatic::player->GetChapterLevel()) break;
        for (const int id : chapter->UnlockedMachineId) {
            // An id of -1 stands for no machine and must not reach GetMachineById.
            if (id != -1) machines.push_back(DataStatic::player->GetMachineById(id));
        }
    }
    // The order matters beyond display: ShowMachines takes the neighbour before a machine as the
    // one that must be levelled first. The pair compares the front machine's id first, so (1, 7)
    // comes before (2, 3), and the machine's own id only breaks ties.
    std::ranges::sort(machines, {},
                      [](const auto& machine) { return std::pair(machine->GetFrontMachineId(), machine->GetId()); });
    return machines;
}

// Whether the unlock took effect is read back from the model, so stock and tutorial are touched
// only for a machine that really is unlocked. The event goes out either way and redraws this
// panel.
void BuildMachine(const MachineModel& machine) {
    DataStatic::player->UnlockMachineById(machine.GetId());
    // As from the build pop-up, or a supermarket order of goods that no line makes any more would wait for ever.
    if (machine.IsUnlocked()) MachineBuildPanel::RefineStock(machine);
    // The build pop-up's step is done too: the rest of the tutorial waits for it.
    if (machine.IsUnlocked() && GuideManager::isPass(GuideId::WasherUpgrade) &&
        !GuideManager::isPass(GuideId::BuildSlicer)) {
        GuideManager::Ins().PassGuide(GuideId::BuildSlicer);
    }
    EvtDispatcher::Trigger(Events::UpdateMachineBuildInfo);
}

/// The first machine of the chain is its own `previous`.
PanelItemInfo MachineRow(const std::shared_ptr<MachineModel>& machine, const MachineModel& previous) {
    // Stage starts as Lock, the struct's default, and the branches below raise it. ErrorText can
    // be filled in regardless, since ShowPanelItem hides its parent node at other stages.
    PanelItemInfo row{
        .Name = machine->GetAssetName(false),
        .ErrorText = Localize("MachineVechiclePanel_OpenTitle", previous.GetAssetName(false), Const::UnlockMachineLv),
        .CostValue = machine->GetUnlockCost(),
        .IndexId = machine->GetFrontMachineId()};
    if (machine->IsUnlocked()) {
        row.Stage = JumpTo;
        // The closure holds its own shared_ptr, so the model stays alive as long as the row's
        // action does. The event comes back to JumpToMachine.
        row.ActionCB = Unowned([machine] { EvtDispatcher::Trigger(Events::JumpToMachinePanel, {machine}); });
    } else if (&previous == machine.get() || previous.GetIncomeLv() >= Const::UnlockMachineLv) {
        row.Stage = Build;
        row.ActionCB = Unowned([machine] { BuildMachine(*machine); });
    }
    const bool isLocked = row.Stage == Lock;
    row.IconUrl = UpgradeLooks::MachinePicture(
        isLocked ? ImgNameConst::MachineIconAndBg_dis : ImgNameConst::MachineIconAndBg, *machine);
    row.Descs = {{.Desc = isLocked ? Localize("Common_Locked") : machine->GetMachineDesc()}};
    return row;
}

PanelItemInfo UpgradeRow(const ForkliftModel& forklift) {
    PanelItemInfo row{.IconUrl = UpgradeLooks::VehiclePicture("MachineVechicles/pic_vehicles_02"),
                      .Name = Localize("Common_Update"),
                      .Descs = {{.Desc = Localize("MachineVechiclePanel_Speed", forklift.GetCurrentLvSpeed())},
                                {.Desc = Localize("MachineVechiclePanel_Capacity", forklift.GetCurrentLvCapacity())}},
                      .AssetName = forklift.GetName()};
    // A kind that still needs a manager offers nothing to buy, so the row returns before it gets a
    // cost, level or action. ShowVehicles reads the id back from ExtInt to fill the manager list.
    if (forklift.GetNeedManagerId() != -1) {
        row.Stage = Manager;
        row.ExtInt = forklift.GetNeedManagerId();
        return row;
    }
    row.Stage = forklift.IsMaxLv() ? Completer : Upgrade;
    row.CostValue = forklift.GetCurrentLvUpgradeCost();
    row.Lv = forklift.GetLv();
    // The target level is fixed when the row is drawn: a row drawn at level 3 asks for level 4
    // however often it is pressed before the next redraw. Ids are captured because the forklift is
    // only a reference here.
    row.ActionCB = Unowned([kind = forklift.GetForkliftId(), next = forklift.GetLv() + 1] {
        DataStatic::player->UpgradeForkliftLvByForkliftId(kind, next);
        EvtDispatcher::Trigger(Events::UpdateMachineBuildInfo);
    });
    return row;
}

}  // namespace

void MachineVechiclesPanel::OpenMachineVechiclePanleByForkliftId(int forkliftId) {
    const auto panel = Mgr::uiMgr->Add<MachineVechiclesPanel>();
    // Must be set before UpdateMenu, whose ShowVehicles consumes it.
    panel->forkliftId_ = forkliftId;
    panel->UpdateMenu(forkliftId == -1);
}

void MachineVechiclesPanel::Init() {
    CloseOn(m_panel->CloseBtn);
    m_panel->MachineBtn->Clicked().Add(Closure(this, [this] { UpdateMenu(true); }));
    m_panel->VechiclesBtn->Clicked().Add(Closure(this, [this] { UpdateMenu(false); }));
    // Stages, costs and quantities are computed when the rows are made, so a change in any of
    // these means making them again.
    for (const Events event : {Events::UpdateMachineBuildInfo, Events::OnCurrencyChange, Events::OnRefreshMgrCard}) {
        Listen(event, Bind(this, &MachineVechiclesPanel::Redraw));
    }
    Listen(Events::JumpToVechiclesPanel, Closure(this, [this] { UpdateMenu(false); }));
    Listen(Events::JumpToMachinePanel, Bind(this, &MachineVechiclesPanel::JumpToMachine));
}

// The one path for opening, switching tabs and redrawing. isLeft_ is stored first because
// InspectGuide reads it, and the lists are filled before InspectGuide because it looks up a button
// inside a row.
void MachineVechiclesPanel::UpdateMenu(bool isLeft) {
    isLeft_ = isLeft;
    m_panel->MachineBtn->SetChosen(isLeft);
    m_panel->VechiclesBtn->SetChosen(!isLeft);
    SetShown(m_panel->Machine, isLeft);
    SetShown(m_panel->Vechicles, !isLeft);
    isLeft ? ShowMachines() : ShowVehicles();

    InspectGuide();
    RedPointManager::InspectMachineVechicles();
    EvtDispatcher::Trigger(Events::UpdateThemeColor);
}

void MachineVechiclesPanel::ShowMachines() {
    const auto chain = BuildChain();
    std::vector<PanelItemInfo> rows;
    for (size_t i = 0; i < chain.size(); ++i) rows.push_back(MachineRow(chain[i], *chain[i == 0 ? 0 : i - 1]));
    // Sorting comes after the rows are made, so it cannot disturb who precedes whom in the chain.
    // Negating the stage puts later enumerators first: built machines (JumpTo), then those on
    // offer (Build), then locked ones. Within a stage the front machine's id decides.
    std::ranges::stable_sort(
        rows, {}, [](const PanelItemInfo& row) { return std::pair(-static_cast<int>(row.Stage), row.IndexId); });
    m_panel->MachineList->SetData<ShowPanelItem>(std::move(rows));
}

void MachineVechiclesPanel::ShowVehicles() {
    const auto chapter = DataStatic::player->GetCurrentNormalChapter();
    std::vector<PanelItemMusterInfo> groups;
    ModelList<ManagerModel> managers;
    for (const auto& data : DicStatic::GetAllForkliftDatas()) {
        const auto forklift = chapter->GetForkliftModelByForkliftId(data->ForkliftId);
        if (!forklift) continue;
        // The group is not added yet, so the current size is the index it will get: with two
        // groups in place, it becomes group 2. Clearing the field keeps later redraws from
        // scrolling again. The routine waits before it scrolls, by which time SetData below has
        // run.
        if (forkliftId_ == data->ForkliftId) {
            forkliftId_ = -1;
            StartRoutine(ScrollToGroup(static_cast<int>(groups.size())));
        }
        // This reference points into the last element of groups and holds only until the next
        // emplace_back, so it must stay within one pass of the loop.
        auto& rows = groups.emplace_back(PanelItemMusterInfo{forklift->GetName(), {UpgradeRow(*forklift)}}).ItemInfos;
        if (rows.front().Stage == Manager) managers.push_back(DataStatic::player->GetManagerById(rows.front().ExtInt));
        // A kind limited to one has no purchase row. Where there is one it is row 1, after the
        // upgrade, which is where InspectGuide looks for it.
        if (forklift->GetMaxQuantity() > 1) {
            rows.push_back(PurchaseMoreRow(*forklift, chapter->GetForkliftNumByForkliftId(data->ForkliftId)));
        }
    }
    m_panel->GroupList->SetData<ShowPanelMusterItem>(std::move(groups));
    m_panel->ManagerList->SetData<ManagerNode>(std::move(managers));
}

// With 2 of 3 owned the row is an Expansion; with 3 of 3 it is a Completer, whose action
// ShowPanelItem drops. Lv stays at kNone, so neither a level badge nor the cap wording appears.
PanelItemInfo MachineVechiclesPanel::PurchaseMoreRow(const ForkliftModel& forklift, int owned) {
    return {.IconUrl = UpgradeLooks::VehiclePicture("MachineVechicles/pic_vehicles_02_Add"),
            .Name = Localize("MachineVechiclePanel_PurchaseMore"),
            .Descs = {{.Desc = Localize("MachineVechiclePanel_Quantity", owned, forklift.GetMaxQuantity())}},
            .AssetName = forklift.GetName(),
            .Stage = owned < forklift.GetMaxQuantity() ? Expansion : Completer,
            .CostValue = forklift.GetNextQuantityCost(owned),
            .ActionCB = Closure(this, [this, kind = forklift.GetForkliftId()] { BuyForklift(kind); })};
}

void MachineVechiclesPanel::BuyForklift(int kind) {
    // Read before NextGuideModel moves the tutorial on, since the save and the closing below
    // depend on how things stood at the press.
    const bool isGuided = !GuideManager::isPass(GuideId::FirstForklift);
    if (isGuided) GuideManager::Ins().NextGuideModel(true);
    DataStatic::player->AddForkliftLvByForkliftId(kind);
    // The lesson is saved as passed already, and would not come again for a forklift that was lost.
    if (isGuided) DataStatic::player->Save();
    isGuided ? CloseSelf() : EvtDispatcher::Trigger(Events::UpdateMachineBuildInfo);
}

Routine MachineVechiclesPanel::ScrollToGroup(int index) {
    co_await RealSeconds(UpgradeLooks::kSettleSeconds);
    m_panel->GroupList->MoveIndex(index, true, false);
}

void MachineVechiclesPanel::InspectGuide() {
    if (GuideManager::isPass(GuideId::FirstForklift) || !IsOpen()) return;
    if (isLeft_) return GuideManager::Ins().StartGuide(GuideId::VehiclesTab, m_panel->VechiclesBtn->OwnerRef());
    // Lives until the end of the function, so the top-up below falls under the Guide source.
    const Ledger::SourceScope source(Ledger::Source::Guide);
    // Raises the balance to the guided sum without ever lowering it: 40 becomes 100, while 250
    // stays.
    if (DataStatic::player->GetCurrentMoney() < kGuidedMoney) DataStatic::player->SetCurrentMoney(kGuidedMoney, true);
    GuideManager::Ins().StartGuide(GuideId::FirstForklift, ShowPanelMusterItem::BuildButton(*m_panel->GroupList, 0, 1));
}

void MachineVechiclesPanel::JumpToMachine(const Payload& payload) {
    MachinePanel::AddMachinePanel(payload.Get<std::shared_ptr<MachineModel>>(0));
    CloseSelf();
}
