#pragma once

#include "engine/core/Enum.h"

inline namespace CFramework {

/// The kinds of asset. Their names are also the folders that files of each kind are kept in.
QUELLAN_ENUM(eAssetType, Prefab, Text, Character, Effect, Texture, Audio, Anim, UI, AssetBundle, Localization, Shader,
             UpdateFile, Framework);

}  // namespace CFramework
