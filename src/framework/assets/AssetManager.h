/*
 * Declares the asset service that turns names into sprites, templates, clips and texts. The public
 * loaders work through callbacks and depend on the load service passed to the constructor; the
 * private Find overloads are reached through the base class's LoadFromResource and IsExsit
 * templates.
 */
#pragma once

#include "framework/assets/IAssetManager.h"

inline namespace CFramework {

/// The asset service over the engine's compiled content and the load service.
class AssetManager final : public IAssetManager {
public:
    explicit AssetManager(ILoadManager& loadMgr) : loadMgr_(loadMgr) {}

    // Ready as soon as the load service is, having nothing of its own to set up.
    bool IsInited() const override { return loadMgr_.IsInited(); }

    void LoadFromSD(eAssetType type, const std::string& name, Callback<const LoadedFile&> callback,
                    ProgressCallback progressCb) override;
    void LoadTextureFromSD(const std::string& name, Callback<const Sprite*> callback,
                           ProgressCallback progressCb) override;
    void LoadAssetBundleFromSD(const std::string& name, Callback<const AssetBundle&> callback,
                               ProgressCallback progressCb) override;
    void LoadAudioFromSD(const std::string& name, Callback<const std::optional<AudioClip>&> callback,
                         ProgressCallback progressCb) override;
    void LoadTxtFromSD(const std::string& name, TextCallback callback, ProgressCallback progressCb) override;

private:
    // Private here as in the base, whose templates call them virtually.
    const Sprite* Find(std::type_identity<Sprite>, eAssetType, std::string_view name) const override;
    const Template* Find(std::type_identity<Template>, eAssetType, std::string_view name) const override;
    std::optional<AudioClip> Find(std::type_identity<AudioClip>, eAssetType, std::string_view name) const override;
    std::optional<TextAsset> Find(std::type_identity<TextAsset>, eAssetType type, std::string_view name) const override;

    // Not owned; it has to outlive this object.
    ILoadManager& loadMgr_;
};

}  // namespace CFramework
