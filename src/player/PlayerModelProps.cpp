/*
 * Grants, checks and spends props. AddProp picks a grant by prop type, and that grant changes a
 * currency, a manager, a house, the shop, the workshop or the construction store, often raising an
 * event for the screens. HasEnoughProp and ReduceProp work on the same two holdings: currencies,
 * and materials kept in the construction model. ReduceProp does not refuse a price that is too
 * high, so callers must ask HasEnoughProp first.
 */
#include <algorithm>

#include "data/Const.h"
#include "data/DataSources.h"
#include "factory/model/ManagerModel.h"
#include "features/construction/model/BlueprintModel.h"
#include "features/construction/model/ConstructionModel.h"
#include "features/village/model/VillageHouseModel.h"
#include "features/workshop/model/ItemModel.h"
#include "features/workshop/model/WorkshopManager.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"
#include "progression/model/MissionManager.h"
#include "save/PlayerInfo.h"
#include "shop/model/ChestRoll.h"
#include "shop/model/DiamondCollectionModel.h"
#include "shop/model/ShopModel.h"

namespace {

void Reveal(const PropPtr& granted) { EvtDispatcher::Trigger(Events::RevealProp, {granted}); }

BigInt WithWorkshopBonus(const BigInt& amount, AdditionType kind) {
    // The addition acts as a factor with a floor of 1, so a missing bonus cannot shrink the
    // amount: 100 at 0 stays 100, and at 1.5 it becomes 150.
    return NumberUtils::Mutifloat(amount, std::max(WorkshopManager::Inst().GetAdditionByType(kind), 1.0f));
}

/// Missions know only three chests, by prop id; the village's count as epic ones.
void OpenChests(ChestType type, int missionPropId, int count, bool needShow) {
    MissionManager::Inst().AddMissionCurrentValueByType(eMissionType::complete, eMissionChildType::Prop, missionPropId);
    // One event per chest: a count of 3 raises three, and 0 raises none.
    for (int chest = 0; chest < count; ++chest) EvtDispatcher::Trigger(Events::OpenChest, {type, needShow});
}

void GrantConsumable(const PropModel& prop, bool needShow) {
    using enum ConsumablesType;
    const int count = prop.GetPropNumToInt();
    // The second type says which consumable it is. A value without a case falls out of the switch
    // and grants nothing.
    switch (static_cast<ConsumablesType>(prop.GetType2())) {
        case FreeChest: return OpenChests(ChestType::ShopPanel_FREECHEST, Const::FreeChest, count, needShow);
        case RareChest: return OpenChests(ChestType::ShopPanel_RARECHEST, Const::RareChest, count, needShow);
        case EpicChest: return OpenChests(ChestType::ShopPanel_EPICCHEST, Const::EpicChest, count, needShow);
        case ArchitectureChest:
            return OpenChests(ChestType::ShopPanel_ARCHITECTUREECHEST, Const::EpicChest, count, needShow);
        case HouseOwnerChest:
            return OpenChests(ChestType::ShopPanel_HOUSEOWNERCHEST, Const::EpicChest, count, needShow);
        case BlueprintChest: return OpenChests(ChestType::ShopPanel_BLUEPRINTCHEST, Const::EpicChest, count, needShow);
        case NoAd: return DataStatic::shop->SetNoad(true);
        case OfflineManager: return DataStatic::shop->SetOfflineManager(true);
        // The prop's number is the extra on top of the normal 1, so a count of 1 sets a bonus of
        // 2.0.
        case OfflineBonus: return DataStatic::shop->SetOfflineBonus(static_cast<float>(count + 1));
    }
}

void GrantExperience(const PlayerModel& player, const PropModel& prop) {
    if (static_cast<ItemType>(prop.GetType2()) != ItemType::Exp) return;
    // For experience the quality field carries the id of the village house. If no house has that
    // id, nothing is granted.
    if (const auto house = player.GetVillageHouseById(prop.GetQuality())) {
        house->SetExp(NumberUtils::SaturatedAdd(house->GetExp(), prop.GetPropNumToInt()));
    }
}

void GrantCards(const PlayerModel& player, const PropModel& prop) {
    // The second type is the manager's id here; GetManagerById logs an unknown one and the cards
    // are dropped. Cards land in the unused count, which ManagerLevelUp spends.
    if (const auto manager = player.GetManagerById(prop.GetType2())) {
        manager->SetUnusedCardNum(NumberUtils::SaturatedAdd(manager->GetUnusedCardNum(), prop.GetPropNumToInt()));
    }
}

void GrantWorkshopItem(const PropPtr& prop, bool needShow) {
    WorkshopManager::Inst().AddItem(prop->GetType2());
    if (needShow) Reveal(prop);
    EvtDispatcher::Trigger(Events::RefreshVendingSkin);
}

void GrantPiggyBankLevel(DiamondCollectionModel& piggyBank, int level) {
    // Accepts levels from 2 up to and including the maximum, and ignores the rest without a word.
    if (level > 1 && level <= Const::DIAMOND_COLLECTION_MAX_LEVEL) piggyBank.LevelCheck(level);
}

}  // namespace

