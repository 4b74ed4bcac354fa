#pragma once

#include <map>

#include "engine/core/Callback.h"
#include "framework/localization/ILocalizationManager.h"

inline namespace CFramework {

class IAssetManager;

/// The localisation service: it loads every language that the build carries and starts in the device's.
class LocalizationManager final : public ILocalizationManager {
public:
    /// `remember` hears the language that each `ChangeLanguage` settles on.
    explicit LocalizationManager(IAssetManager& assetMgr, Callback<SystemLanguage> remember = {})
        : assetMgr_(assetMgr), remember_(std::move(remember)) {}

    void Init() override;
    bool IsInited() const override { return true; }

    const std::vector<SystemLanguage>& GetExistLanguage() const override { return existLanguage_; }
    SystemLanguage GetCurLanguage() const override { return curUseLanguage_; }
    void ChangeLanguage(SystemLanguage language) override;
    const TextTable& GetCurDic() const override;
    std::string GetStr(std::string_view key) const override;

private:
    /// False when there is neither that language nor English.
    bool ChooseLanguage(SystemLanguage language);

    IAssetManager& assetMgr_;
    Callback<SystemLanguage> remember_;
    std::vector<SystemLanguage> existLanguage_;
    std::map<SystemLanguage, TextTable> tables_;
    SystemLanguage curUseLanguage_ = SystemLanguage::English;
};

}  // namespace CFramework
