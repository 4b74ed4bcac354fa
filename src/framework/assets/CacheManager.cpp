/*
 * Loads the requested bundles one at a time. PreLoadAssetBundle puts each entry in both a queue
 * and the cache, LoadNext starts the front one from an update action, and OnLoaded fills it in and
 * lets the next begin.
 */
#include "framework/assets/CacheManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/time/SupportBehavior.h"

void CacheManager::PreLoadAssetBundle(const AssetList& assets) {
    for (const auto& [type, names] : assets) {
        for (const std::string& name : names) {
            // Both lists share the entry, so the bundle that OnLoaded stores through the queue
            // shows up in GetResource.
            loadingList_.push_back(std::make_shared<CachedAssetBundle>(CachedAssetBundle{.name = name}));
            currentSceneCachedObjects_.push_back(loadingList_.back());
        }
    }
    if (IsLoadingAsset()) SupportBehavior::AddUpdateAction(Bind(this, &CacheManager::LoadNext));
}

const Template* CacheManager::GetResource(std::string_view name) const {
    const auto found = std::ranges::find(currentSceneCachedObjects_, name, &CachedAssetBundle::name);
    return found == currentSceneCachedObjects_.end() ? nullptr : (*found)->ab.get();
}

// An entry that is still queued is loaded all the same, but can no longer be found.
void CacheManager::UnLoadResource(std::string_view name) {
    const auto found = std::ranges::find(currentSceneCachedObjects_, name, &CachedAssetBundle::name);
    if (found != currentSceneCachedObjects_.end()) currentSceneCachedObjects_.erase(found);
}

void CacheManager::LoadNext() {
    // The empty test must come first: otherwise the exchange would set the flag with nothing to
    // load, and no OnLoaded would follow to clear it.
    if (loadingList_.empty() || std::exchange(frontIsLoading_, true)) return;
    Log::Info("StartLoad");
    assetMgr_.LoadAssetBundleFromSD(loadingList_.front()->name, Bind(this, &CacheManager::OnLoaded),
                                    Bind(this, &CacheManager::OnProgress));
}

void CacheManager::OnProgress(float progress) {
    const auto waiting = static_cast<float>(loadingList_.size());
    // With 4 cached, 2 waiting and the front half done, the result is 1 - 1.5 / 4 = 0.625. The
    // maximum keeps it from going negative when entries have left the cache while still queued.
    const float total = std::max(waiting, static_cast<float>(currentSceneCachedObjects_.size()));
    loadingProgress_ = 1 - (waiting - progress) / total;
    Log::Info(fmt::format("Progress{}", loadingProgress_));
}

void CacheManager::OnLoaded(const AssetBundle& bundle) {
    Log::Info("StartFinished");
    loadingList_.front()->ab = bundle;
    loadingList_.pop_front();
    frontIsLoading_ = false;
}
