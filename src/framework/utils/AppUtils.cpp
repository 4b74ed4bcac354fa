#include "framework/utils/AppUtils.h"

#include <fmt/format.h>

#include <numeric>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Sprites.h"
#include "framework/utils/Extend.h"
#include "framework/utils/NumberText.h"
#include "platform/Device.h"
#include "platform/Md5.h"

inline namespace CFramework {
namespace AppUtils {
namespace {

constexpr float kSecondsPerGem = 10;
constexpr float kMostSkipGems = 150;

/// By ThemeImgType, filled with the theme's name.
constexpr std::array kThemeImg{"Common/TcBg_{0}",      "Main/MissionIcon_{0}", "Main/VipBody_{0}",
                               "Main/VipMoney_{0}",    "Common/Money_{0}",     "vip/VipMoneyIcon_{0}",
                               "Shop/GiftBg_{0}",      "Shop/cash_02_{0}",     "Helicopter/HelicopterBody_{0}",
                               "Main/DoubleMoney_{0}", "Main/MachieAccel_{0}", "ManagerTC/ic_data_outputPlus_{0}",
                               "Main/menu_{0}_{1}"};

double gemToCash = 1;
std::string symbol;

const platform::Device& TheDevice() { return platform::Get<platform::Device>(); }

std::string SystemId() {
    for (const auto source : {&platform::Device::HardwareId, &platform::Device::InstallationId}) {
        try {
            return (TheDevice().*source)();
        } catch (const std::exception& refusal) {
            Log::Info(refusal.what());
        }
    }
    return "";
}

/// A keyed pattern takes the key first and the theme second; any other takes the theme alone.
std::string SpriteName(ThemeImgType kind, std::optional<std::string_view> key, ThemeType theme) {
    const std::string name = EnumName(theme);
    return fmt::format(fmt::runtime(kThemeImg.at(static_cast<size_t>(kind))), key.value_or(name), name);
}

std::string ExistingSpriteName(ThemeImgType kind, std::optional<std::string_view> key, ThemeType theme) {
    const std::string name = SpriteName(kind, key, GetThemeType(kind, theme));
    return Sprites::Exists(name) ? name : SpriteName(kind, key, ThemeType::Normal);
}

}  // namespace

float ToSingle(std::string_view text) { return TryParseFloat(text).value_or(1); }

int GetRandomIndex(const std::vector<float>& entityRate) {
    return entityRate.empty() ? -1 : IndexForDraw(entityRate, Random::Value());
}

int IndexForDraw(std::span<const float> weights, float draw) {
    const double target = std::accumulate(weights.begin(), weights.end(), 0.0) * draw;
    double sum = 0;
    for (int i = 0; target > 0 && i < std::ssize(weights); ++i) {
        sum += weights[i];
        if (sum >= target) return i;
    }
    return -1;
}

int GetGemSkipNum(float time) {
    return time > 0 ? static_cast<int>(std::min(std::ceil(time / kSecondsPerGem), kMostSkipGems)) : 0;
}

double GemToCash(float gem) { return std::ceil(gemToCash * gem); }

void UpdateGemToCash(double pricePerGem) { gemToCash = pricePerGem; }

std::string GetCurrentSymbol(std::string_view currencyCode) {
    if (!currencyCode.empty()) symbol = TheDevice().CurrencySymbol(ToUpper(currencyCode)).value_or(symbol);
    return symbol;
}

std::string GetSymbol() { return symbol; }

std::string GetAdId() {
    try {
        if (const auto id = TheDevice().AdvertisingId()) return id->empty() ? "none" : *id;
    } catch (const std::exception& refusal) {
        Log::Warning(refusal.what());
    }
    return "DEFAULT";
}

std::string generateDeviceUniqueIdentifier(bool /*oldBehavior*/) {
    std::string id = SystemId();
    if (id.empty()) id = ReplaceAll(TheDevice().NetworkAddress().value_or("00000000000000000000000000000000"), ":", "");
    return getMd5Hash(id.empty() ? NewGuid() : id);
}

std::string getMd5Hash(std::string_view input) {
    return input.empty() ? "" : fmt::format("{:02x}", fmt::join(platform::Md5(input), ""));
}

std::string NewGuid() {
    // Not the game's generator: two players with one seed must still differ, and a report must not shift later rolls.
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
    }
    return guid;
}

bool IsIPad() { return ToLower(Trim(TheDevice().Model())).starts_with("ipa"); }

ThemeType GetThemeType(ThemeImgType tIType, ThemeType tType) {
    using enum ThemeType;
    switch (tIType) {
        case ThemeImgType::MissionIcon: return tType == Blue ? Orange : tType;
        case ThemeImgType::VipBody:
        case ThemeImgType::HelicopterBody: return tType == Blue ? Normal : tType;
        case ThemeImgType::MachieAccel: return tType == Deongaree ? Deongaree : Normal;
        case ThemeImgType::MainMenu: return tType == Pink ? Pink : Normal;
        default: return tType == Blue ? Deongaree : tType;
    }
}

std::string GetThemeSpriteURL(ThemeImgType tIType, ThemeType tType) {
    return SpriteName(tIType, std::nullopt, GetThemeType(tIType, tType));
}

std::string GetThemeSprite(ThemeImgType tIType, ThemeType tType) {
    return ExistingSpriteName(tIType, std::nullopt, tType);
}

std::string GetThemeSprite(ThemeImgType tIType, std::string_view key, ThemeType tType) {
    return ExistingSpriteName(tIType, key, tType);
}

}  // namespace AppUtils
}  // namespace CFramework
