#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/audio/AudioClip.h"
#include "framework/assets/eAssetType.h"
#include "framework/net/LoadManager.h"

class Template;
struct Sprite;

inline namespace CFramework {

struct TextAsset {
    std::string text;
};

/// A template that is kept in the player's data folder instead of shipping with the game.
using AssetBundle = std::shared_ptr<const Template>;

/// Gives assets by kind and name: those that ship with the game at once, those in the data folder over several frames.
class IAssetManager : public IMgr {
public:
    /// Tests false when there is none: a pointer to a `Sprite` or `Template`, an optional `AudioClip` or `TextAsset`.
    /// Only texts are filed by kind; the other names are global.
    template <class T>
    auto LoadFromResource(eAssetType type, std::string_view name) const {
        return Find(std::type_identity<T>(), type, name);
    }
    template <class T>
    bool IsExsit(eAssetType type, std::string_view name) const {
        return static_cast<bool>(LoadFromResource<T>(type, name));
    }

    // When one of these fails it is logged, and the callback is not called.
    virtual void LoadFromSD(eAssetType type, const std::string& name, Callback<const LoadedFile&> callback,
                            ProgressCallback progressCb) = 0;
    /// The file is a sprite sheet; the sprite is the one named like it.
    virtual void LoadTextureFromSD(const std::string& name, Callback<const Sprite*> callback,
                                   ProgressCallback progressCb) = 0;
    virtual void LoadAssetBundleFromSD(const std::string& name, Callback<const AssetBundle&> callback,
                                       ProgressCallback progressCb) = 0;
    virtual void LoadAudioFromSD(const std::string& name, Callback<const std::optional<AudioClip>&> callback,
                                 ProgressCallback progressCb) = 0;
    virtual void LoadTxtFromSD(const std::string& name, TextCallback callback, ProgressCallback progressCb) = 0;

private:
    virtual const Sprite* Find(std::type_identity<Sprite>, eAssetType, std::string_view name) const = 0;
    virtual const Template* Find(std::type_identity<Template>, eAssetType, std::string_view name) const = 0;
    virtual std::optional<AudioClip> Find(std::type_identity<AudioClip>, eAssetType, std::string_view name) const = 0;
    virtual std::optional<TextAsset> Find(std::type_identity<TextAsset>, eAssetType, std::string_view name) const = 0;
};

}  // namespace CFramework
