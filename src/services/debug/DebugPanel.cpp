/*
 * Builds a scrolling list of test rows by cloning one template row. RefreshDebugs destroys the old
 * rows and makes new ones: a single code entry row while debug mode is off, otherwise the grants,
 * tools and readouts. The Add helpers build on each other: AddLine makes a row with a title,
 * AddFunction gives it a button, and the text, number and switch variants extend that. The actions
 * work directly on the live player, shop and managers.
 */
#include "services/debug/DebugPanel.h"

#include "Settings.h"
#include "data/Const.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "factory/model/MachineModel.h"
#include "factory/model/QuellanFieldModel.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "features/workshop/model/WorkshopManager.h"
#include "framework/time/TimeScaleStatic.h"
#include "framework/utils/NumberText.h"
#include "platform/AdNetwork.h"
#include "platform/GameService.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/model/RotationActivityManager.h"
#include "scenes/GameSceneManager.h"
#include "screens/hud/MainPanel.h"
#include "screens/offline/OfflinePanel.h"
#include "services/ads/GameADManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/system/panels/CloudWaitPanel.h"
#include "shop/model/ShopModel.h"

QUELLAN_COMPONENT(DebugPanelItemCom);
QUELLAN_COMPONENT(DebugPanelCom);

namespace {

// Gems and stars are set to this amount, while construction points and village coins grow by it.
constexpr int kPlenty = 1'000'000;
// The money grant is 10 to this power, far beyond a 64-bit integer, hence the BigInt.
constexpr int kMoneyDigits = 35;
constexpr int kCoupons = 100;
constexpr int kHonor = 1000;
constexpr int kMaterials = 100;
constexpr int kOfflineMinutes = 30;
constexpr int kIncomeLevel = 1000;
constexpr int kSpeedLevel = 70;
constexpr float kVipWait = 60;

PlayerModel& Player() { return *DataStatic::player; }

// The prop is a template argument, so each instance is a plain function without parameters that
// can serve as a button action.
template <int kPropId>
void GrantMaterial() {
    Player().AddProp(PropModel::New(kPropId, kMaterials), true);
}

void FlipNoAds() {
    DataStatic::shop->SetNoad(!DataStatic::shop->HasNoad());
    // Switching the pass on ends here. Only switching it off has adverts to prepare.
    if (DataStatic::shop->HasNoad()) return;
    // A run that began with the pass has no units.
    GameADManager& ads = *Mgr::adMgr;
    // Only the rewarded unit is read again; the interstitial one is passed on as the manager holds
    // it. Both are set before the preload, which needs them.
    ads.rewardVideoAd = Mgr::remoteMgr->GetStringValue(RemoteKey::AND_RV);
    ads.SetRVandINT(ads.rewardVideoAd, ads.interstitialAd);
    ads.PreLoadADs();
}

void FlipDebugLog() {
    PlayerRecordModel& record = *DataStatic::playerRecord;
    record.SetDebugOpen(!record.GetDebugOpen());
    // The flag was flipped just above, so this reads the new state: everything is echoed when it
    // is now open, only problems when it is closed.
    Log::SetEcho(record.GetDebugOpen() ? Log::Echo::Everything : Log::Echo::Problems);
}

// Given to the scene change in JumpToChapter as its callback. It restarts the VIP buff with 60 for
// both times, then raises the events in the listed order.
void OnChapterReached() {
    Mgr::uiMgr->Add<MainPanel>()->ResetBuffActTime(BuffType::VIP, kVipWait, kVipWait);
    for (const Events event :
         {Events::DestoryAllBubble, Events::CloseCloudWaitPanel, Events::UpdateThemeColor, Events::UpdateMission}) {
        EvtDispatcher::Trigger(event);
    }
}

void JumpToChapter(int id) {
    const auto chapter = Player().GetChapterModelByIndex(id);
    // The number is typed by hand, so an index without a chapter is ignored before any transition
    // starts.
    if (!chapter) return;
    CloudWaitPanel::JumpToScence(Unowned([chapter] {
        // The chapter is unlocked and both managers are initialised again before the scene change
        // is asked for.
        chapter->SetUnlock(true);
        SupermarketManager::Inst().Init();
        WorkshopManager::Inst().Init();
        Mgr::sceneMgr->ChangeToScence(OnChapterReached, chapter);
    }));
}

// Covers only the current normal chapter. Each machine is unlocked first and then set to income
// level 1000 and speed level 70, whatever levels it had.
void UnlockAllMachines() {
    const auto chapter = Player().GetCurrentNormalChapter();
    for (const auto& machine : chapter->machines) {
        machine->UnLockMachine();
        machine->SetIncomLv(kIncomeLevel);
        machine->SetSpeedLv(kSpeedLevel);
    }
    for (const auto& field : chapter->quellanFields) field->SetUnlocked(true);
}

}  // namespace

void DebugPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    RefreshDebugs();
}

void DebugPanel::RefreshDebugs() {
    // The exchange empties the list before the rows are destroyed, so items_ holds only the rows
    // built below and their numbering starts at 1 again.
    for (const auto& item : std::exchange(items_, {})) item->Destroy();
    // The locked state offers nothing but the code row; returning here keeps every grant and tool
    // out of the list.
    if (!DataStatic::IsDebug) return AddTextFunction("*", "", "", Bind(this, &DebugPanel::TryUnlock));
    AddGrants();
    AddTools();
    AddReadouts();
}

void DebugPanel::AddGrants() {
    AddFunction("Add Money", "Add", [] { Player().AddMoney(BigInt::Pow(10, kMoneyDigits), true); });
    // This sets the gems to 1,000,000 instead of adding to them, and so does the star row. The
    // coupon row likewise sets 100.
    AddFunction("Add Gem", "Add", [] { Player().SetGem(kPlenty, true); });
    AddFunction("Add Star", "Add", [] { Player().SetOrderCoin(kPlenty, true); });
    AddFunction("Add Coupons", "Add", [] { DataStatic::shop->SetCoupons(kCoupons); });
    AddFunction("Add CPoint", "Add",
                [] { Player().SetConstructionPoints(Player().GetConstructionPoints() + kPlenty, true); });
    AddFunction("Add VillageCoin", "Add", [] { Player().SetVillageCoin(Player().GetVillageCoin() + kPlenty, true); });
    AddFunction("Add Honor", "Add", [] { Player().SetHonor(Player().GetHonor() + kHonor, true); });
    AddFunction("Add Starch", "Add", GrantMaterial<Const::Starch>);
    AddFunction("Add Paint", "Add", GrantMaterial<Const::Paint>);
    AddFunction("Add Board", "Add", GrantMaterial<Const::Board>);
}

void DebugPanel::AddTools() {
    // Read once while the rows are built, and used as the preset text of both the time scale row
    // and the notification row.
    const std::string timeScale = ToText(Clock::TimeScale());
    // The title shows the state at build time, which is why this row and the debug log row use
    // AddSwitch, whose click rebuilds the list.
    AddSwitch(DataStatic::shop->HasNoad() ? "NoAD" : "Not NOAD", "Change", FlipNoAds);
    AddFunction("OpenLogView", "Open", [] { DataStatic::ShowLogView = true; });
    AddNumberFunction("GoToScrenct", "Go", "1", JumpToChapter);
    AddNumberFunction("GameTimeScale", "Set", timeScale,
                      [](int scale) { TimeScaleStatic::Inst().SetGameTimeScale(static_cast<float>(scale)); });
    AddNumberFunction("Notification", "Pop", timeScale, [](int seconds) {
        Mgr::notificationMgr->CreateMessage("", "Test", seconds, "", "testlargeicon");
    });
    AddFunction("OpenOffline", "Open", [] { Mgr::uiMgr->Add<OfflinePanel>()->SetData(kOfflineMinutes); });
    AddSwitch(DataStatic::playerRecord->GetDebugOpen() ? "DebugLog Open" : "DebugLog Close", "Set", FlipDebugLog);
    AddFunction("GameService Event", "Set",
                [] { platform::Get<platform::GameService>().IncrementEvent(QUELLAN_GAME_SERVICE_TEST_EVENT, 1); });
    AddFunction("UnlockAllMachines", "Unlock", UnlockAllMachines);
    AddFunction("NextActivity", "Next", [] { RotationActivityManager::Inst().NextActivity(); });
}

