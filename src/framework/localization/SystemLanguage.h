#pragma once

#include <string_view>

#include "engine/core/Enum.h"

inline namespace CFramework {

// clang-format off
/// The numbers are stored in the player's record.
QUELLAN_ENUM(SystemLanguage, Chinese = 6, Czech = 7, Dutch = 9, English = 10, Finnish = 13, French = 14, German = 15,
             Hungarian = 18, Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Polish = 27, Portuguese = 28,
             Romanian = 29, Russian = 30, SerboCroatian = 31, Spanish = 34, Thai = 36, ChineseSimplified = 40,
             ChineseTraditional = 41, Unknown = 42);
// clang-format on

struct LanguageFile {
    SystemLanguage language;
    std::string_view code;
};

/// The languages that the game can carry, each with the name of its folder of texts. The menu has its own order.
inline constexpr LanguageFile kLanguageFiles[] = {
    {SystemLanguage::English, "en"},
    {SystemLanguage::German, "de"},
    {SystemLanguage::Spanish, "es"},
    {SystemLanguage::French, "fr"},
    {SystemLanguage::Italian, "it"},
    {SystemLanguage::Japanese, "ja"},
    {SystemLanguage::Korean, "ko"},
    {SystemLanguage::Portuguese, "pt"},
    {SystemLanguage::Russian, "ru"},
    {SystemLanguage::ChineseSimplified, "zh"},
    {SystemLanguage::ChineseTraditional, "zh-HK"},
    {SystemLanguage::Thai, "th"},
    {SystemLanguage::Polish, "pl"},
    {SystemLanguage::Finnish, "fi"},
    {SystemLanguage::Hungarian, "hu"},
    {SystemLanguage::SerboCroatian, "sr"},
    {SystemLanguage::Romanian, "ro"},
    {SystemLanguage::Czech, "cs"},
    {SystemLanguage::Indonesian, "id"},
};

/// From a tag such as "de", "pt_BR" or "zh-HK". `Unknown` when it is none of the game's.
SystemLanguage LanguageFromTag(std::string_view tag);

}  // namespace CFramework
