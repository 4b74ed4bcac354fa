/*
 * Answers the two ways of asking for an asset. Requests for files in the data folder go through
 * LoadFromSD, which has the load service read the file and logs a failure; the typed loaders wrap
 * the caller's callback in a lambda that first turns the LoadedFile into a sprite, template, clip
 * or text. Requests for shipped content end in one of the Find overloads, which answer at once
 * from the engine's own lookups or, for texts, from a file.
 */
#include "framework/assets/AssetManager.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprites.h"
#include "framework/utils/PathUtils.h"

using PathUtils::WithoutExtension;

// The shared path of the loaders below. The kind and name together decide the local path, and a
// failure goes to the log alone, so a caller that waits for its callback gets no word of it.
void AssetManager::LoadFromSD(eAssetType type, const std::string& name, Callback<const LoadedFile&> callback,
                              ProgressCallback progressCb) {
    const auto loaded = [callback](const LoadedFile& file) {
        if (callback) Log::Info("Loaded!");
        callback(file);
    };
    loadMgr_.LoadFromLocal(PathUtils::GetResourceLocalPath(type, name), std::move(progressCb), Closure(this, loaded),
                           [](const std::string& failure) { Log::Error("LoadError!" + failure); });
}

void AssetManager::LoadTextureFromSD(const std::string& name, Callback<const Sprite*> callback,
                                     ProgressCallback progressCb) {
    const auto loaded = [name, callback](const LoadedFile& file) {
        // The sheet is registered once per name. A later load of the same name still reads the
        // file, but hands out the sprite that is already registered.
        if (!Sprites::Exists(WithoutExtension(name))) Sprites::AddSheet(file.bytes, file.path);
        callback(Sprites::Find(WithoutExtension(name)));
    };
    LoadFromSD(eAssetType::Texture, name, Closure(this, loaded), std::move(progressCb));
}

void AssetManager::LoadAssetBundleFromSD(const std::string& name, Callback<const AssetBundle&> callback,
                                         ProgressCallback progressCb) {
    // Accepts the name with or without its ending: both "Shop" and "Shop.ab" read "Shop.ab" and
    // give a template named "Shop".
    const std::string fileName = name.ends_with(".ab") ? name : name + ".ab";
    const auto loaded = [fileName, callback](const LoadedFile& file) {
        callback(std::make_shared<const Template>(std::string(WithoutExtension(fileName)),
                                                  Value::FromYaml(file.bytes, file.path), /*isFragment=*/false));
    };
    LoadFromSD(eAssetType::AssetBundle, fileName, Closure(this, loaded), std::move(progressCb));
}

void AssetManager::LoadAudioFromSD(const std::string& name, Callback<const std::optional<AudioClip>&> callback,
                                   ProgressCallback progressCb) {
    // The clip is made from the path, not from the bytes that were read, so the file has to stay
    // where it is until then.
    const auto loaded = [callback](const LoadedFile& file) { callback(AudioClip::FromFile(file.path)); };
    LoadFromSD(eAssetType::Audio, name, Closure(this, loaded), std::move(progressCb));
}

void AssetManager::LoadTxtFromSD(const std::string& name, TextCallback callback, ProgressCallback progressCb) {
    const auto loaded = [callback](const LoadedFile& file) { callback(file.bytes); };
    LoadFromSD(eAssetType::Text, name, Closure(this, loaded), std::move(progressCb));
}

// The unnamed first parameter only selects the overload: the Find functions differ in what they
// return, which C++ cannot overload on, so LoadFromResource passes a type_identity of the wanted
// type.
const Sprite* AssetManager::Find(std::type_identity<Sprite>, eAssetType, std::string_view name) const {
    return Sprites::Find(WithoutExtension(name));
}

const Template* AssetManager::Find(std::type_identity<Template>, eAssetType, std::string_view name) const {
    return Template::TryGet(WithoutExtension(name));
}

std::optional<AudioClip> AssetManager::Find(std::type_identity<AudioClip>, eAssetType, std::string_view name) const {
    return AudioClip::Find(WithoutExtension(name));
}

std::optional<TextAsset> AssetManager::Find(std::type_identity<TextAsset>, eAssetType type,
                                            std::string_view name) const {
    // The one lookup that uses the kind, since it is part of the path. The file is read anew on
    // each call, and the caller owns the text.
    auto text = ReadFile(Paths::Assets() / (PathUtils::GetResourceResourcePath(type, name) + ".txt"));
    return text ? std::optional(TextAsset{std::move(*text)}) : std::nullopt;
}
