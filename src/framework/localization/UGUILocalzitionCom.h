#pragma once

#include <string>

#include "framework/ui/ViewCom.h"

class Value;
struct ReadContext;

inline namespace CFramework {

QUELLAN_ENUM(eUGUIType, Text, Image);

/// A key of the language files. A template that names one which English lacks stops the build.
struct TextKey {
    std::string name;
};

void ReadField(const Value& value, TextKey& field, const ReadContext& context);

/// Keeps a fixed label, or a picture that differs by language, in the player's language. `key:` in a template adds one.
class UGUILocalzitionCom final : public ViewCom {
public:
    eUGUIType assetType = eUGUIType::Text;
    TextKey key;
    QUELLAN_FIELDS(assetType, key);

private:
    void OnEnable() override;
    void Refresh();
};

}  // namespace CFramework
