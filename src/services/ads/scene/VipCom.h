#pragma once

#include "factory/scene/BasePersonCom.h"

class EmojiCom;

/// The VIP of one visit. A tap opens their offer, until it has been paid.
class VipCom final : public BasePersonCom {
public:
    void PlayWalkAnim() { Play(moveAnim); }
    void PlayIdleAnim() { Play(idleAnim); }
    void PlayEmoji();
    void StopEmoji();

    std::string moveAnim = "animation_Walk";
    std::string idleAnim = "animation_Standing_2";
    Ref<EmojiCom> emoji;
    QUELLAN_DERIVED_FIELDS(BasePersonCom, moveAnim, idleAnim, emoji);

private:
    void OnCreate() override;
    void OnClick() override;

    bool hasClicked_ = false;
};
