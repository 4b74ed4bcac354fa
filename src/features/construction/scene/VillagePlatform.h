#pragma once

#include "factory/scene/BaseObjectCom.h"

class TweenAnimation;

/// One house as it grows on the yard's wagon, with the people who work on it.
class VillageHouseBuildCom final : public Component {
public:
    /// An index beyond the last look shows the last.
    void SetStage(int index);
    void ShowWork();
    void HideWork();

    /// Its looks, by the stages finished.
    std::vector<Ref<SceneObject>> Stage;
    /// The builders, and the painters who follow them.
    Ref<SceneObject> Work1, Work2;

    QUELLAN_FIELDS(Stage, Work1, Work2);

private:
    int stage_ = -1;
};

/// The railway wagon on which the accepted order's house is built, and the engine that fetches it once it is claimed.
class VillagePlatform final : public BaseObjectCom {
public:
    void Init();
    void UpdateView();

    /// In the order of the house ids.
    std::vector<Ref<VillageHouseBuildCom>> VillagePrefabs;
    /// The engine backs in; then the whole train pulls out.
    Ref<TweenAnimation> TrainIn, TrainOut;

    QUELLAN_FIELDS(VillagePrefabs, TrainIn, TrainOut);

private:
    void OnDestroy() override;

    void TrainTake();
    void OnTrainGone();
    void PutTrainsBack();

    bool isPlaying_ = false;
};
