/*
 * Computes and pays out what was earned during an absence, at one, two or three times its value.
 * SetData stores the minutes and UpdateView turns them into reward_ and the texts. The three ways
 * of collecting all end in Collect, whose collected_ flag lets one payment through before the
 * panel closes. When the player leaves for the shop or the offline manager offer, the panel hides
 * instead of closing, and ReturnFromShopping brings it back.
 */
#include "screens/offline/OfflinePanel.h"

#include "data/Const.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprites.h"
#include "factory/model/ChapterModel.h"
#include "framework/utils/AppUtils.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/StringUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "progression/panels/ActivityManager.h"
#include "services/ads/GameADManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/model/ShopModel.h"
#include "shop/panels/OfflineManagerPanel.h"
#include "shop/panels/ShopPanel.h"

QUELLAN_COMPONENT(OfflinePanelCom);

namespace {

constexpr int kMinutesPerHour = 60;

bool InVillage() { return DataStatic::player->GetIsAtVillageChapter(); }

// Names the spot in the advert call and the analytics events, so village and factory figures stay
// apart.
const char* Placement() { return InVillage() ? "Village_OfflineReward" : "DoubleOffLineReward"; }

PropPtr Payment(const BigInt& amount) {
    return PropModel::New(InVillage() ? Const::VillageCoin : Const::Money, amount);
}

/// Money in the colours of the chapter that earned it, as the bar above shows it: a festival pays in its own notes.
std::string PaymentPicture(const PropModel& payment) {
    const std::string picture = payment.GetBigIconUrl();
    // Village coins keep their plain picture. Money gets the theme of the current normal chapter
    // added to the sprite name, and falls back to the plain picture when no such sprite exists.
    if (payment.GetPropId() != Const::Money) return picture;
    const ThemeType chapter = DataStatic::player->GetCurrentNormalChapter()->GetThemeType();
    const std::string themed = picture + "_" + EnumName(AppUtils::GetThemeType(ThemeImgType::Crash2, chapter));
    return Sprites::Exists(themed) ? themed : picture;
}

bool IsOfflineManagerForSale() {
    return std::ranges::any_of(DataStatic::shop->GetItems(ShopItemType::OfflineManager), [](const ShopItemPtr& offer) {
        // An offer without a positive price does not count, and the whole offer area is then
        // hidden.
        return offer->ShopId() == Const::OfflineManShopId && offer->Price() > 0;
    });
}

std::string Caption(int multiplier) { return Format("{0} X{1}", Localize("Common_Get"), multiplier); }

}  // namespace

OfflinePanel::OfflinePanel() {
    uiLayer = eUILayer::Waiting;
    canBack = false;
}

int OfflinePanel::CountedMinutes(int offlineMins) {
    // With a limit of 2 hours, 90 minutes away count in full, while 150 are cut to 2 * 60 = 120.
    return std::min(offlineMins, static_cast<int>(DataStatic::shop->GetOfflineDuration()) * kMinutesPerHour);
}

// Village income is per hour and factory income per minute, so only the first is divided by 60;
// time is a float, which lets 45 minutes count as 0.75 hours. The factory also pays just the
// OffLineMoneyPer share: at 0.05, an income of 1000 a minute over 30 minutes gives 1500, and an
// offline bonus of 2 makes it 3000.
BigInt OfflinePanel::EarningsFor(int offlineMins) {
    const PlayerModel& player = *DataStatic::player;
    const auto time = static_cast<float>(CountedMinutes(offlineMins));
    // Only the houses that are built and unlocked earn.
    const BigInt earned = InVillage() ? NumberUtils::Mutifloat(player.GetAllVillageIncome(true), time / kMinutesPerHour)
                                      : NumberUtils::Mutifloat(player.GetSumIncome(), time * Const::OffLineMoneyPer);
    return NumberUtils::Mutifloat(earned, DataStatic::shop->GetOfflineBonus());
}

// Must use the same share and bonus as EarningsFor, or the texts would promise something other
// than what is paid. 0.05 with a bonus of 2 gives "10"; at most one decimal is shown.
std::string OfflinePanel::PaidPercent(bool inVillage) {
    const float share = inVillage ? 1.0f : Const::OffLineMoneyPer;
    return FormatNumber(share * DataStatic::shop->GetOfflineBonus() * 100, "0.#");
}

std::string OfflinePanel::Terms(const char* key, bool inVillage) {
    const auto hours = static_cast<int>(DataStatic::shop->GetOfflineDuration());
    return Localize(key, kShortestAbsenceMinutes, PaidPercent(inVillage), hours);
}

std::string OfflinePanel::FormatTime(int min) {
    std::string text;
    if (min >= kMinutesPerHour) text += Format("{0}h", min / kMinutesPerHour);
    if (min % kMinutesPerHour > 0) text += Format("{0}m", min % kMinutesPerHour);
    return text;
}

