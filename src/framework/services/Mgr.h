#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/services/IMgr.h"

class AnalyticsManager;
class CloudManager;
class GameADManager;
class GameSaveManager;
class GameSceneManager;
class INotificationManager;
class IRemoteConfigManager;

inline namespace CFramework {

class AudioManager;
class IAssetManager;
class ICacheManager;
class IEffectManager;
class ILoadManager;
class ILocalizationManager;
class IProtoManager;
class IUIManager;
class IWebManager;

/// The service locator. It owns the framework's services and starts them one per frame, in the order they were added.
class Mgr final : public Object {
public:
    /// Seconds that one service may keep the boot waiting.
    static constexpr float MAX_TIMEOUT = 5;

    // Null before `Init`.
    static inline IWebManager* webMgr = nullptr;
    static inline ILoadManager* loadMgr = nullptr;
    static inline IAssetManager* assetMgr = nullptr;
    static inline IEffectManager* effectMgr = nullptr;
    static inline ICacheManager* cacheMgr = nullptr;
    static inline IUIManager* uiMgr = nullptr;
    static inline IProtoManager* protoMgr = nullptr;
    static inline ILocalizationManager* localizationMgr = nullptr;
    static inline IRemoteConfigManager* remoteMgr = nullptr;
    static inline INotificationManager* notificationMgr = nullptr;
    static inline GameSceneManager* sceneMgr = nullptr;
    static inline GameSaveManager* saveMgr = nullptr;
    static inline AudioManager* audioMgr = nullptr;
    static inline GameADManager* adMgr = nullptr;
    static inline AnalyticsManager* analyMgr = nullptr;
    static inline CloudManager* cloudMgr = nullptr;

    /// True once every service stands.
    static inline bool inited = false;

    static Mgr& Inst();

    /// Supplied by the program, which alone knows the services' classes: it `Add`s each and fills the fields above.
    std::function<void(Mgr&)> createServices;
    /// Hears why the boot has stopped for good.
    Signal<const std::string&> onFailed;

    /// Creates the services and calls back when all stand. Once they do, further calls are ignored.
    void Init(Action callback);
    void Dispose();

    template <std::derived_from<IMgr> Service, class... Args>
    Service* Add(Args&&... arguments) {
        auto service = std::make_shared<Service>(std::forward<Args>(arguments)...);
        mgrList_.push_back(service);
        return service.get();
    }

private:
    void InitUpdate();
    void Finish();
    [[noreturn]] void Fail(const std::string& message);

    std::vector<std::shared_ptr<IMgr>> mgrList_;
    std::vector<Action> onInitedCb_;
    size_t current_ = 0;
    size_t started_ = 0;
    float loadingSec_ = 0;
};

}  // namespace CFramework
