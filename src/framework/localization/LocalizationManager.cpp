/*
 * Loads the text tables at `Init` and serves lookups from the one in use. Start-up and later
 * changes both go through `ChooseLanguage`, which applies the English fallback and tells the
 * typesetter. Only `ChangeLanguage` goes on to remember the choice and raise the event.
 */
#include "framework/localization/LocalizationManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Typesetter.h"
#include "framework/assets/IAssetManager.h"
#include "framework/events/EvtDispatcher.h"
#include "platform/Device.h"

inline namespace CFramework {

namespace {

constexpr SystemLanguage kFallback = SystemLanguage::English;

}  // namespace

void LocalizationManager::Init() {
    for (const auto& [language, code] : kLanguageFiles) {
        const auto file = assetMgr_.LoadFromResource<TextAsset>(eAssetType::Localization, code);
        // A language without a file is left out of both the list and the tables, so the two hold
        // the same languages.
        if (!file) continue;
        existLanguage_.push_back(language);
        tables_[language] = ParseTextTable(file->text);
    }
    const SystemLanguage wanted = LanguageFromTag(platform::Get<platform::Device>().LanguageTag());
    if (!ChooseLanguage(wanted)) Log::Error(Format("{0}.txt No Exits!", wanted));
}

void LocalizationManager::ChangeLanguage(SystemLanguage language) {
    if (!ChooseLanguage(language)) {
        return Log::Error(Format("Deault {0}.txt No Exists And To Change {1}.txt No Exits!", kFallback, language));
    }
    // Passes on the language settled on, which may be English instead of the one asked for. The
    // event comes last, so listeners already read the new table.
    remember_(curUseLanguage_);
    EvtDispatcher::Trigger(Events::ChangeLanguage);
}

bool LocalizationManager::ChooseLanguage(SystemLanguage language) {
    // With no Thai table loaded, a request for Thai gives English.
    const SystemLanguage chosen = tables_.contains(language) ? language : kFallback;
    if (!tables_.contains(chosen)) return false;
    curUseLanguage_ = chosen;
    // The search finds an entry because `Init` fills `tables_` only with languages from
    // `kLanguageFiles`.
    Typesetter::SetLanguage(std::ranges::find(kLanguageFiles, chosen, &LanguageFile::language)->code);
    return true;
}

const TextTable& LocalizationManager::GetCurDic() const {
    // Static because a reference to it is returned; it stands in when no language could be chosen,
    // so lookups then miss.
    static const TextTable none;
    const auto table = tables_.find(curUseLanguage_);
    return table == tables_.end() ? none : table->second;
}

std::string LocalizationManager::GetStr(std::string_view key) const {
    const TextTable& texts = GetCurDic();
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    Log::Error("invaild key!" + std::string(key));
    return {};
}

}  // namespace CFramework
