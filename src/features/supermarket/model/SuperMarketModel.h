#pragma once

#include <memory>
#include <string>

#include "data/Const.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "player/PropTypes.h"

class ForkliftModel;
struct SupermarketInfo;

/// The saved state of one supermarket. The factories share one, the activities and villages another; the rules are
/// SupermarketManager's.
class SuperMarketModel {
public:
    /// What `GetUnlockCompleteTime` gives before the build has begun.
    static constexpr double kNotStarted = -1;

    explicit SuperMarketModel(std::shared_ptr<SupermarketInfo> info);

    const std::shared_ptr<ForkliftModel>& GetForkliftModel() const { return supermarketForkliftModel_; }

    /// Begins the build, once. Saves.
    void StartUnlock();
    /// Marks it as built. Saves.
    void Unlocked();
    bool IsUnlocked() const;
    void SetUnlocked(bool built);
    /// When the build was begun; empty before.
    const std::string& GetUnlockTimeStr() const;
    void SetUnlockTimeStr(std::string time);
    /// Seconds left on the build; 0 from its end on.
    double GetUnlockCompleteTime() const;
    int GetMaxUnlockTime() const;
    /// Seconds that adverts have taken off the build.
    int GetAccelTime() const;
    void SetAccelTime(int seconds);

    int GetCurCPoints() const;
    /// Saves.
    void SetCurCPoints(int points);
    /// When it last sold or was stocked; empty while an order is on offer.
    const std::string& GetSupermProduceLastTime() const;
    /// Saves.
    void SetSupermProduceLastTime(std::string time);

    // Goods on their way, on offer and on the shelves. A getter gives new models over the saved entries, so changing
    // an amount changes the save.
    PropList GetInStockProps() const;
    PropList GetOrderProps() const;
    PropList GetCapacityProps() const;
    void SetInStockProps(const PropList& props);
    void SetOrderProps(const PropList& props);
    void SetCapacityProps(const PropList& props);

    /// The slot machine's free and advert spins in one window of play.
    int GetFreeSlot() const { return freeSlot_; }
    void SetFreeSlot(int spins) { freeSlot_ = spins; }
    /// Seconds between two advert spins.
    int GetFreeSlotCD() const { return freeSlotCD_; }
    void SetFreeSlotCD(int seconds) { freeSlotCD_ = seconds; }
    DateTime GetLastFreeSlotTime();
    void RecordLastFreeSlotTime();
    int GetUsedFreeSlotToday() const;
    void ResetUsedFreeSlotToday();
    void AddUsedFreeSlotToday();

private:
    std::shared_ptr<SupermarketInfo> info_;
    std::shared_ptr<ForkliftModel> supermarketForkliftModel_;
    int freeSlot_ = Const::FREE_NUM_SLOT;
    int freeSlotCD_ = Const::FREE_CD_SLOT;
};

QUELLAN_ENUM(eSupermarketMenueType, Produce, Order, Game);

/// One row of the supermarket's menu.
struct MenuModel {
    eSupermarketMenueType supermarketMenueType;
};
