/*
 * Serves English captions from one text file, read when the object is constructed; lookups go to
 * that table alone, and the language stays English whatever ChangeLanguage is given.
 */
#pragma once

#include "engine/core/Paths.h"
#include "framework/localization/ILocalizationManager.h"

/// Gives a panel its captions without booting the game.
class EnglishTexts final : public ILocalizationManager {
public:
    bool IsInited() const override { return true; }
    const std::vector<SystemLanguage>& GetExistLanguage() const override { return languages_; }
    SystemLanguage GetCurLanguage() const override { return SystemLanguage::English; }
    void ChangeLanguage(SystemLanguage) override {}
    const TextTable& GetCurDic() const override { return texts_; }
    std::string GetStr(std::string_view key) const override {
        // A key the table lacks comes back unchanged, so the gap shows in the caption.
        const auto text = texts_.find(std::string(key));
        return text == texts_.end() ? std::string(key) : text->second;
    }

private:
    std::vector<SystemLanguage> languages_{SystemLanguage::English};
    TextTable texts_ = ParseTextTable(ReadFile(Paths::Assets() / "Localization/en.txt").value_or(""));
};
