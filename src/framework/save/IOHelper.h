#pragma once

#include <filesystem>

inline namespace CFramework {
/// Folders. Whole files are read and written through engine/core/Paths.h.
namespace IOHelper {

bool IsDirectoryExists(const std::filesystem::path& path);
/// With its parents, unless it exists.
void CreateDirectory(const std::filesystem::path& path);

}  // namespace IOHelper
}  // namespace CFramework
