#pragma once

#include "engine/scene/Component.h"

class ChapterCom;

/// The script of every chapter scene. It binds the chapter, opens the standing panels, and runs the duties that belong
/// to no feature: the play-time record, the back key, and the minute tick that reloads adverts and saves to the cloud.
class S1 final : public Component {
public:
    /// That of the scene loaded last; empty before the first chapter.
    static inline Ref<S1> inst;

    Ref<ChapterCom> chapterCom;
    QUELLAN_FIELDS(chapterCom);

    /// Called by the scene service, once the scene has loaded.
    void InitChapter();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedStep() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    void CountTowardCloudSave();

    float sinceMinuteTick_ = 0;
    int minutesSinceCloudSave_ = 0;
    bool backPressed_ = false;
};
