/*
 * Forwards a key to the current localization manager, and throws when called before there is one,
 * naming the key.
 */
#include "framework/localization/Localize.h"

#include <stdexcept>

#include "framework/localization/ILocalizationManager.h"
#include "framework/services/Mgr.h"

inline namespace CFramework {

std::string Localize(std::string_view key) {
    if (!Mgr::localizationMgr) throw std::logic_error("no texts are loaded yet, for " + std::string(key));
    return Mgr::localizationMgr->GetStr(key);
}

}  // namespace CFramework
