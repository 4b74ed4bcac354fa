/*
 * Builds the menu for vehicles, the center machine and fields, and carries out its purchases.
 * UpdateMenu is the centre: it remembers the tab, rebuilds that tab's rows from the player's data
 * and reports a failure instead of letting it escape. Purchases change the player's data, and the
 * events listened to in Init bring the panel back to UpdateMenu. The tutorial points at rows by
 * fixed position, and when drawing has failed it makes the purchase itself, so InspectGuide has to
 * come after UpdateMenu.
 */
#include "screens/machines/WorkerPanel.h"

#include "data/ConstStr.h"
#include "data/ImgNameConst.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/QuellanFieldModel.h"
#include "factory/scene/CameraMovementController.h"
#include "factory/scene/ChapterCom.h"
#include "factory/scene/QuellanFieldCom.h"
#include "framework/utils/StringUtils.h"
#include "platform/CrashReports.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "scenes/S1.h"
#include "screens/machines/ShowPanelItem.h"
#include "screens/machines/UpgradeLooks.h"

QUELLAN_COMPONENT(WorkerPanelCom);

namespace {

using enum PanelItemOperationStage;

DescInfo IncomeLine(const BigInt& perMinute) {
    return {UpgradeLooks::MoneyIcon(), Localize("WorkerPanel_min", StringUtils::GetNumStr(perMinute))};
}

// Shared by the rows that climb to a cap. At level 4 of 5 the row is an Upgrade; at 5 of 5 it is a
// Completer, and because Lv is always set, it also shows the cap wording.
PanelItemInfo LevelRow(const char* icon, const char* titleKey, DescInfo line, int level, int maxLevel, BigInt cost,
                       Action buy) {
    return {.IconUrl = UpgradeLooks::VehiclePicture(icon),
            .Name = Localize(titleKey),
            .Descs = {std::move(line)},
            .Stage = level < maxLevel ? Upgrade : Completer,
            .CostValue = std::move(cost),
            .Lv = level,
            .ActionCB = std::move(buy)};
}

}  // namespace

// On the field tab showIndex serves twice, as the row to highlight and as the field's id, which
// counts on the fields being listed by id from 0. On the work tab it is the index of a group, so
// the camera stays where it is.
void WorkerPanel::AddPanelByStage(bool isWork, int showIndex) {
    const auto panel = Mgr::uiMgr->Add<WorkerPanel>();
    panel->UpdateMenu(isWork, showIndex);
    panel->InspectGuide();
    if (isWork || showIndex < 0) return;
    // The scene may have no such field; the panel then opens without moving the camera.
    if (const auto field = S1::inst->chapterCom->GetQuellanFieldById(showIndex)) {
        CameraMovementController::MoveTo(field->Owner().Position());
    }
}

void WorkerPanel::Init() {
    CloseOn(m_panel->CloseBtn);
    m_panel->WorkerBtn->Clicked().Add(Closure(this, [this] { UpdateMenu(true); }));
    m_panel->FieldBtn->Clicked().Add(Closure(this, [this] { UpdateMenu(false); }));
    for (const Events event : {Events::UpdateCenterMachineInfo, Events::OnUpdateTransportTruckLv,
                               Events::OnTransportTruckUnlocked, Events::OnFieldUnlocked, Events::OnCurrencyChange}) {
        Listen(event, Bind(this, &WorkerPanel::Redraw));
    }
}

// A showIndex of -1 means that nothing is to be highlighted.
void WorkerPanel::UpdateMenu(bool isLeft, int showIndex) {
    isLeft_ = isLeft;
    // A failure while the rows are made must not reach the caller: AddPanelByStage still has to
    // run InspectGuide, which reads isError_ and keeps the tutorial going without a button to
    // point at.
    try {
        FillList();
        if (showIndex != -1) StartRoutine(Highlight(isLeft ? m_panel->MusterContent : m_panel->ItemContent, showIndex));
    } catch (const std::exception& failure) {
        isError_ = true;
        platform::Get<platform::CrashReports>().Note(failure.what());
        platform::Get<platform::CrashReports>().ReportNonFatal(Log::Describe(failure));
    }
    EvtDispatcher::Trigger(Events::UpdateThemeColor);
}

