/*
 * Works out what an order asks for and what it pays. UpdateManagerAddition gathers the bonuses of
 * managers and workshop as percentages; GetProducePropModel picks the target, and GetRewards is
 * then given its number of cases. Random draws vary sizes and prizes, and money grows with the
 * player's income. The percentages hold until UpdateManagerAddition runs again, so orders made in
 * between use the last ones.
 */
#include "features/orders/model/OrderTerms.h"

#include <cmath>

#include "data/Const.h"
#include "engine/core/Random.h"
#include "factory/model/ManagerModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/orders/model/WarehouseStock.h"
#include "features/workshop/model/WorkshopManager.h"
#include "framework/utils/NumberUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

namespace {

constexpr int kPercent = 100;
constexpr int kMaxAutoCases = 10;
constexpr int kCasesPerStar = 3;
constexpr int kSeniorDraws = 20;
constexpr float kSeniorMoney = 0.7f;

float DrawSize(OrderType type) { return Random::Range(0.8f, type == OrderType::Senior ? 2.0f : 1.2f); }
float DrawMoneyFactor() { return Random::Range(0.3f, 0.5f); }
// Gives 1, 2 or 3; the upper bound is not drawn.
int DrawExtra() { return Random::Range(1, 4); }

OrderTerms::Prize DrawPrize(bool needVillageProp) {
    using enum OrderTerms::Prize;
    // Draws run from 0 to 19, and 19 is the chest. For material, the ten even draws give boards
    // and the nine odd ones left give paint.
    const int draw = Random::Range(0, kSeniorDraws);
    if (draw == kSeniorDraws - 1) return Chest;
    if (!needVillageProp) return Money;
    return draw % 2 == 0 ? Board : Paint;
}

/// A whole warehouse of goods is worth a whole store of the material.
PropPtr Material(int id, int cases, int extra) {
    // 30 cases at a capacity of 120 are a quarter; with a cap of 50 and an extra of 2 that makes
    // 14.5, rounded up to 15.
    const float share = static_cast<float>(cases) / static_cast<float>(DataStatic::player->GetWarehouseCapacity());
    const float cap = static_cast<float>(ConstructionManager::Inst().GetMaxNumByPropId(id));
    const int amount = static_cast<int>(std::ceil(share * cap + static_cast<float>(extra)));
    // Falls back on the number of cases when the share comes to nothing, as with a cap of 0 and no
    // extra.
    return PropModel::New(id, amount > 0 ? amount : cases);
}

/// The plainest good in stock, so that automatic orders clear out what the lines have outgrown.
PropPtr AutoTarget() {
    PropList stock = DataStatic::player->GetWareHouseProps();
    // The lowest id counts as the plainest. The sort touches only the local list.
    std::ranges::sort(stock, {}, &PropModel::GetPropId);
    PropPtr source = FirstWhere(stock, [](const PropModel& good) { return good.GetPropNumToInt() > 0; });
    if (!source) source = DataStatic::player->GetProduceHighest();
    // A stock of 4 asks for 4 cases, one of 250 for 10.
    const int cases = stock.empty() ? kMaxAutoCases : std::clamp(source->GetPropNumToInt(), 1, kMaxAutoCases);
    return PropModel::New(source->GetPropId(), cases);
}

int WorkshopPercent(AdditionType type) {
    return static_cast<int>(kPercent * WorkshopManager::Inst().GetAdditionByType(type));
}

}  // namespace

// Starts from the initial values, so repeated calls do not pile up. A skill is assigned, not
// added, so of two managers with the same model the later one counts; the workshop's share then
// comes on top.
void OrderTerms::UpdateManagerAddition() {
    *this = {};
    for (const auto& manager : DataStatic::player->GetAllManager()) {
        const auto skill = [&](SkillType type) { return manager->GetCurrentLvAdvancedProperties(type); };
        switch (manager->GetManagerAdvModel()) {
            case eAdvancedModel::StarPer: addStar_ = skill(SkillType::OrderStarPlus); break;
            case eAdvancedModel::OrderCDSub: subCD_ = skill(SkillType::OrderCDReduce); break;
            case eAdvancedModel::OrderPropNumAdd: addProp_ = skill(SkillType::OrderPropPlus); break;
            case eAdvancedModel::OrderRewardPer: rewardPer_ = skill(SkillType::OrderRewardPlus); break;
            default: break;
        }
    }
    addStar_ += WorkshopPercent(AdditionType::Star);
    rewardPer_ += WorkshopPercent(AdditionType::OrderMoney);
}

