#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Model;
struct Sprite;

inline namespace CFramework {

/// Dims and brightens a group of models, a second each.
class AlternatelyFlashCom final : public Component {
public:
    std::vector<Ref<Model>> GroupMeshRender;
    bool isFlash = false;
    QUELLAN_FIELDS(GroupMeshRender, isFlash);

    void RepeatFlash();

private:
    void OnUpdate() override;

    float untilFlash_ = 0.5f;
};

/// Switches the image beside it between two sprites.
class RandomBoxDiamondCom final : public Component {
public:
    const Sprite* InitialSprite = nullptr;
    const Sprite* ChangedSprite = nullptr;
    QUELLAN_FIELDS(InitialSprite, ChangedSprite);

private:
    void OnCreate() override { ShowSprite(); }
    void OnUpdate() override;
    void ShowSprite() const;

    float shownFor_ = 0;
    bool isInitial_ = true;
};

}  // namespace CFramework
