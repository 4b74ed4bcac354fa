#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;

/// The sticker on an offer: a word, or so much per cent off.
class DiscountNode final : public Component {
public:
    /// Optional.
    Ref<::Text> Text;
    /// The font sizes of the figure and of the words beside it.
    int DiscountSize = 32;
    int DescSize = 32;
    QUELLAN_FIELDS(Text, DiscountSize, DescSize);

    void SetText(std::string text);
    void SetDiscountStr(const std::string& percent);
};
