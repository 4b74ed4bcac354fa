/// Small records that live in memory only.
#pragma once

#include <cstdint>

#include "data/Kinds.h"
#include "framework/save/BaseSaveInfo.h"

/// A buff offer on the main screen.
struct ActivityInfo : BaseSaveInfo {
    int Id = 0;
    int AddBuffType = 0;
    std::int64_t EndTime = 0;  ///< Unix seconds.
    int MaxTime = 0;

    void InitDefault() override { *this = {}; }

    /// An `endTime` of -1 stands for `maxTime` seconds from now.
    void UpdateInfo(int id, int maxTime, BuffType type, std::int64_t endTime = -1);
    BuffType GetBuffType() const { return static_cast<BuffType>(AddBuffType); }
};

/// A bonus of a workshop item.
struct AdditionInfo {
    ::AdditionType AdditionType = ::AdditionType::Money;
    float Addition = 0;
};

/// A line of an upgrade menu.
struct DescInfo {
    std::string IconUrl;
    std::string Desc;

    static DescInfo GetNewDescInfo(std::string desc, std::string iconUrl) {
        return {std::move(iconUrl), std::move(desc)};
    }
};

struct ChristmasMissionInfo : BaseSaveInfo {
    int Id = 0;

    void InitDefault() override { *this = {}; }
    static std::shared_ptr<ChristmasMissionInfo> GetChristmasMissionInfo(int id);
};
