#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utils/ThemeType.h"

inline namespace CFramework {

/// Small rules that many features share.
namespace AppUtils {

/// The float that the text names; 1 when it names none.
float ToSingle(std::string_view text);
/// An absent text is 0.
float ToSingle(const std::same_as<std::optional<std::string>> auto& text) { return text ? ToSingle(*text) : 0; }

/// An index drawn in proportion to the weights. -1, for no pick, when all are 0 and once in a great while otherwise.
int GetRandomIndex(const std::vector<float>& entityRate);
/// The index that a draw from 0 to 1 lands on.
int IndexForDraw(std::span<const float> weights, float draw);

// Prices

/// The gems that skip a wait of that many seconds.
int GetGemSkipNum(float time);
/// What the gems would cost in the store, rounded up.
double GemToCash(float gem);
void UpdateGemToCash(double pricePerGem);
/// The symbol for a currency code. An empty or unknown code gives the one that was found last.
std::string GetCurrentSymbol(std::string_view currencyCode);
std::string GetSymbol();

// The device

std::string GetAdId();
/// 32 hexadecimal digits, from the first source of identity that answers.
std::string generateDeviceUniqueIdentifier(bool oldBehavior = false);
/// Lower-case hexadecimal; empty for an empty text.
std::string getMd5Hash(std::string_view input);
/// A random identifier in the usual hyphenated form.
std::string NewGuid();
bool IsIPad();

// Themed pictures

/// The theme whose picture of that kind is shown in a chapter of theme `tType`.
ThemeType GetThemeType(ThemeImgType tIType, ThemeType tType);
/// The picture's name, whether it exists or not.
std::string GetThemeSpriteURL(ThemeImgType tIType, ThemeType tType);
/// The picture's name, or that of the normal theme's when it does not exist.
std::string GetThemeSprite(ThemeImgType tIType, ThemeType tType);
/// The same for a kind with several pictures, such as the side menu's.
std::string GetThemeSprite(ThemeImgType tIType, std::string_view key, ThemeType tType);

}  // namespace AppUtils
}  // namespace CFramework
