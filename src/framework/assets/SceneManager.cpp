/*
 * Changes scenes in a routine that SupportBehavior runs. The overloads all end in the SceneData
 * one, which starts Load. Load queues the required bundles, loads the scenes in order, waits for
 * the cache and then for the minimum time, and reports through the callbacks.
 */
#include "framework/assets/SceneManager.h"

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "framework/time/SupportBehavior.h"

void SceneManager::ChangeScene(SceneData scene, ProgressCallback progressCb, Action finishCb, float minSec) {
    SupportBehavior::Run(Load(std::move(scene), std::move(progressCb), std::move(finishCb), minSec));
}

void SceneManager::ChangeScene(const std::string& scene, ProgressCallback progressCb, Action finishCb, float minSec) {
    ChangeScene(std::vector{scene}, std::move(progressCb), std::move(finishCb), minSec);
}

void SceneManager::ChangeScene(std::vector<std::string> scenes, ProgressCallback progressCb, Action finishCb,
                               float minSec) {
    ChangeScene(SceneData{std::move(scenes)}, std::move(progressCb), std::move(finishCb), minSec);
}

// Takes its arguments by value because the routine outlives the call that started it, and
// references could dangle after the first co_await.
Routine SceneManager::Load(SceneData scene, ProgressCallback progressCb, Action finishCb, float minSec) {
    const double start = Clock::Time();
    isLoadingScene_ = true;
    cacheMgr_.PreLoadAssetBundle({{eAssetType::Audio, scene.requireAudios},
                                  {eAssetType::Prefab, scene.requirePrefabs},
                                  {eAssetType::UI, scene.requireUIs}});

    const size_t count = scene.sceneNames.size();
    for (size_t i = 0; i < count; ++i) {
        const auto load = Scene::Load(scene.sceneNames[i], i == 0 ? Scene::Mode::Replace : Scene::Mode::Add);
        while (!load->isDone) {
            // Each scene has an equal share: with the second of two half loaded, this is (1 + 0.5)
            // / 2 * 0.7 = 0.525.
            progressCb((static_cast<float>(i) + load->progress) / static_cast<float>(count) * SCENE_PERCENT);
            co_await NextFixedStep();
        }
    }
    while (cacheMgr_.IsLoadingAsset()) {
        // Continues from the scenes' 0.7; a cache that is half loaded gives 0.85.
        progressCb(SCENE_PERCENT + CACHE_PERCENT * cacheMgr_.GetLoadingProgress());
        co_await NextFixedStep();
    }
    while (Clock::Time() - start < minSec) co_await NextFixedStep();

    // Cleared before the callback, so that finishCb already finds IsLoadingScene() false.
    isLoadingScene_ = false;
    finishCb();
}
