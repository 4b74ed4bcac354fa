/*
 * Reads and changes the player's currency balances. AddCurrency turns a signed amount into a new
 * total and hands it to the setter of that currency. The setters here take totals, not
 * differences, and work out the change from the balance still stored, so they must note it before
 * they write. After the write they raise an event, and only a rise may animate. Costs made of
 * several currencies are checked and charged through one shared table.
 */
#include <limits>

#include "data/Const.h"
#include "data/TableText.h"
#include "engine/core/Log.h"
#include "factory/model/ChapterModel.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/Mgr.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "player/SaveStatic.h"
#include "save/PlayerInfo.h"
#include "shop/model/DiamondCollectionModel.h"
#include "shop/model/ShopModel.h"

namespace {

constexpr float kQuietIncomeVolume = 0.7f;

// HasEnoughRes and ReduceRes both walk this table, so what is checked is also what is charged. A
// cost currency without a row would be neither. Order coins go by the name Star on the currency
// side.
constexpr std::pair<eRes, CurrencyType> kCostCurrencies[] = {
    {eRes::Money, CurrencyType::Money},    {eRes::Gem, CurrencyType::Gem},
    {eRes::OrderCoin, CurrencyType::Star}, {eRes::ConstructionPoints, CurrencyType::ConstructionPoints},
    {eRes::Honor, CurrencyType::Honor},
};

// Clamps before narrowing: 2,000,000,000 held plus 500,000,000 granted gives 2,147,483,647 instead
// of a value that does not fit an int.
int Saturated(const BigInt& amount) {
    return std::clamp<BigInt>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()).ToInt();
}

/// Adds a fall to the player's spending totals, and tells whether the change was a rise instead.
bool RecordChange(const char* spendingName, int before, int after) {
    // An unchanged total lands here too and adds 0.
    if (after <= before) DataStatic::playerRecord->AddUsedRecources(spendingName, before - after);
    return after > before;
}

void AnnounceChange(int propId, bool animate) { EvtDispatcher::Trigger(Events::OnCurrencyChange, {propId, animate}); }

void PlayIncomeSound(bool loud) {
    const float volume = loud ? 1 : kQuietIncomeVolume;
    // With sound switched off the clip is still requested, at volume 0.
    Mgr::audioMgr->PlaySound("getMoney", SaveStatic::GetSettinginfoSound() ? volume : 0, true);
}

}  // namespace

// Needs a current chapter, since the result is used without a null check.
BigInt PlayerModel::GetCurrentMoney() const { return GetCurrentNormalChapter()->GetMoney(); }
int PlayerModel::GetGem() const { return info_->gem; }
int PlayerModel::GetOrderCoin() const { return info_->orderCoin; }
int PlayerModel::GetConstructionPoints() const { return info_->ConstructionPoints; }
int PlayerModel::GetHonor() const { return info_->Honor; }
BigInt PlayerModel::GetVillageCoin() const { return TableText::Amount(info_->VillageCoin); }

BigInt PlayerModel::GetCurrencyByPropModel(const PropPtr& prop) const {
    const auto currency = static_cast<CurrencyType>(prop->GetType2());
    // Relies on Money and VillageCoin being the first and last enumerators; a currency placed
    // outside them would be logged as an error.
    const bool isKnown = currency >= CurrencyType::Money && currency <= CurrencyType::VillageCoin;
    if (prop->GetPropType() == PropType::Currency && isKnown) return Holding(currency);
    Log::Error("propmodel is not currency");
    return 0;
}

BigInt PlayerModel::Holding(CurrencyType currency) const {
    switch (currency) {
        case CurrencyType::Money: return GetCurrentMoney();
        case CurrencyType::Star: return GetOrderCoin();
        case CurrencyType::Gem: return GetGem();
        case CurrencyType::Coupons: return DataStatic::shop->GetCoupons();
        case CurrencyType::ConstructionPoints: return GetConstructionPoints();
        case CurrencyType::Honor: return GetHonor();
        case CurrencyType::VillageCoin: return GetVillageCoin();
    }
    return 0;
}

