/*
 * Maps a device's language tag to a game language by the part before the first separator: "pt_BR"
 * is looked up as "pt" and gives Portuguese.
 */
#include "framework/localization/SystemLanguage.h"

#include <algorithm>
#include <array>

inline namespace CFramework {

SystemLanguage LanguageFromTag(std::string_view tag) {
    const std::string_view code = tag.substr(0, tag.find_first_of("_-."));
    const auto names = [tag](std::string_view word) { return tag.find(word) != std::string_view::npos; };
    // The table's "zh-HK" cannot match a code cut at its separator, so Traditional Chinese is
    // recognised here: "zh_TW" lands here, while "zh-CN" falls through to Simplified.
    if (code == "zh" && std::ranges::any_of(std::array{"HK", "TW", "MO", "Hant"}, names)) {
        return SystemLanguage::ChineseTraditional;
    }
    const auto* file = std::ranges::find(kLanguageFiles, code, &LanguageFile::code);
    return file == std::end(kLanguageFiles) ? SystemLanguage::Unknown : file->language;
}

}  // namespace CFramework
