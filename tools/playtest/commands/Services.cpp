// Making the outside services misbehave, and opening the system screens without the road that leads to them.

#include <nlohmann/json.hpp>

#include "../Play.h"
#include "engine/core/Paths.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/HouseAdNetwork.h"
#include "platform/desktop/SqlitePreferences.h"
#include "player/DataStatic.h"
#include "scenes/S0.h"
#include "screens/offline/OfflinePanel.h"
#include "services/ads/panels/AcceleratePanel.h"
#include "services/ads/panels/DoubleProfitPanel.h"
#include "services/ads/panels/HelicopterPanel.h"
#include "services/ads/panels/InterstitialADPanel.h"
#include "services/ads/panels/MoneyPanel.h"
#include "services/ads/panels/NoadPanel.h"
#include "services/debug/ADPanel.h"
#include "services/debug/TestLocalizationPanel.h"
#include "services/system/panels/AdvicePanel.h"
#include "services/system/panels/CloudPanel.h"
#include "services/system/panels/MendedSavePanel.h"
#include "services/system/panels/QuitPanel.h"
#include "services/system/panels/RateUsPanel.h"
#include "services/system/panels/SettingPanel.h"
#include "services/system/panels/TipPanel.h"
#include "shop/model/ShopModel.h"

namespace {

// Compares the name with each panel type in turn and stops at the first that matches and opens.
// Only a matching panel is added; the result is false if no name fits or Add yields nothing.
template <class... Panel>
bool OpenByName(const std::string& name) {
    return ((name == TypeName<Panel>() && Mgr::uiMgr->Add<Panel>()) || ...);
}

}  // namespace

PLAYTEST_COMMAND(Adverts, "adverts") {
    // The cast to a reference throws if another kind of network is in place, so the command cannot
    // pass without effect.
    auto& network = dynamic_cast<platform::HouseAdNetwork&>(platform::Get<platform::AdNetwork>());
    // Both flags are written on every call, so a fault not named is switched off again.
    // `fail-to-load fail-to-show` sets both, in that order, and `work` clears both.
    network.failLoads = words.Accept("fail-to-load");
    network.failShows = words.Accept("fail-to-show");
    words.Accept("work");
}

PLAYTEST_COMMAND(Disk, "disk") {
    auto& store = dynamic_cast<platform::SqlitePreferences&>(platform::Get<platform::Preferences>());
    // Any word other than `refuses` lets writes through again.
    store.refuseWrites = words.Word() == "refuses";
}

PLAYTEST_COMMAND(Coupons, "coupons") { DataStatic::shop->SetCoupons(words.Integer()); }

PLAYTEST_COMMAND(LoadsFail, "loads-fail") { S0::failingLoads = words.Integer(); }

PLAYTEST_COMMAND(Network, "network") {
    // Only `off` cuts the connection; any other word restores it.
    dynamic_cast<platform::DesktopDevice&>(platform::Get<platform::Device>()).online = words.Word() != "off";
}

// Sets one key in the remote configuration file and keeps the other keys.
PLAYTEST_COMMAND(Remote, "remote") {
    const auto file = Paths::Data() / "remote-config.json";
    // A file that cannot be read counts as an empty object, so the first call creates it.
    nlohmann::json values = nlohmann::json::parse(ReadFile(file).value_or("{}"));
    const std::string key = words.Word();
    const std::string value = words.Word();
    // Text that is valid JSON keeps its type: `5` is stored as a number and `true` as a boolean,
    // while `hello` becomes a string.
    values[key] = nlohmann::json::accept(value) ? nlohmann::json::parse(value) : nlohmann::json(value);
    WriteFile(file, values.dump());
}

// Three screens need something to show and are opened with sample content; the rest are opened by
// their type name.
PLAYTEST_COMMAND(Screen, "screen") {
    const std::string name = words.Word();
    if (name == "TipPanel") {
        TipPanel::Show(OfflinePanel::Terms("LoadingPanel_Desc", false));
    } else if (name == "MendedSavePanel") {
        // The notice of a part started afresh, or of the loss named, and of the cloud's copy unused after `cloud`.
        platform::StartOutcome outcome{words.Left() > 0 ? platform::StartLoss::None : platform::StartLoss::PartAfresh};
        // The words may come in any order, and the last loss named wins. `cloud` alone reports an
        // unused copy with no loss, because the default loss applies only when no word follows the
        // name.
        while (words.Left() > 0) {
            const std::string word = words.Word();
            const auto loss = ParseEnum<platform::StartLoss>(word);
            if (word == "cloud")
                outcome.isCloudCopyUnused = true;
            else if (loss)
                outcome.loss = *loss;
            else
                throw StepFailure("that is not what a start can do to the save");
        }
        MendedSavePanel::Show(outcome);
    } else if (name == "CloudPanel") {
        // The panel is handed the texts and picture of one fixed chapter, whatever chapter the
        // player is in.
        Mgr::uiMgr->Add<CloudPanel>()->PlaySceneChangeAnim(Localize("MapPanel_ChapterName1"), "Map/chapter_meadow",
                                                           "x100%");
    } else if (!OpenByName<AcceleratePanel, ADPanel, AdvicePanel, DoubleProfitPanel, HelicopterPanel,
                           InterstitialADPanel, MoneyPanel, NoadPanel, QuitPanel, RateUsPanel, SettingPanel,
                           TestLocalizationPanel>(name)) {
        // Reached for an unknown name, and also when the panel could not be added.
        throw StepFailure(name + " is not a screen that can be opened like this");
    }
    play.Wait(0.5);
}
