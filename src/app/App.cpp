/*
 * Hands the platform's services and a factory for the managers to the engine, loads the boot scene
 * and then drives the game one frame at a time. The managers are reached through static pointers
 * of Mgr, which CreateServices fills in order of need. Saves asked for during a frame are gathered
 * in a SaveTransaction, and Step stores four records together once the loop has run. Start has to
 * come before the first Step.
 */
#include "app/App.h"

#include "data/StaticProtoDataManager.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/net/WebManager.h"
#include "framework/ui/UIManager.h"
#include "platform/desktop/HouseAdNetwork.h"
#include "platform/desktop/PretendStore.h"
#include "player/DataStatic.h"
#include "player/PlayerRecordModel.h"
#include "save/CloudManager.h"
#include "save/GameSaveManager.h"
#include "save/PlayerInfo.h"
#include "save/PlayerRecordInfo.h"
#include "save/ShopInfo.h"
#include "save/TutorialInfo.h"
#include "scenes/GameSceneManager.h"
#include "services/ads/GameADManager.h"
#include "services/ads/panels/AdvertCardPanel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/notifications/NotificationManager.h"
#include "shop/panels/StoreSheetPanel.h"

namespace {

void RememberLanguage(SystemLanguage language) {
    // Before the player record exists there is nowhere to keep the language, and an unchanged
    // language costs no save.
    if (!DataStatic::playerRecord || DataStatic::playerRecord->GetLanguage() == language) return;
    DataStatic::playerRecord->SetLanguage(language);
    DataStatic::playerRecord->Save();
}

/// In the order in which they start.
void CreateServices(Mgr& mgr) {
    Mgr::webMgr = mgr.Add<WebManager>();
    Mgr::loadMgr = mgr.Add<LoadManager>();
    // Each dereferenced pointer has to be set by a line above: the asset manager needs loadMgr
    // here, and audio further down needs assetMgr and saveMgr. Moving a line above the one it
    // depends on would dereference a pointer that is not set yet.
    Mgr::assetMgr = mgr.Add<AssetManager>(*Mgr::loadMgr);
    Mgr::protoMgr = mgr.Add<StaticProtoDataManager>();
    Mgr::saveMgr = mgr.Add<GameSaveManager>(*Mgr::loadMgr);
    Mgr::effectMgr = mgr.Add<EffectManager>(*Mgr::assetMgr);
    Mgr::cacheMgr = mgr.Add<CacheManager>(*Mgr::assetMgr);
    Mgr::uiMgr = mgr.Add<UIManager>(*Mgr::assetMgr, *Mgr::cacheMgr);
    Mgr::sceneMgr = mgr.Add<GameSceneManager>(*Mgr::cacheMgr);
    Mgr::localizationMgr = mgr.Add<LocalizationManager>(*Mgr::assetMgr, RememberLanguage);
    Mgr::notificationMgr = mgr.Add<NotificationManager>();
    Mgr::remoteMgr = mgr.Add<RemoteConfigManager>();
    Mgr::adMgr = mgr.Add<GameADManager>();
    Mgr::audioMgr = mgr.Add<AudioManager>(*Mgr::assetMgr, *Mgr::saveMgr);
    Mgr::analyMgr = mgr.Add<AnalyticsManager>();
    Mgr::cloudMgr = mgr.Add<CloudManager>();
}

}  // namespace

void App::ProvideServices(platform::Audience audience) {
    platform::ProvideDesktopServices(audience);
    platform::Provide<platform::AdNetwork>(std::make_unique<platform::HouseAdNetwork>(AdvertCardPanel::Present));
    platform::Provide<platform::Store>(std::make_unique<platform::PretendStore>(StoreSheetPanel::Present));
    // Only handed over, not called: the managers are made when Mgr runs it.
    Mgr::Inst().createServices = CreateServices;
}

void App::Start(platform::Audience audience) {
    ProvideServices(audience);
    Template::Get("watchers").Instantiate();
    Scene::Load("boot");
}

void App::Step(float realSeconds) {
    // Has to be open before the loop runs, and stays open until Step returns, so the combined save
    // below still falls inside it.
    const SaveTransaction frame;
    Loop::Step(realSeconds);
    if (!DataStatic::IsInited || !SaveTransaction::HasWaitingSaves()) return;
    // A claim is booked in one record and paid into another.
    Mgr::saveMgr->Save(DataStatic::GetPlayerInfo(), DataStatic::GetTutorialInfo(), DataStatic::GetRecordInfo(),
                       DataStatic::GetShopInfo());
}
