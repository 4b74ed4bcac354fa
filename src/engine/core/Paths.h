#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where the game's files are.
namespace Paths {

/// The compiled content that ships with the game: "assets" beside the program's "bin" folder.
const std::filesystem::path& Assets();
/// The player's folder: $XDG_DATA_HOME/quellan unless SetData chose another. Made when first asked for.
const std::filesystem::path& Data();
void SetData(const std::filesystem::path& folder);
/// $XDG_DATA_HOME/quellan, or else ~/.local/share/quellan, the home folder being HOME or the user's own. Either
/// counts only when it is absolute. Throws when there is no home folder at all.
std::filesystem::path DefaultData();
/// The running program's own file.
std::filesystem::path Program();

}  // namespace Paths

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Replaces the file in one step, making its folder if need be. Throws, and leaves the old file
/// whole, when it cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
