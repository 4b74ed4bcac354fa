#pragma once

#include <filesystem>
#include <string>
#include <string_view>

inline namespace CFramework {
/// Folders and whole files.
namespace IOHelper {

bool IsDirectoryExists(const std::filesystem::path& path);
/// With its parents, unless it exists.
void CreateDirectory(const std::filesystem::path& path);

// These two throw when they cannot.
void CreateFile(const std::filesystem::path& path, std::string_view contents);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace IOHelper
}  // namespace CFramework
