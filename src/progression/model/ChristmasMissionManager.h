#pragma once

#include "engine/core/BigInt.h"
#include "factory/model/ModelList.h"
#include "player/PropTypes.h"

QUELLAN_ENUM(eChristmasMissionState, unable, able, isGet);

/// One income target of the current activity, and its reward.
class ChristmasMissionModel {
public:
    ChristmasMissionModel(int id, BigInt target, PropList reward)
        : id_(id), targetValue_(std::move(target)), propInfo_(std::move(reward)) {}

    /// Its position among the targets.
    int Id() const { return id_; }
    const BigInt& TargetValue() const { return targetValue_; }
    const PropList& Prop() const { return propInfo_; }

    eChristmasMissionState State() const;
    /// Saves.
    void SetState(eChristmasMissionState state) const;
    /// The state, after marking the reward as ready if the income has got there.
    eChristmasMissionState RefreshState() const;

private:
    int id_;
    BigInt targetValue_;
    PropList propInfo_;
};

/// The chain of income targets of the current activity, and the bar that shows the way along it.
class ChristmasMissionManager {
public:
    static ChristmasMissionManager& Inst();

    /// All that the activity's chapter has earned, which is what the targets measure.
    static BigInt Income();

    void InitMission();
    /// In rising order; the last carries the big reward.
    const ModelList<ChristmasMissionModel>& GetAllChristmasMissionModel() const { return allMissions_; }
    /// Logs an error and gives null when there is none.
    std::shared_ptr<ChristmasMissionModel> GetChristmasMissionModelById(int id) const;

    /// All but the last, and the last, which is null for an activity without missions.
    ModelList<ChristmasMissionModel> SmallMissions() const;
    std::shared_ptr<ChristmasMissionModel> BigMission() const;

    bool HasRewardDue() const;
    /// Takes every reward that is due. Chests wait for `OpenWaitingChests`, so that they can be shown after the rest,
    /// which is granted and given back.
    PropList ClaimRewards();
    /// Also runs, unseen, when the game quits.
    void OpenWaitingChests(bool needShow);

    bool HasProgressLayout() const { return progressWidth_ > 0; }
    /// Where the targets before the last stand on the bar, and then its width. Only the first layout counts.
    void SetProgressPoint(const std::vector<float>& points);
    void SetProgressWidth(float width);
    /// From 0 to 1, in proportion between one target's place and the next. It never moves back.
    float GetProgressValue();

private:
    ChristmasMissionManager();
    float PlaceOf(size_t target) const;

    ModelList<ChristmasMissionModel> allMissions_;
    PropList waitingChests_;
    std::vector<float> progressPosPoint_;
    float progressWidth_ = 0;
    float maxProgress_ = 0;
};
