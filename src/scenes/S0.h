#pragma once

#include "engine/scene/Component.h"

class Text;

/// The script of the boot scene. It starts the services, loads the tables and the saves, gives the cloud a moment to
/// sign in, and hands over to the first chapter.
class S0 final : public Component {
public:
    /// Shown, with the reason, when the game cannot start.
    Ref<SceneObject> failureCard;
    Ref<Text> failureReason;
    QUELLAN_FIELDS(failureCard, failureReason);

    /// So many of the next loads of the game fail once it is built on the save, as a fault that no check of the save
    /// catches would make them: the play tool's way into the retry over the copies.
    static inline int failingLoads = 0;

private:
    void OnStart() override;

    void OnServicesReady();
    void LoadFromCloudAndGoOn();
    void LoadAndGoToNextScene();
    void ShowFailure(const std::string& reason);

    int cloudTryTime_ = 0;
};