// The second type and the quality mean something different for each prop type, so each grant reads
// them in its own way. Only currencies look at isIap. Save is not called here, so a caller that
// needs the grant kept at once must save, as UpdateSlotRewardInfo does.
void PlayerModel::AddProp(const PropPtr& prop, bool needShow, bool isIap) {
    switch (prop->GetPropType()) {
        case PropType::Currency: return GrantCurrency(prop, needShow, isIap);
        case PropType::Consumables: return GrantConsumable(*prop, needShow);
        case PropType::Items: return GrantExperience(*this, *prop);
        case PropType::ManagerSoul: return GrantCards(*this, *prop);
        case PropType::AdditionSkin: return GrantWorkshopItem(prop, needShow);
        case PropType::HouseDebris: return GrantHouseDebris(*prop);
        case PropType::VilageItems: return GrantMaterial(*prop);
        case PropType::DiamondCollection: return GrantPiggyBankLevel(*diamondCollectionModel_, prop->GetType2());
        case PropType::None:
        case PropType::AdditionProp: return;
    }
}

void PlayerModel::AddProp(const PropList& props, bool needShow, bool isIap) {
    // A grant raises events, and a listener may rebuild the list that was passed.
    for (const PropPtr& prop : PropList(props)) AddProp(prop, needShow, isIap);
}

void PlayerModel::AddProp(const ItemModel& item, bool needShow) {
    const auto currency = static_cast<CurrencyType>(item.Data->Type2);
    // Relies on the order of CurrencyType: values after ConstructionPoints are turned away. A new
    // currency has to be placed with this in mind.
    if (item.Type != ItemIDType::Currency || currency > CurrencyType::ConstructionPoints) return;
    // Construction points are shown even when the caller asked for silence. The amount goes in as
    // it is, without the workshop bonus.
    AddCurrency(currency, item.BigNum, needShow || currency == CurrencyType::ConstructionPoints);
}

// Tells what a prop is really worth, and GrantCurrency adds exactly this. Stars and gems use the
// multiplied amount, raised by the workshop bonus unless bought: 100 gems at a factor of 1.5 give
// 150 as a reward, but 100 as a purchase. Other props keep their plain number.
BigInt PlayerModel::GrantedAmount(const PropModel& prop, bool isIap) const {
    if (prop.GetPropType() != PropType::Currency) return prop.GetPropNum();
    const auto currency = static_cast<CurrencyType>(prop.GetType2());
    if (currency != CurrencyType::Star && currency != CurrencyType::Gem) return prop.GetPropNum();
    const auto bonus = currency == CurrencyType::Star ? AdditionType::Star : AdditionType::Gem;
    return isIap ? prop.ToMultiple() : WithWorkshopBonus(prop.ToMultiple(), bonus);
}

void PlayerModel::GrantCurrency(const PropPtr& prop, bool needShow, bool isIap) {
    const auto currency = static_cast<CurrencyType>(prop->GetType2());
    AddCurrency(currency, GrantedAmount(*prop, isIap), needShow);
    // Coupons have no counter on the top bar to roll.
    if (needShow && currency == CurrencyType::Coupons) Reveal(prop);
}

void PlayerModel::GrantHouseDebris(const PropModel& prop) {
    const auto house = GetVillageHouseById(prop.GetType2());
    if (!house) return;
    // The quality field names which debris slot of the house grows.
    const int slot = prop.GetQuality();
    house->SetHouseDebris(slot, NumberUtils::SaturatedAdd(house->GetHouseDebris(slot), prop.GetPropNumToInt()));
    // Without a construction model there is no blueprint to refresh, and the debris is already
    // stored in the house. Unlike GrantMaterial, this does not create the model.
    if (!constructionModel_) return;
    if (const auto blueprint = constructionModel_->GetBlueprintModel(house->GetId())) blueprint->UpdateBarsh();
}

