/*
 * Shows one cell of a texture divided three by three, picked by indices that start at 0.
 */
#include "framework/ui/widgets/SpriteCreate.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

inline namespace CFramework {

QUELLAN_COMPONENT(SpriteCreate);

void SpriteCreate::Init(int weidthIndex, int heightIndex, std::string_view texture) {
    constexpr float kCellsAcross = 3;
    const Vec2 cell(weidthIndex, heightIndex);
    const Ref<Image> image = Find<Image>("");
    image->SetColor(Color::White());
    image->SetSprite(texture);
    // Index 2 spans 2/3 to 1; the limit keeps rounding from passing the edge.
    image->SetUvRect(Rect::FromCorners(cell / kCellsAcross, glm::min((cell + 1.0f) / kCellsAcross, 1.0f)));
}

}  // namespace CFramework
