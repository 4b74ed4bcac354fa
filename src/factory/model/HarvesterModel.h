#pragma once

#include <memory>

#include "engine/core/BigInt.h"

struct HarvesterData;
struct HarvesterInfo;

/// The harvester of one field.
class HarvesterModel {
public:
    explicit HarvesterModel(std::shared_ptr<HarvesterInfo> info);

    int GetId() const;
    int GetLv() const;
    void SetLv(int lv);
    /// Seconds that a truck takes to fill beside it.
    float GetFillSec() const;

    /// Paid for each full truck.
    BigInt GetCurrentLvIncome() const;
    BigInt GetCurrentLvIncomePerMin() const;
    BigInt GetCurrentLvIncomeCost() const;

    /// The truckloads a minute that the shown income assumes.
    static constexpr float TIME_PER_MIN_HARVESTER_CAN_LOAD = 0.5f;

private:
    std::shared_ptr<HarvesterInfo> info_;
    std::shared_ptr<const HarvesterData> data_;
};