void WorkerPanel::FillList() {
    m_panel->WorkerBtn->SetChosen(isLeft_);
    m_panel->FieldBtn->SetChosen(!isLeft_);
    SetShown(m_panel->MusterContent, isLeft_);
    SetShown(m_panel->ItemContent, !isLeft_);
    // The order of the groups is fixed by the tutorial: InspectGuide looks for the truck in group
    // 0 and for the cases in group 1.
    if (isLeft_) return m_panel->MusterContent->SetData<ShowPanelMusterItem>({VehiclesGroup(), CenterMachineGroup()});

    std::vector<PanelItemInfo> rows;
    for (const auto& field : DataStatic::player->GetCurrentNormalChapter()->quellanFields)
        rows.push_back(FieldRow(*field));
    m_panel->ItemContent->SetData<ShowPanelItem>(std::move(rows));
}

PanelItemMusterInfo WorkerPanel::VehiclesGroup() {
    const PlayerModel& player = *DataStatic::player;
    const auto chapter = player.GetCurrentNormalChapter();
    const int trucks = chapter->GetTransportTruckNum();
    PanelItemInfo harvest =
        LevelRow(ImgNameConst::HarvestIconUrl, "WorkerPanel_Harvest", IncomeLine(player.GetHarvesterIncomePerMin()),
                 player.GetHarvesterIncomeCurrentLv(), player.GetHarvesterIncomeMaxLv(),
                 player.GetHarvesterIncomeCurrentLvCost(), [] { DataStatic::player->UpgradeHarvesterLv(); });
    // Has to remain the second row of its group, as the first-truck lesson points at row 1. A
    // truck count is no level, so Lv is left out and a full fleet shows no cap wording.
    PanelItemInfo transport{
        .IconUrl = UpgradeLooks::VehiclePicture(ImgNameConst::TransportAddIconUrl),
        .Name = Localize("WorkerPanel_Transport"),
        .Descs = {{.Desc = Localize("MachineVechiclePanel_Quantity", trucks, chapter->GetTransportMaxNum())}},
        .Stage = trucks < chapter->GetTransportMaxNum() ? Expansion : Completer,
        .CostValue = chapter->GetTransportExpansionCost(trucks),
        .ActionCB = Bind(this, &WorkerPanel::BuyTransportTruck)};
    return {Localize("Common_Vehicles"), {std::move(harvest), std::move(transport)}};
}

PanelItemMusterInfo WorkerPanel::CenterMachineGroup() {
    const PlayerModel& player = *DataStatic::player;
    // This number is both the level and the quantity shown: at 5 cases per truck the row reads
    // "Lv.5" and is measured against the maximum case count.
    const int cases = player.GetCenterMachineCurrentCaseNumLv();
    const DescInfo casesLine{"Common/ic_quellan_box",
                             Localize("WorkerPanel_PerVehicle", StringUtils::GetNumStr(cases))};
    // Profit comes first and efficiency second; the CasesPerTruck lesson points at row 1.
    return {Localize("WorkerPanel_CenterMachine"),
            {LevelRow(ImgNameConst::CenterMachineIconUrl, "WorkerPanel_Profit",
                      IncomeLine(player.GetCenterMachineIncomePerMin()), player.GetCenterMachineCurrentIncomeLv(),
                      player.GetCenterMachineMaxIncomeLv(), player.GetCenterMachineCurrentLvIncomeCost(),
                      [] { DataStatic::player->UpgradeCenterMachineIncome(); }),
             LevelRow(ImgNameConst::CenterMachineIconUrl, "WorkerPanel_Efficiency", casesLine, cases,
                      player.GetCenterMachineMaxCaseNum(), player.GetCenterMachineCurrentLvCasePerTruckCost(),
                      Bind(this, &WorkerPanel::UpgradeCenterMachineCaseNumLv))}};
}