PropPtr OrderTerms::GetProducePropModel(OrderType type) const {
    if (type == OrderType::Auto) return AutoTarget();
    if (type == OrderType::Village) return DataStatic::player->GetProduceHighest();
    return ManualTarget(type);
}

PropPtr OrderTerms::ManualTarget(OrderType type) const {
    const WarehouseStock stock;
    // From half the capacity on, the order asks for the largest stock, without the size draw or
    // the bonus.
    if (stock.Total() >= DataStatic::player->GetWarehouseCapacity() / 2) return stock.Largest();
    const PropPtr demand = stock.Demand(DrawSize(type));
    // Multiplied before it is divided, so the fraction is dropped last: at 125, a demand of 5
    // gives 625 / 100 = 6.
    return PropModel::New(demand->GetPropId(), addProp_ * demand->GetPropNumToInt() / kPercent);
}

PropList OrderTerms::GetRewards(OrderType type, int cases, Prize prize, bool needVillageProp) const {
    switch (type) {
        // needVillageProp matters only when the prize is drawn; a given prize is kept.
        case OrderType::Senior: return SeniorRewards(cases, prize == Prize::Drawn ? DrawPrize(needVillageProp) : prize);
        case OrderType::Village: return {PropModel::New(Const::Starch, cases)};
        case OrderType::Auto: {
            const int wholeBonus = addProp_ / kPercent;
            // 8 cases at a size of 1.1 and a bonus of 100 are paid as 8.8 + 1, rounded up to 10.
            const float paidFor = DrawSize(type) * static_cast<float>(cases) + static_cast<float>(wholeBonus);
            return {Money(static_cast<int>(std::ceil(paidFor)), DrawMoneyFactor())};
        }
        default:
            if (!needVillageProp) return MoneyAndStars(cases, DrawMoneyFactor());
            // Paint and boards are equally likely, with no extra; senior orders add 1 to 3.
            return {Material(Random::Range(0, 2) == 0 ? Const::Paint : Const::Board, cases, 0)};
    }
}

PropList OrderTerms::SeniorRewards(int cases, Prize prize) const {
    switch (prize) {
        case Prize::Board: return {Material(Const::Board, cases, DrawExtra())};
        case Prize::Paint: return {Material(Const::Paint, cases, DrawExtra())};
        case Prize::Chest: return {PropModel::New(Const::FreeChest, 1)};
        default: return MoneyAndStars(cases, kSeniorMoney);
    }
}

PropList OrderTerms::MoneyAndStars(int cases, float multiply) const {
    // Only whole threes count: 10 cases make 3, which at 150 gives 450 / 100 = 4 stars, plus the 1
    // to 3 drawn.
    const int stars = addStar_ * (cases / kCasesPerStar) / kPercent + DrawExtra();
    return {Money(cases, multiply), PropModel::New(Const::Star, stars)};
}

PropPtr OrderTerms::Money(int cases, float multiply) const {
    // Only whole multiples of the bonus count.
    const int wholeBonus = rewardPer_ / kPercent;
    // At 199 the factor is still 1; at 200 it is 2.
    const auto bonus = static_cast<float>(wholeBonus);
    return PropModel::New(Const::Money, NumberUtils::Mutifloat(MoneyFor(cases, multiply), bonus));
}

BigInt OrderTerms::MoneyFor(int cases, float multiply) {
    // The root damps large orders: 10 cases give a factor of 10, but 40 cases only 20.
    const float size = std::sqrt(10.0f * static_cast<float>(cases));
    return NumberUtils::Mutifloat(NumberUtils::Mutifloat(DataStatic::player->GetSumIncome(), size), multiply);
}
