#pragma once

#include <string>
#include <string_view>

#include "engine/core/BigInt.h"
#include "player/PropTypes.h"

struct ItemData;
struct PropInfo;

/// An amount of one prop: a reward, a price, a stock of goods. It writes through to its record, which it may share
/// with the save; granting and taking are the player's work.
class PropModel {
public:
    PropModel(int id, const BigInt& amount);
    /// From a prop text such as "63_4000"; throws when it is none.
    explicit PropModel(std::string_view text);
    explicit PropModel(std::shared_ptr<PropInfo> info);

    static PropPtr New(int id, const BigInt& amount) { return std::make_shared<PropModel>(id, amount); }
    static PropPtr New(std::string_view text) { return std::make_shared<PropModel>(text); }
    /// From prop texts joined by `separator`. An empty text or "-1" holds none.
    static PropList ParseList(std::string_view text, char separator);
    /// Models over these very records.
    static PropList Info2Model(const std::vector<std::shared_ptr<PropInfo>>& infos);
    static std::vector<std::shared_ptr<PropInfo>> Model2Info(const PropList& props);
    /// The first with that id, or null.
    static PropPtr Find(const PropList& props, int id);

    /// The same id and amount over a new record, with a multiplier of 1.
    PropPtr Copy() const { return New(GetPropId(), propNum_); }

    int GetPropId() const;
    /// Changes the record alone: the kind, texts and icons stay those of the old id.
    void SetPropId(int id);

    const BigInt& GetPropNum() const { return propNum_; }
    /// The last amount that fitted 32 bits.
    int GetPropNumToInt() const;
    void SetPropNum(const BigInt& amount);

    float GetMultiple() const;
    void SetMultiple(float multiple);
    /// The amount times the multiplier.
    BigInt ToMultiple() const;

    PropType GetPropType() const;
    int GetType2() const;
    int GetQuality() const;
    const std::shared_ptr<PropInfo>& GetPropInfo() const { return propInfo_; }
    /// A free, rare or epic chest.
    bool IsChest() const;

    std::string GetName() const;
    std::string GetDesc() const;
    /// Money's follows the theme of the chapter being played.
    std::string GetIconUrl() const;
    /// A large amount of money, gems or construction points is shown as a heap.
    std::string GetBigIconUrl() const;
    std::string GetRewardIconUrl() const;

private:
    std::shared_ptr<PropInfo> propInfo_;
    std::shared_ptr<const ItemData> data_;
    BigInt propNum_;
};
