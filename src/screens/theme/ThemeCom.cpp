/*
 * Picks an image's sprite from the current chapter's type and theme, once when bound and again on
 * each ThemeRefresh event.
 */
#include "screens/theme/ThemeCom.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "factory/model/ChapterModel.h"
#include "framework/utils/AppUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"

QUELLAN_COMPONENT(ThemeCom);

// Needs a player and a current chapter; Refresh checks both before it calls this.
std::string ThemedSprite(ThemeImgType picture) {
    return AppUtils::GetThemeSprite(picture, DataStatic::player->GetCurrentNormalChapter()->GetThemeType());
}

void ThemeCom::OnBound() {
    // Saved before the first Refresh, which may replace the sprite; the last branch there restores
    // it.
    ownSprite_ = Find<Image>("")->GetSprite();
    Listen(Events::ThemeRefresh, Bind(this, &ThemeCom::Refresh));
    Refresh();
}

void ThemeCom::Refresh() {
    const auto chapter = DataStatic::player ? DataStatic::player->GetCurrentNormalChapter() : nullptr;
    if (!chapter) return;
    const Ref<Image> image = Find<Image>("");
    if (VillageImg && chapter->GetChapterType() == eChapterType::Village) {
        image->SetSprite(VillageImg);
    } else if (!SpcImg) {
        // A theme without this picture leaves the sprite as it is.
        if (const Sprite* themed = Sprites::Find(ThemedSprite(TIType))) image->SetSprite(themed);
    } else if (chapter->GetThemeType() == TargetType) {
        image->SetSprite(SpcImg);
        image->SetColor(Color::White());
    } else {
        image->SetSprite(ownSprite_);
    }
}
