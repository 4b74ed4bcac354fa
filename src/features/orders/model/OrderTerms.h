#pragma once

#include "features/orders/model/OrderModel.h"

class BigInt;

/// What a new order asks for and what it pays, with the bonuses of the sales managers and the workshop.
class OrderTerms {
public:
    /// What a senior order pays.
    enum class Prize { Drawn = -1, Money, Board, Paint, Chest };

    /// Reads the bonuses anew. Until the first call there are none.
    void UpdateManagerAddition();
    /// Seconds taken off the wait for manual offers.
    int SubCD() const { return subCD_; }

    PropPtr GetProducePropModel(OrderType type) const;
    /// For an order of `cases`. With `needVillageProp` it pays in building material.
    PropList GetRewards(OrderType type, int cases, Prize prize, bool needVillageProp) const;

    /// The yardstick of an order's money: it grows with the chapter's income and the root of the cases.
    static BigInt MoneyFor(int cases, float multiply);

private:
    PropPtr ManualTarget(OrderType type) const;
    PropList SeniorRewards(int cases, Prize prize) const;
    PropList MoneyAndStars(int cases, float multiply) const;
    PropPtr Money(int cases, float multiply) const;

    // Percentages, but for the seconds.
    int addProp_ = 100;
    int addStar_ = 100;
    int rewardPer_ = 100;
    int subCD_ = 0;
};
