#pragma once

#include "factory/model/ModelList.h"
#include "progression/model/MissionModel.h"

using MissionList = ModelList<MissionModel>;

/// Ordered by how far along they are.
MissionList ClosestFirst(MissionList missions);

/// The player's goals: the next three of the chapter missions, and three daily ones. Every change raises
/// Events::UpdateMission, whose listeners may ask for the lists again, so those are handed out as copies.
class MissionManager {
public:
    static MissionManager& Inst();

    /// Builds the missions from the rows and the save. Until then there are none.
    void InitMission();

    // How every feature reports progress. Chapter missions hear it only while they are on offer, and nothing counts
    // inside an activity chapter.
    void AddMissionCurrentValueByType(eMissionType type, eMissionChildType childType, int extParam);
    /// Raises the progress to `value`; never lowers it.
    void UpdateMissionCurrentValueByType(eMissionType type, eMissionChildType childType, int extParam, int value);
    /// The missions that such a report reaches.
    MissionList GetMissionModelByType(eMissionType type, eMissionChildType childType, int extParam) const;
    /// Catches unclaimed missions up with what the player already owns.
    void UpdateMissionInfo(const MissionList& missions);

    void UpdateTopTreeMissions();
    /// The chapter missions on offer.
    MissionList GetTopTreeMissions();
    /// Today's unclaimed daily missions. The first call of a day draws them.
    MissionList GetDailyissions();
    MissionList GetTopTreeAndDailyMissions();

    /// Pays a mission on offer, or one level of a daily one. Whether its target is reached is for the caller to ask.
    void ComplereMissionByMissionId(int missionId);
    /// Pays every mission whose target is reached.
    void ComplereMission();

    /// When the date is no longer that of the daily missions, starts their new day.
    void StartNewDayIfDue();
    void ResetDailyissions();
    /// Restarts the missions that are marked to begin again with each chapter.
    void ChangeChapterRefreshMission();

private:
    std::vector<int> DrawDailyIds() const;
    void CountFinishedDay();

    MissionList allMissions_;
    MissionList missions_;
};
