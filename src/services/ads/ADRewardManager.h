#pragma once

/// The rewarded offers of the main screen.
enum class eADType { VIP, FreeMoney, Accel, Double, Helicopter };

/// Leads a player who wants to watch an advert, for the daily mission, to one that is on offer.
class ADRewardManager {
public:
    static bool CanWatchAD(eADType type);
    /// Opens the first offer that is available; false when there is none.
    static bool GetADCanWatch();
};
