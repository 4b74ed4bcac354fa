#pragma once

#include <string>

#include "framework/ui/ViewCom.h"
#include "framework/utils/ThemeType.h"

struct Sprite;

/// The name of that picture in the theme of the chapter being played.
std::string ThemedSprite(ThemeImgType picture);

/// Keeps the image beside it in the theme of the chapter being played.
class ThemeCom final : public ViewCom {
public:
    ThemeImgType TIType = ThemeImgType::TcBg;
    /// When given, it replaces `TIType`: this sprite in the theme `TargetType`, the image's own in any other.
    const Sprite* SpcImg = nullptr;
    ThemeType TargetType = ThemeType::Normal;
    /// When given, a village shows this one.
    const Sprite* VillageImg = nullptr;
    QUELLAN_FIELDS(TIType, SpcImg, TargetType, VillageImg);

private:
    void OnBound() override;
    void Refresh();

    const Sprite* ownSprite_ = nullptr;
};
