/*
 * Fills in the buff offer and creates mission records for a given id.
 */
#include "save/TransientRecords.h"

#include "framework/utils/TimeUtils.h"

void ActivityInfo::UpdateInfo(int id, int maxTime, BuffType type, std::int64_t endTime) {
    Id = id;
    MaxTime = maxTime;
    AddBuffType = static_cast<int>(type);
    // With maxTime 600, an offer made at second 1000 ends at 1600.
    EndTime = endTime == -1 ? TimeUtils::GetNowSec() + maxTime : endTime;
}

std::shared_ptr<ChristmasMissionInfo> ChristmasMissionInfo::GetChristmasMissionInfo(int id) {
    auto mission = NewRecord<ChristmasMissionInfo>();
    mission->Id = id;
    return mission;
}