// The lines are snapshots: a unit or version that changes later shows only after the next rebuild.
void DebugPanel::AddReadouts() {
    AddLine("Video Unit:" + Mgr::adMgr->rewardVideoAd);
    AddLine("Inter Unit:" + Mgr::adMgr->interstitialAd);
    AddLine("COM_VERSIONID =" + std::to_string(Mgr::remoteMgr->GetLongValue(RemoteKey::com_VersionId)));
    AddFunction("Mediation Debugger", "ShowDebug", [] { platform::Get<platform::AdNetwork>().ShowDebugger(); });
}

void DebugPanel::TryUnlock(const std::string& code) {
    // A wrong code changes nothing, and the row stays for another try.
    if (code != QUELLAN_DEBUG_CODE) return;
    // The flags are static, so a panel opened later in the same run shows the full list at once.
    DataStatic::IsDebug = DataStatic::isDebuggerModel = true;
    RefreshDebugs();
}

DebugPanelItemCom& DebugPanel::AddLine(const std::string& title) {
    // The clone goes under the template's own parent, next to the other rows. It is stored in
    // items_ because the next rebuild destroys only what is listed there.
    const Ref<SceneObject> item = items_.emplace_back(m_panel->ItemTemplate->Clone(m_panel->ItemTemplate->Parent()));
    // The row is already in the list, so the first one is named "Row1".
    item->SetName("Row" + std::to_string(items_.size()));
    item->SetActive(true);
    DebugPanelItemCom& row = *item->GetComponent<DebugPanelItemCom>();
    row.titleTxt->SetText(title);
    return row;
}

DebugPanelItemCom& DebugPanel::AddFunction(const std::string& title, const std::string& btnTxt, Action cb) {
    DebugPanelItemCom& row = AddLine(title);
    // The button is shown only from here on, so rows made by AddLine alone do not ask for it.
    SetShown(row.btn, true);
    row.btnTxt->SetText(btnTxt);
    row.btn->onClick.Add(std::move(cb));
    return row;
}

void DebugPanel::AddSwitch(const std::string& title, const std::string& btnTxt, void (*flip)()) {
    // The rebuild is added after the flip, because the new title has to be read from the changed
    // state.
    AddFunction(title, btnTxt, flip).btn->onClick.Add(Bind(this, &DebugPanel::RefreshDebugs));
}

void DebugPanel::AddTextFunction(const std::string& title, const std::string& btnTxt, const std::string& preset,
                                 Callback<const std::string&> cb) {
    // The action is null at first, since the real one needs the input field of the row that this
    // call creates.
    DebugPanelItemCom& row = AddFunction(title, btnTxt, nullptr);
    SetShown(row.inputField, true);
    row.inputField->SetText(preset);
    // The text is read at the click, so the callback gets what the player typed and not the
    // preset.
    row.btn->onClick.Add(Closure(&row, [&row, cb] { cb(row.inputField->GetText()); }));
}

void DebugPanel::AddNumberFunction(const std::string& title, const std::string& btnTxt, const std::string& preset,
                                   void (*cb)(int)) {
    AddTextFunction(title, btnTxt, preset, Unowned([cb](const std::string& text) {
                        // Text that is not a number counts as 0 and is dropped with the rest:
                        // "abc", "0" and "-3" do nothing, while "2" calls cb(2).
                        if (const int number = TryParseInt(text).value_or(0); number > 0) cb(number);
                    }));
}
