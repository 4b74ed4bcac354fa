/*
 * Defines the scene cache's interface and its implementation, which fetches bundles through the
 * asset service. Preloading only queues them, so callers poll IsLoadingAsset and
 * GetLoadingProgress until the queue is empty, and then take the templates by name.
 */
#pragma once

#include <deque>
#include <map>

#include "framework/assets/IAssetManager.h"

inline namespace CFramework {

/// The bundles that were preloaded from the data folder for the current scene.
class ICacheManager : public IMgr {
public:
    using AssetList = std::map<eAssetType, std::vector<std::string>>;

    virtual void PreLoadAssetBundle(const AssetList& assets) = 0;
    /// Null unless a bundle of that name has been loaded.
    virtual const Template* GetResource(std::string_view name) const = 0;
    // Drops the cache's share of the bundle, so a pointer from GetResource must not be used
    // afterwards unless something else still holds it.
    virtual void UnLoadResource(std::string_view name) = 0;
    virtual bool IsLoadingAsset() const = 0;
    virtual float GetLoadingProgress() const = 0;
};

class CacheManager final : public ICacheManager {
public:
    explicit CacheManager(IAssetManager& assetMgr) : assetMgr_(assetMgr) {}

    bool IsInited() const override { return assetMgr_.IsInited(); }
    void Dispose() override { currentSceneCachedObjects_.clear(); }

    void PreLoadAssetBundle(const AssetList& assets) override;
    const Template* GetResource(std::string_view name) const override;
    void UnLoadResource(std::string_view name) override;
    // The bundle being loaded stays in the queue until it has arrived, so this also covers the
    // last one.
    bool IsLoadingAsset() const override { return !loadingList_.empty(); }
    float GetLoadingProgress() const override { return loadingProgress_; }

private:
    struct CachedAssetBundle {
        // The lookup key. The kind from the AssetList is not kept, so kinds share one set of
        // names.
        std::string name;
        AssetBundle ab;
    };

    void LoadNext();
    void OnProgress(float progress);
    void OnLoaded(const AssetBundle& bundle);

    IAssetManager& assetMgr_;
    float loadingProgress_ = 0;
    // Keeps LoadNext from starting the front bundle again on each update.
    bool frontIsLoading_ = false;
    std::deque<std::shared_ptr<CachedAssetBundle>> loadingList_;
    std::vector<std::shared_ptr<CachedAssetBundle>> currentSceneCachedObjects_;
};

}  // namespace CFramework
