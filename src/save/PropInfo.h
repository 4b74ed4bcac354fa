#pragma once

#include "framework/save/BaseSaveInfo.h"

class BigInt;

/// A stored amount of one prop.
struct PropInfo : BaseSaveInfo {
    int PropId = 0;
    int PropNum = 0;         ///< The amount, whenever it fits.
    std::string BigPropNum;  ///< When not empty, the amount that counts.
    float Multiple = 0;

    QUELLAN_FIELDS(PropId, PropNum, BigPropNum, Multiple);

    void InitDefault() override;

    static std::shared_ptr<PropInfo> GetNew(int id, int amount);
    static std::shared_ptr<PropInfo> GetNew(int id, const BigInt& amount);
    /// From a prop text such as "63_4000"; throws when it is none.
    static std::shared_ptr<PropInfo> GetNew(std::string_view text);
    /// Leaves the big amount behind.
    static std::shared_ptr<PropInfo> Copy(const PropInfo& prop);
};