void OfflinePanel::Init() {
    HoldMask();
    // The close button and the continue button share this action, so dismissing the panel still
    // pays the single reward.
    const Action collect = Closure(this, [this] { Collect(1); });
    m_panel->CloseBtn->onClick.Add(collect);
    m_panel->Continue->onClick.Add(collect);
    m_panel->AdPassBtn->onClick.Add(Bind(this, &OfflinePanel::CollectForAdvert));
    m_panel->DemPassBtn->onClick.Add(Bind(this, &OfflinePanel::CollectForGems));
    m_panel->Extend->onClick.Add(Bind(this, &OfflinePanel::OfferOfflineManager));
    Listen(Events::UpdateProductInfo, Bind(this, &OfflinePanel::UpdateView));
    Listen(Events::CloseUIPanel, Bind(this, &OfflinePanel::ReturnFromShopping));
}

void OfflinePanel::Close() {
    UIObject::Close();
    // Runs after the panel has been closed, so whatever it finds due comes after the reward.
    ActivityManager::Inst().InspectActivity();
}

void OfflinePanel::SetData(int offlineMins) {
    offlineMins_ = offlineMins;
    UpdateView();
}

void OfflinePanel::UpdateView() {
    const float limitHours = DataStatic::shop->GetOfflineDuration();
    const int counted = CountedMinutes(offlineMins_);
    // Worked out anew on each refresh, so when UpdateProductInfo arrives after a purchase, a
    // longer limit or a higher bonus raises the pending reward.
    reward_ = EarningsFor(offlineMins_);
    Mgr::analyMgr->Event(Format(Const::RV_S, Placement()));

    OfflinePanelCom& view = *m_panel;
    view.MoneyIcon->SetSprite(PaymentPicture(*Payment(reward_)));
    view.MoneyNum->SetText(StringUtils::GetNumStr(reward_));
    view.WaitTime->SetText(Localize("OfflinePanel_TimeLimit", limitHours));
    // The text gets both the real absence and the part that counts, so a player who was away past
    // the limit can see the difference.
    view.Desc->SetText(Localize(InVillage() ? "OfflinePanel_RewardDesVillage" : "OfflinePanel_RewardDes",
                                FormatTime(offlineMins_), FormatTime(counted), PaidPercent(InVillage())));
    view.AdPassBtn->SetTitle(Caption(kAdAddValue));
    view.CostText->SetText(Caption(kDiamonAddValue));
    view.GemPrice->SetText(ToText(kGemConsume));

    const bool owned = DataStatic::shop->HasOfflineManager();
    view.OfferDesc->SetText(Localize(owned ? "OfflineManager_Desc3" : "OfflineManager_Desc2"));
    SetShown(view.NewOrder, !owned);
    SetShown(view.Extend, !owned);
    SetShown(view.Sold, owned);
    SetShown(view.OffLineManager, IsOfflineManagerForSale());
}

void OfflinePanel::Collect(int multiplier) {
    // The flag is set before anything is paid, so a second click or a late advert callback finds
    // it set and leaves without paying.
    if (std::exchange(collected_, true)) return;
    const Ledger::SourceScope source(Ledger::Source::Offline);
    if (InVillage()) {
        DataStatic::player->AddProp(Payment(reward_ * multiplier), true);
    } else {
        DataStatic::player->AddMoney(reward_ * multiplier, true);
    }
    DataStatic::playerRecord->RecordLastLeaveGame();
    CloseSelf();
}

void OfflinePanel::CollectForAdvert() {
    if (collected_ || !Mgr::adMgr->IsRewardADReady()) return;
    // If the advert is not earned, nothing is paid and the panel stays open with its other
    // choices. The outcome arrives later, when another button may already have paid; Collect then
    // turns it away.
    Mgr::adMgr->ShowRewardAD(Format(Const::RV_G, Placement()), Closure(this, [this](bool earned) {
                                 if (earned) Collect(kAdAddValue);
                             }));
}

void OfflinePanel::CollectForGems() {
    // This check has to come before the gems are taken: the one in Collect would stop a second
    // reward, but by then the 60 gems would be gone.
    if (collected_) return;
    PlayerModel& player = *DataStatic::player;
    if (player.GetGem() < kGemConsume) {
        // The panel hides only if the shop really opened. Otherwise there would be no shop to
        // close, and so no closing event from it to bring the panel back.
        ShopPanel::OpenUI(Const::ShopId_Gem2, true);
        // Early in the tutorial the shop stays shut.
        if (Mgr::uiMgr->Get<ShopPanel>()) Hide();
        return;
    }
    const Ledger::SourceScope source(Ledger::Source::Offline);
    player.SetGem(player.GetGem() - kGemConsume, true);
    Mgr::analyMgr->Event(InVillage() ? Format(Const::DM_T, Placement()) : Const::DM_T_OfflineReward);
    Collect(kDiamonAddValue);
}

void OfflinePanel::OfferOfflineManager() {
    Mgr::uiMgr->Add<OfflineManagerPanel>();
    Hide();
}

// Called when panels close, whichever they are, so it shows the reward again only if it was hidden
// and neither the shop nor the offer is still open. Going from the offer into the shop therefore
// keeps it hidden until both are gone.
void OfflinePanel::ReturnFromShopping() {
    // The reward stays what it was when the panel opened: only a longer limit changes it.
    if (IsShown() || Mgr::uiMgr->Get<ShopPanel>() || Mgr::uiMgr->Get<OfflineManagerPanel>()) return;
    Show();
}
