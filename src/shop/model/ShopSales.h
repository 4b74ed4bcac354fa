/// Paying for offers and granting them. Nothing here needs the screen that began a sale to be still open.
#pragma once

#include "engine/core/BigInt.h"
#include "engine/core/Callback.h"
#include "shop/model/ShopItemInfo.h"

struct FreeOfferState;

namespace ShopSales {

/// Sells one of the shop's cards in its own currency. Does nothing when the player cannot pay or must wait.
void BuyCard(const ShopItemPtr& offer);
/// For an offer that costs gems or village coins.
bool CanAfford(const ShopItemInfo& offer);
/// For an offer that costs an advert.
FreeOfferState FreeStateOf(const ShopItemInfo& offer);
/// Whether this pack of gems would be bought for the first time, and so count double.
bool IsFirstPurchase(const ShopItemInfo& offer);
/// What one of a card's props comes to. Money and village coins grow with the player's income.
BigInt AmountOf(const PropModel& prop);

/// Sells a bundle for real money, grants it as it is listed, and then calls `onGranted`.
void BuyBundle(const ShopItemPtr& offer, Action onGranted);

// Analytics.
void ReportInterest(std::string_view what);
void ReportPurchase(std::string_view what, std::string_view place = "Shop");

}  // namespace ShopSales
