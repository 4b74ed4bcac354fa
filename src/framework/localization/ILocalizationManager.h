#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/SystemLanguage.h"
#include "framework/localization/TextTable.h"
#include "framework/services/IMgr.h"

inline namespace CFramework {

/// The texts that the player reads, in the language that they chose: `Mgr::localizationMgr`. See also Localize.h.
class ILocalizationManager : public IMgr {
public:
    virtual const std::vector<SystemLanguage>& GetExistLanguage() const = 0;
    virtual SystemLanguage GetCurLanguage() const = 0;
    /// Falls back to English, has the choice remembered and raises `Events::ChangeLanguage`.
    virtual void ChangeLanguage(SystemLanguage language) = 0;
    virtual const TextTable& GetCurDic() const = 0;
    /// A key that the current language lacks logs an error and gives an empty text.
    virtual std::string GetStr(std::string_view key) const = 0;
};

}  // namespace CFramework
