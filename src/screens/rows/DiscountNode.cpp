/*
 * Writes the sticker's text; both setters leave a node without a text object as it is.
 */
#include "screens/rows/DiscountNode.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localize.h"

QUELLAN_COMPONENT(DiscountNode);

void DiscountNode::SetText(std::string text) {
    if (Text) Text->SetText(std::move(text));
}

void DiscountNode::SetDiscountStr(const std::string& percent) {
    // Figure size first, then word size.
    SetText(Localize("Common_xOff", percent, DiscountSize, DescSize));
}
