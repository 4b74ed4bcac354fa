/*
 * Answers questions about a Linux desktop from its environment, from files under /sys and /etc,
 * and from a fixed table of currency signs. DropUnreadableLocale edits the same locale variables
 * that LanguageTag reads later, so it has to run first. Identifiers come from the first line of a
 * system file: a required one throws when that line cannot be read, an optional one yields
 * nothing.
 */
#include "platform/desktop/DesktopDevice.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

namespace platform {
namespace {

constexpr float kDesktopDpi = 96;

std::optional<std::string> FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    // An empty file yields nothing, just like a missing one, because getline fails when it
    // extracts no character. A blank first line yields an empty string.
    return std::getline(file, line) ? std::optional(line) : std::nullopt;
}

std::string RequireFirstLine(const char* path) {
    if (auto line = FirstLine(path)) return *line;
    throw std::runtime_error(std::string("Cannot read ") + path);
}

/// As strict as the SVG library is: no overlong form, no surrogate, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    // The least code point that each length may hold, indexed by length. The bytes C0 80 decode to
    // 0, below the 0x80 for two bytes, and so are refused as overlong.
    constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80U          ? 1
                                   : lead >> 5U == 0x6U  ? 2
                                   : lead >> 4U == 0xEU  ? 3
                                   : lead >> 3U == 0x1EU ? 4
                                                         : 0;
        if (length == 0 || at + length > text.size()) return false;
        // The shifted mask strips the length bits from the lead byte: C3 A9 has length 2, so C3 &
        // 1F gives 3, and 3 << 6 | 29 gives E9.
        char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0U) != 0x80U) return false;
            code = code << 6U | (next & 0x3FU);
        }
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        at += length;
    }
    return true;
}

bool IsLocaleVariable(std::string_view name) { return name == "LANG" || name == "LANGUAGE" || name.starts_with("LC_"); }

}  // namespace

void DropUnreadableLocale() {
    // Names are collected first, because unsetenv changes the very list that the loop walks.
    std::vector<std::string> unreadable;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view setting = *entry;
        const std::string_view name = setting.substr(0, setting.find('='));
        // An entry without an equals sign has a name as long as itself and is skipped, which keeps
        // the substr past the sign in range.
        if (name.size() < setting.size() && IsLocaleVariable(name) && !IsUtf8(setting.substr(name.size() + 1)))
            unreadable.emplace_back(name);
    }
    for (const std::string& name : unreadable) unsetenv(name.c_str());
}

std::string DesktopDevice::LanguageTag() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        // An empty variable counts as unset. Encoding and modifier are cut off: "de_DE.UTF-8" and
        // "de_DE@euro" both give "de_DE".
        if (!locale.empty()) return std::string(locale.substr(0, locale.find_first_of(".@")));
    }
    return "en_US";
}

float DesktopDevice::ScreenDpi() const { return kDesktopDpi; }

std::optional<std::string> DesktopDevice::CurrencySymbol(std::string_view code) const {
    // A desktop usually has only its own locale installed, so the C library cannot be asked.
    static const std::map<std::string_view, const char*> symbols = {
        {"AUD", "$"},   {"BRL", "R$"}, {"CAD", "$"},   {"CHF", "CHF"}, {"CNY", "¥"},   {"CZK", "Kč"},
        {"EUR", "€"},   {"GBP", "£"},  {"HKD", "HK$"}, {"HUF", "Ft"},  {"IDR", "Rp"},  {"INR", "₹"},
        {"JPY", "¥"},   {"KRW", "₩"},  {"MXN", "$"},   {"PLN", "zł"},  {"RON", "lei"}, {"RSD", "RSD"},
        {"RUB", "₽"}, {"THB", "฿"},  {"TRY", "₺"},   {"TWD", "NT$"}, {"USD", "$"},
    };
    const auto found = symbols.find(code);
    return found == symbols.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::string DesktopDevice::HardwareId() const { return RequireFirstLine("/sys/class/dmi/id/product_uuid"); }

std::string DesktopDevice::InstallationId() const { return RequireFirstLine("/etc/machine-id"); }

std::optional<std::string> DesktopDevice::NetworkAddress() const { return FirstLine("/sys/class/net/wlan0/address"); }

}  // namespace platform
