#pragma once

#include "progression/model/RotationActivityModle.h"

class ChapterModel;
class PlayerModel;

/// Chooses the one time-limited activity that is current. They take turns, unless the table gives one fixed dates.
/// An offer is saved only when the player enters it, so each start of the game offers afresh.
class RotationActivityManager {
public:
    /// Already initialised, once there is a player.
    static RotationActivityManager& Inst();

    /// Chooses for the present player, once, and raises RotationActivityRefresh. An activity that is over gives way to
    /// the next, and its chapter is cleared.
    void Init();
    /// Gives up the current activity for the next.
    void NextActivity();
    /// Enters the current one. Saves.
    void UnlockActivity();
    void Dispose();

    // Without any activity the manager answers as for one that is over.
    bool IsPass() const { return !raModel_ || raModel_->IsPass(); }
    bool IsOpening() const { return raModel_ && raModel_->IsOpening(); }
    bool IsExchanging() const { return raModel_ && raModel_->IsExchanging(); }
    double GetDuration() const { return raModel_ ? raModel_->GetDuration() : 0; }
    /// The id of its chapter; -1 for none.
    int GetRelevanceChapterId() const { return raModel_ ? raModel_->GetChapterId() : -1; }
    /// Throws when there is no activity.
    std::shared_ptr<ChapterModel> GetChapter() const;
    std::vector<std::string> GetCondition() const;
    std::vector<PropList> GetRewards() const;

    /// The offer that follows `last`, which may be null. Null when the table has none.
    static std::shared_ptr<RotationActivityInfo> InitRAInfo(const std::shared_ptr<RotationActivityInfo>& last);
    static std::shared_ptr<RotationActivityInfo> GetRotationActivityInfo(const ActivityData& row);

private:
    void MakeCurrent(std::shared_ptr<RotationActivityInfo> activity);
    void MoveOnFrom(const std::shared_ptr<RotationActivityInfo>& last);

    std::shared_ptr<RotationActivityModle> raModel_;
    /// A cloud load brings another player, with another activity.
    std::weak_ptr<PlayerModel> chosenFor_;
};
