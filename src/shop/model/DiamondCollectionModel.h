#pragma once

#include <array>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

struct DiamondCollectionInfo;

/// The piggy bank: it fills with gems as the player plays, and pays them out for a purchase. Once it is full the player
/// has one day to buy, and may buy the next level instead; after that day it is emptied.
class DiamondCollectionModel final : public Object {
public:
    /// By level, from 1.
    static constexpr std::array MaxCapcity{300, 400, 500};
    /// One gem goes in for this many spent.
    static constexpr int DIAMOND_REWARD_COUNT = 2;
    /// The gems for a machine's milestone.
    static constexpr int MACHINE_REWARD_COUNT = 10;
    /// The room that the no-ads pass adds.
    static constexpr int VIP_REWARD_COUNT = 100;

    explicit DiamondCollectionModel(std::shared_ptr<DiamondCollectionInfo> info);

    int Lv() const;
    bool IsMaxLv() const { return Lv() >= static_cast<int>(MaxCapcity.size()); }
    /// 0 for the first moments, until the shop stands.
    int Capacity() const { return capacity_; }
    static int GetMaxCapacityByLv(int lv);
    int NextLvCapacity() const { return GetMaxCapacityByLv(Lv() + 1); }
    int CurrentDiamond() const;
    /// The gems from which it can be opened.
    int OpenThreshold() const { return capacity_ / 2; }
    bool CanOpen() const { return CurrentDiamond() >= OpenThreshold(); }
    /// Whether it is full and its day is running.
    bool CanLevelUp() const;
    DateTime BuyEndTime() const { return buyEndTime_; }

    // Both raise OnDiamondCollected with the gems and whether they came from a machine.
    void AddDiamondCost(int costDiamond);
    void AddMachineReward(int rewardDiamond);

    /// Pays out and empties. `promised` is what the bank held when the order was placed: its day may have ended since.
    void GetReward(bool isLevelUp, int promised = 0);
    /// Raises the level to `lv` when it is lower.
    void LevelCheck(int lv);
    void UpdateMaxCapacity() { capacity_ = GetMaxCapacityByLv(Lv()); }

private:
    Routine Init();
    void Collect(int gems, bool fromMachine);
    void SetBuyEndTime();
    void UpdateBuyLeftTime();
    void UpdateBuyState();
    void Empty();

    std::shared_ptr<DiamondCollectionInfo> info_;
    int capacity_ = 0;
    DateTime buyEndTime_;
};
