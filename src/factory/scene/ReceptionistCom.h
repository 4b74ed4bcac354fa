#pragma once

#include "factory/scene/BasePersonCom.h"

class EmojiCom;

/// Greets the VIP visitor, who walks them between the two points.
class ReceptionistCom final : public BasePersonCom {
public:
    void PlayEmoji();
    void StopEmoji();

    Ref<SceneObject> talkingPos, standingPos;
    Ref<EmojiCom> emoji;
    std::string idleAnimName = "animation_Standing_2";
    std::string walkAnimName = "animation_Walk";

    QUELLAN_DERIVED_FIELDS(BasePersonCom, talkingPos, standingPos, emoji, idleAnimName, walkAnimName);

private:
    void OnStart() override { Play(idleAnimName); }
};
