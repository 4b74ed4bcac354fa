#pragma once

#include <string>
#include <string_view>

#include "framework/assets/eAssetType.h"

inline namespace CFramework {

/// Where an asset of a given kind lives.
namespace PathUtils {

/// The name without whatever follows its last ".".
std::string_view WithoutExtension(std::string_view name);
/// Among the assets that ship with the game: "Localization/en".
std::string GetResourceResourcePath(eAssetType type, std::string_view name);
/// In the player's data folder.
std::string GetResourceLocalPath(eAssetType type, std::string_view name);
std::string GetResourceLocalPath(std::string_view name);

}  // namespace PathUtils
}  // namespace CFramework