// Coupons belong to the shop and ignore `needTween`. Money and village coins stay BigInt, while
// the others are cut to the int range.
void PlayerModel::AddCurrency(CurrencyType currency, const BigInt& amount, bool needTween) {
    const BigInt total = Holding(currency) + amount;
    switch (currency) {
        case CurrencyType::Money: return SetCurrentMoney(total, needTween);
        case CurrencyType::Star: return SetOrderCoin(Saturated(total), needTween);
        case CurrencyType::Gem: return SetGem(Saturated(total), needTween);
        case CurrencyType::Coupons: return DataStatic::shop->SetCoupons(Saturated(total));
        case CurrencyType::ConstructionPoints: return SetConstructionPoints(Saturated(total), needTween);
        case CurrencyType::Honor: return SetHonor(Saturated(total), needTween);
        case CurrencyType::VillageCoin: return SetVillageCoin(total, needTween);
    }
}

void PlayerModel::SetCurrentMoney(BigInt money, bool needTween) {
    const auto chapter = GetCurrentNormalChapter();
    if (money < 0) money = 0;
    // Taken after the clamp, so the ledger gets what really left: with 100 held, a total of -50 is
    // noted as -100, not -150.
    const BigInt earned = money - chapter->GetMoney();
    Ledger::Note(CurrencyType::Money, earned);
    if (earned > 0) {
        PlayIncomeSound(needTween);
        // Passes the rise alone, not the new total; spending leaves this figure untouched.
        chapter->SetSumIncome(earned);
    }
    chapter->SetMoney(money, needTween && earned > 0);
    // What the money now buys: the bubbles and the map's dot.
    EvtDispatcher::Trigger(Events::OnMoneyChanged);
}

void PlayerModel::SetGem(int gems, bool needTween) {
    const bool rises = RecordChange("Gem", GetGem(), gems);
    Ledger::Note(CurrencyType::Gem, BigInt(gems) - GetGem());
    // Must run before the record is written, or the difference would be lost. Going from 50 gems
    // to 30 reports 20.
    if (!rises) diamondCollectionModel_->AddDiamondCost(GetGem() - gems);
    info_->SetGem(gems);
    AnnounceChange(Const::Gem, needTween && rises);
}

void PlayerModel::SetOrderCoin(int coins, bool needTween) {
    const bool rises = RecordChange("OrderCoin", GetOrderCoin(), coins);
    Ledger::Note(CurrencyType::Star, BigInt(coins) - GetOrderCoin());
    info_->SetOrderCoin(coins);
    AnnounceChange(Const::Star, needTween && rises);
}

void PlayerModel::SetConstructionPoints(int points, bool needTween) {
    const bool rises = RecordChange("CPoint", GetConstructionPoints(), points);
    Ledger::Note(CurrencyType::ConstructionPoints, BigInt(points) - GetConstructionPoints());
    info_->SetConstructionPoints(points);
    AnnounceChange(Const::ConstructionPoints, needTween && rises);
}

void PlayerModel::SetHonor(int honor, bool needTween) {
    const bool rises = RecordChange("Honor", GetHonor(), honor);
    Ledger::Note(CurrencyType::Honor, BigInt(honor) - GetHonor());
    info_->SetHonor(honor);
    AnnounceChange(Const::Honor, needTween && rises);
}

void PlayerModel::SetVillageCoin(const BigInt& coins, bool needTween) {
    // Compared as BigInt instead of through RecordChange, which takes ints, so spent village coins
    // do not enter the spending totals.
    const bool rises = coins > GetVillageCoin();
    Ledger::Note(CurrencyType::VillageCoin, coins - GetVillageCoin());
    info_->SetVillageCoin(coins);
    AnnounceChange(Const::VillageCoin, needTween && rises);
    EvtDispatcher::Trigger(Events::OnVillageCoinChange);
}

bool PlayerModel::HasEnoughRes(const CostRes& cost) const {
    return std::ranges::all_of(kCostCurrencies,
                               [&](const auto& pair) { return Holding(pair.second) >= cost.GetRes(pair.first); });
}

void PlayerModel::ReduceRes(const CostRes& cost) {
    // Currencies that cost nothing pass through their setters as well, with an unchanged total, so
    // their events are raised too. The record is saved once, after the last one.
    for (const auto& [res, currency] : kCostCurrencies) AddCurrency(currency, -cost.GetRes(res), true);
    Save();
}
