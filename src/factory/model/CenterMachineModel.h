#pragma once

#include <memory>
#include <vector>

#include "engine/core/BigInt.h"

struct CenterMachineData;
struct CenterMachineInfo;

/// The machine that turns each truckload into cases. Its setters raise nothing: whoever buys a level does.
class CenterMachineModel {
public:
    explicit CenterMachineModel(std::shared_ptr<CenterMachineInfo> info);

    int GetId() const;

    int GetIncomeLv() const;
    void SetIncomeLv(int lv);
    int GetMaxInComeLv() const;
    float GetIncome() const;
    float GetIncomePlus() const;
    /// The income's whole part, times `factor`.
    BigInt GetCurrentLvIncome(float factor) const;
    BigInt GetIncomeCost() const;
    float GetIncomeCostPlus() const;
    BigInt GetCurrentLvIncomeCost() const;

    /// The level is also the number of cases that one truckload gives.
    int GetCaseNumLv() const;
    void SetCaseNumLv(int lv);
    int GetMaxCaseNum() const;
    int GetCasePerTruck() const;
    BigInt GetCasePerTruckCost() const;
    float GetCasePerTruckCostPlus() const;
    BigInt GetCurrentLvCasePerTruckCost() const;

    /// The saved count of each pile, by pile index; the piles write into it.
    std::vector<int>& GetFactoryNum();

private:
    std::shared_ptr<CenterMachineInfo> info_;
    std::shared_ptr<const CenterMachineData> data_;
};
