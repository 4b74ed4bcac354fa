#pragma once

#include "engine/core/Routine.h"
#include "framework/assets/CacheManager.h"

inline namespace CFramework {

struct SceneData {
    /// The first replaces what is loaded; the rest are added to it.
    std::vector<std::string> sceneNames;
    std::vector<std::string> requirePrefabs = {};
    std::vector<std::string> requireAudios = {};
    std::vector<std::string> requireUIs = {};
};

/// Replaces the loaded scene. It works in fixed steps, so it stands still while the game clock does.
class SceneManager : public IMgr {
public:
    // The shares of the progress.
    static constexpr float SCENE_PERCENT = 0.7f;
    static constexpr float CACHE_PERCENT = 0.3f;

    explicit SceneManager(ICacheManager& cacheMgr) : cacheMgr_(cacheMgr) {}

    bool IsInited() const override { return true; }

    /// Takes at least `minSec` of game time. Progress stops short of 1: the caller knows when it has finished.
    void ChangeScene(SceneData scene, ProgressCallback progressCb, Action finishCb, float minSec);
    void ChangeScene(const std::string& scene, ProgressCallback progressCb, Action finishCb, float minSec);
    void ChangeScene(std::vector<std::string> scenes, ProgressCallback progressCb, Action finishCb, float minSec);
    bool IsLoadingScene() const { return isLoadingScene_; }

private:
    Routine Load(SceneData scene, ProgressCallback progressCb, Action finishCb, float minSec);

    ICacheManager& cacheMgr_;
    bool isLoadingScene_ = false;
};

}  // namespace CFramework
