/*
 * Fills a text or image from a language key when enabled and again on each language change. Keys
 * are checked against the English file as a field is read, before any label shows them.
 */
#include "framework/localization/UGUILocalzitionCom.h"

#include "engine/core/Paths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localize.h"
#include "framework/localization/TextTable.h"

inline namespace CFramework {

QUELLAN_COMPONENT(UGUILocalzitionCom);

// Exists for its initialiser, which registers the shorthand during static initialisation.
[[maybe_unused]] static const bool kHasShorthand = Template::AddShorthand("key", {"UGUILocalzitionCom"}, "key");

void ReadField(const Value& value, TextKey& field, const ReadContext&) {
    // Static, so the English file is parsed once, at the first key read.
    static const TextTable english = ParseTextTable(ReadFile(Paths::Assets() / "Localization/en.txt").value_or(""));
    field.name = value.Text();
    if (!english.contains(field.name)) value.Fail("there is no English text \"" + field.name + "\"");
}

void UGUILocalzitionCom::OnEnable() {
    Refresh();
    Listen(Events::ChangeLanguage, Bind(this, &UGUILocalzitionCom::Refresh));
}

void UGUILocalzitionCom::Refresh() {
    if (assetType == eUGUIType::Text) {
        Find<Text>("")->SetText(Localize(key.name));
    } else {
        // For a picture, the localized text is what selects the sprite, so the language files can
        // give a different one per language.
        Find<Image>("")->SetSprite(Localize(key.name));
    }
}

}  // namespace CFramework
