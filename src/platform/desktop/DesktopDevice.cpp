#include "platform/desktop/DesktopDevice.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace platform {
namespace {

constexpr float kDesktopDpi = 96;

std::optional<std::string> FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    return std::getline(file, line) ? std::optional(line) : std::nullopt;
}

std::string RequireFirstLine(const char* path) {
    if (auto line = FirstLine(path)) return *line;
    throw std::runtime_error(std::string("Cannot read ") + path);
}

}  // namespace

std::string DesktopDevice::LanguageTag() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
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
