/*
 * Swaps the sprite or colour of one UI element between its ordinary and its festive look. OnStart
 * applies the look once, and Refresh runs again on each UpdateThemeColor event, choosing by
 * spriteType what to change.
 */
#include "screens/theme/ChristmasThemeColorCom.h"

#include <stdexcept>

#include "data/ImgNameConst.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

QUELLAN_COMPONENT(ChristmasThemeColorCom);

void ChristmasThemeColorCom::OnStart() {
    if (!GetComponent<Graphic>()) throw std::logic_error("gameobject of this component is error!!!");
    Listen(Events::UpdateThemeColor, Bind(this, &ChristmasThemeColorCom::Refresh));
    Refresh();
}

void ChristmasThemeColorCom::Refresh() {
    const bool festive = DataStatic::player && DataStatic::player->GetIsAtActivityChapter();
    const Color color = festive ? color_Chri : color_Ori;
    const Ref<Image> image = GetComponent<Image>();
    // The current sprite's name carries the disabled state: a name ending in "_dis" picks index 0
    // of the button pair, any other index 1. A text has no image, so the pointer is checked first.
    const bool showsDisabled = image && image->SpriteName().ends_with("_dis");
    switch (spriteType) {
        using enum eChristmasSpriteType;
        case normal: return image->SetSprite(festive ? christmasSprite : originSprite);
        case leftRightBtn:
            return image->SetSprite(
                (festive ? ImgNameConst::LeftRightBtn_Christmas : ImgNameConst::LeftRightBtn)[showsDisabled ? 0 : 1]);
        case managerNode: return image->SetColor(showsDisabled ? color : Color::White());
        case colorOfDetail:
        case colorOfScrollRect: return image->SetColor(color);
        case colorOfText: return Find<Text>("")->SetColor(color);
    }
}
