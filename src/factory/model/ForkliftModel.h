#pragma once

#include <memory>
#include <string>

#include "engine/core/BigInt.h"

class ManagerModel;
struct ForkliftData;
struct ForkliftInfo;

/// A forklift's kind: its row's `ForkliftId`. Row ids and the guide's targets are numbered differently.
namespace ForkliftKind {
inline constexpr int ToWashers = 1;
inline constexpr int ToLines = 2;
inline constexpr int FirstWarehouse = 4;
inline constexpr int SecondWarehouse = 5;
inline constexpr int Supermarket = 6;
}  // namespace ForkliftKind

/// One forklift. Its speed and load grow with its own level or, where its kind has a manager, with the manager's.
class ForkliftModel : public std::enable_shared_from_this<ForkliftModel> {
public:
    explicit ForkliftModel(std::shared_ptr<ForkliftInfo> info);

    /// Models are rebuilt under a live scene, so two of them are the same forklift when their records are.
    const std::shared_ptr<ForkliftInfo>& GetInfo() const { return info_; }

    /// The row's id.
    int GetId() const;
    /// The kind.
    int GetForkliftId() const;
    std::string GetName() const;
    /// -1 for none.
    int GetNeedManagerId() const;

    bool IsUnlocked() const;
    /// Raises OnForkliftUnlock with a `std::shared_ptr<ForkliftModel>`.
    void Unlock();

    int GetLv() const;
    void SetLv(int lv);
    bool IsMaxLv() const;
    BigInt GetCurrentLvUpgradeCost() const;
    float GetCurrentLvSpeed() const;
    /// Cases for one trip.
    int GetCurrentLvCapacity() const;

    int GetMaxQuantity() const;
    /// The price of one more of this kind when `owned` are there.
    BigInt GetNextQuantityCost(int owned) const;

private:
    bool IsManaged() const { return GetNeedManagerId() >= 0; }
    /// Null until the player has hired them.
    std::shared_ptr<ManagerModel> HiredManager() const;
    float BaseSpeed() const;

    std::shared_ptr<ForkliftInfo> info_;
    std::shared_ptr<const ForkliftData> data_;
};