void PlayerModel::GrantMaterial(const PropModel& prop) {
    // Materials live in the construction model, so it has to exist before anything can be stored.
    if (!constructionModel_) InitConstructionModel();
    PropList store = constructionModel_->GetCapacity();
    if (const PropPtr stored = PropModel::Find(store, prop.GetPropId())) {
        stored->SetPropNum(stored->GetPropNum() + prop.ToMultiple());
    } else {
        store.push_back(PropModel::New(prop.GetPropId(), prop.ToMultiple()));
    }
    // The list above is a local copy, so a newly added material reaches the model only through
    // this call.
    constructionModel_->SetCapacity(store);
    EvtDispatcher::Trigger(Events::RefreshVilageCapacity);
}

// Null means either no construction model or no such material; both callers treat the two alike,
// as holding nothing.
PropPtr PlayerModel::StoredMaterial(int id) const {
    return constructionModel_ ? PropModel::Find(constructionModel_->GetCapacity(), id) : nullptr;
}

bool PlayerModel::HasEnoughProp(const PropPtr& prop) const {
    BigInt held;
    if (prop->GetPropType() == PropType::Currency) {
        held = Holding(static_cast<CurrencyType>(prop->GetType2()));
    } else if (const PropPtr material = StoredMaterial(prop->GetPropId())) {
        held = material->GetPropNum();
    }
    // Holding exactly the price is enough: 5 held against 5 asked passes.
    return held >= prop->GetPropNum();
}

bool PlayerModel::HasEnoughProp(int id, const BigInt& amount) const {
    return HasEnoughProp(PropModel::New(id, amount));
}

bool PlayerModel::HasEnoughProp(std::string_view propText) const { return HasEnoughProp(PropModel::New(propText)); }

bool PlayerModel::HasEnoughProps(const PropList& props) const {
    // Each prop is compared with the whole holding on its own; amounts of the same prop are not
    // added together. An empty list passes.
    return std::ranges::all_of(props, [this](const PropPtr& prop) { return HasEnoughProp(prop); });
}

// Currencies are spent as a negative addition that is shown. A material is lowered in place and
// stops at 0: 3 held minus 5 leaves 0, not -2. Either way the result is saved.
void PlayerModel::ReduceProp(const PropPtr& prop) {
    if (prop->GetPropType() == PropType::Currency) {
        AddCurrency(static_cast<CurrencyType>(prop->GetType2()), -prop->GetPropNum(), true);
    } else if (const PropPtr material = StoredMaterial(prop->GetPropId())) {
        // As a currency does, a material stops at nothing: the start refuses a store that holds less.
        material->SetPropNum(std::max(material->GetPropNum() - prop->GetPropNum(), BigInt(0)));
    }
    Save();
}

void PlayerModel::ReduceProp(int id, const BigInt& amount) { ReduceProp(PropModel::New(id, amount)); }

void PlayerModel::ReduceProps(const PropList& props) {
    // Walks over a copy, as AddProp does, so the list may change during the spending. ReduceProp
    // saves after each prop, not once at the end.
    for (const PropPtr& prop : PropList(props)) ReduceProp(prop);
}

std::shared_ptr<PropInfo> PlayerModel::GetSlotRewardInfo() const { return info_->slotRewardInfo; }

void PlayerModel::SetSlotRewardInfo(std::shared_ptr<PropInfo> reward) {
    info_->slotRewardInfo = std::move(reward);
    // Saved at once, so a reward not yet collected is still there after a restart.
    Save();
}

void PlayerModel::UpdateSlotRewardInfo() {
    // A prop id of 0 means that no reward is waiting.
    if (info_->slotRewardInfo->PropId == 0) return;
    // The reward is swapped for an empty one before it is granted. Granting raises events, and a
    // listener that came back here would otherwise find the prize again and grant it twice.
    const auto prize = std::exchange(info_->slotRewardInfo, PropInfo::GetNew(0, 0));
    const Ledger::SourceScope source(Ledger::Source::SlotMachine);
    AddProp(std::make_shared<PropModel>(prize), true);
    Save();
}