// Gives one of three results: an unlocked field is complete, one sold in the current chapter is on
// offer, and any other stays at the default Lock with the chapter that opens it. The action is
// attached in all three cases, but a button appears only for the offer.
PanelItemInfo WorkerPanel::FieldRow(const QuellanFieldModel& field) {
    PanelItemInfo row{.IconUrl = field.IsUnlocked() ? ImgNameConst::FieldUrl : ImgNameConst::FieldDisUrl,
                      .Name = Localize(Format("{0}{1}", ConstStr::QuellanField, field.GetQuellanFieldId())),
                      .Descs = {{.Desc = Localize("WorkerPanel_Area", field.GetArea())},
                                {.Desc = Localize("WorkerPanel_Quantity", field.GetProduceQuantity())}},
                      .ActionCB = Closure(this, [this, id = field.GetId()] { BuyField(id); })};
    if (field.IsUnlocked()) {
        row.Stage = Completer;
    } else if (field.IsSoldInChapter(DataStatic::player->GetCurrentNormalChapter()->GetId())) {
        row.Stage = Expansion;
        row.CostValue = field.GetUnlockPrice();
    } else {
        // Chapter ids count from 0 and the name keys from 1, so an unlock chapter of 2 is looked
        // up as MapPanel_ChapterName3. The first listed chapter is the one named.
        const std::string chapter = Localize(Format("MapPanel_ChapterName{0}", field.GetUnlockChapter().at(0) + 1));
        row.ErrorText = Localize("WorkerPanel_UnlockField", chapter, "");
    }
    return row;
}

// Gives the rows a moment to settle, then selects and deselects at once: selection here is just a
// twinkle, and no row should stay selected.
Routine WorkerPanel::Highlight(Ref<UGUIListAdapter> list, int index) {
    co_await RealSeconds(UpgradeLooks::kSettleSeconds);
    list->SetSelectIndex(index);
    list->SetSelectIndex(-1);
}

// The purchase happens in any case. During the first-truck lesson the panel then closes, and
// TruckBought is passed before the tutorial moves on.
void WorkerPanel::BuyTransportTruck() {
    DataStatic::player->BuyTransportTruck();
    if (GuideManager::isPass(GuideId::FirstTruck)) return;
    CloseSelf();
    GuideManager::Ins().PassGuide(GuideId::TruckBought);
    GuideManager::Ins().NextGuideModel(true);
}

void WorkerPanel::UpgradeCenterMachineCaseNumLv() {
    DataStatic::player->UpgradeCenterMachineCasePerTruck();
    if (GuideManager::isPass(GuideId::CasesPerTruck)) return;
    CloseSelf();
    GuideManager::Ins().NextGuideModel(true);
    // Asks for another look at the tutorial now that the panel is closed and this step is done.
    EvtDispatcher::Trigger(Events::InspectGuide);
}

void WorkerPanel::BuyField(int id) {
    DataStatic::player->BuyQuellanfield(id);
    if (GuideManager::isPass(GuideId::FirstField)) return;
    CloseSelf();
    GuideManager::Ins().NextGuideModel(true);
}

// Starts at most one lesson. On the work tab the truck comes first, and the cases get their turn
// once FirstTruck is passed.
void WorkerPanel::InspectGuide() {
    GuideManager& guide = GuideManager::Ins();
    if (!isLeft_) {
        if (GuideManager::isPass(GuideId::FirstField)) return;
        // The rows may be missing after a failed draw, so the field with id 0 is bought directly
        // instead of pointing at row 0.
        if (isError_) return BuyField(0);
        guide.StartGuide(GuideId::FirstField,
                         m_panel->ItemContent->GetItem<ShowPanelItem>(0)->m_panel->BuildBtn->OwnerRef());
    } else if (!GuideManager::isPass(GuideId::FirstTruck)) {
        if (isError_) return BuyTransportTruck();
        guide.StartGuide(GuideId::FirstTruck, ShowPanelMusterItem::BuildButton(*m_panel->MusterContent, 0, 1));
    } else if (!GuideManager::isPass(GuideId::CasesPerTruck)) {
        if (!isError_)
            return guide.StartGuide(GuideId::CasesPerTruck,
                                    ShowPanelMusterItem::BuildButton(*m_panel->MusterContent, 1, 1));
        // Passing the step first lets UpgradeCenterMachineCaseNumLv stop at its own check after
        // the upgrade, which leaves the closing and the event to the lines below.
        guide.PassGuide(GuideId::CasesPerTruck);
        UpgradeCenterMachineCaseNumLv();
        CloseSelf();
        EvtDispatcher::Trigger(Events::InspectGuide);
    }
}
