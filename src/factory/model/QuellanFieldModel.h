#pragma once

#include <string>
#include <vector>

#include "factory/model/HarvesterModel.h"

struct QuellanFieldData;
struct QuellanFieldInfo;

/// A crop field with its harvester.
class QuellanFieldModel : public std::enable_shared_from_this<QuellanFieldModel> {
public:
    explicit QuellanFieldModel(std::shared_ptr<QuellanFieldInfo> info);

    /// Models are rebuilt under a live scene, so two of them are the same field when their records are.
    const std::shared_ptr<QuellanFieldInfo>& GetInfo() const { return info_; }

    int GetId() const;
    /// The number shown to the player.
    int GetQuellanFieldId() const;
    const std::string& GetName() const;
    const std::string& GetArea() const;
    const std::string& GetProduceQuantity() const;

    const BigInt& GetUnlockPrice() const { return unlockPrice_; }
    /// The ids of the chapters in which it can be bought, ascending.
    const std::vector<int>& GetUnlockChapter() const { return unlockChapter_; }
    bool IsSoldInChapter(int chapterId) const;
    bool IsUnlocked() const;
    /// A change raises OnFieldUnlocked with a `std::shared_ptr<QuellanFieldModel>`.
    void SetUnlocked(bool unlocked);

    // How far each plot has grown, from 0 to 1.
    const std::vector<float>& GetPercents() const;
    void SetPercents(std::vector<float> percents);
    float GetPercent(int plot) const;
    void SetPercent(int plot, float percent);

    const std::shared_ptr<HarvesterModel> harvester;

private:
    std::shared_ptr<QuellanFieldInfo> info_;
    std::shared_ptr<const QuellanFieldData> data_;
    BigInt unlockPrice_;
    std::vector<int> unlockChapter_;
};
