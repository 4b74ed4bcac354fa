#pragma once

#include "framework/ui/ViewCom.h"

struct Sprite;

QUELLAN_ENUM(eChristmasSpriteType, normal, leftRightBtn, managerNode, colorOfDetail, colorOfScrollRect, colorOfText);

/// Gives the image or text beside it a festive sprite or colour while an activity chapter is being played.
class ChristmasThemeColorCom final : public ViewCom {
public:
    eChristmasSpriteType spriteType = eChristmasSpriteType::normal;
    const Sprite* originSprite = nullptr;
    const Sprite* christmasSprite = nullptr;
    Color color_Ori, color_Chri;
    QUELLAN_FIELDS(spriteType, originSprite, christmasSprite, color_Ori, color_Chri);

private:
    void OnStart() override;
    void Refresh();
};
