#pragma once

#include <string_view>

#include "engine/scene/Component.h"

inline namespace CFramework {

/// Beside an image: shows one piece of a picture that is cut into three by three.
class SpriteCreate final : public Component {
public:
    /// Columns count from the left and rows from the bottom.
    void Init(int weidthIndex, int heightIndex, std::string_view texture);
};

}  // namespace CFramework
