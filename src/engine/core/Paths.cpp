/*
 * Finds the game's folders and reads and writes whole files. The data folder is one shared path:
 * SetData fills it, and Data falls back to DefaultData while it is empty, so a choice made before
 * the first call to Data keeps the environment from being consulted.
 */
#include "engine/core/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

fs::path& ChosenDataFolder() {
    static fs::path folder;
    return folder;
}

/// A relative folder would move with the folder that the game was started from, and the saves with it.
std::optional<fs::path> AbsoluteFolder(const char* folder) {
    if (folder == nullptr || !fs::path(folder).is_absolute()) return std::nullopt;
    return fs::path(folder);
}

fs::path HomeFolder() {
    if (const auto home = AbsoluteFolder(std::getenv("HOME"))) return *home;
    constexpr std::size_t kEntrySize = 16'384;
    std::string buffer(kEntrySize, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a result of 0 and a null `found`, so both are tested. The
    // entry's strings lie in `buffer`, and the path copies them before it goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        if (const auto home = AbsoluteFolder(found->pw_dir)) return *home;
    }
    throw std::runtime_error("there is no home folder to keep the saves in: set HOME, or give --data-dir");
}

}  // namespace

fs::path Paths::DefaultData() {
    // XDG_DATA_HOME counts only when it is absolute.
    if (const auto dataHome = AbsoluteFolder(std::getenv("XDG_DATA_HOME"))) return *dataHome / "quellan";
    return HomeFolder() / ".local/share/quellan";
}

fs::path Paths::Program() { return fs::read_symlink("/proc/self/exe"); }

const fs::path& Paths::Assets() {
    // Worked out once: a program at /games/q/bin/game gives /games/q/assets.
    static const fs::path folder = Program().parent_path().parent_path() / "assets";
    return folder;
}

const fs::path& Paths::Data() {
    if (ChosenDataFolder().empty()) SetData(DefaultData());
    return ChosenDataFolder();
}

void Paths::SetData(const fs::path& folder) {
    // Made absolute now, so a later change of working directory does not move it.
    ChosenDataFolder() = fs::absolute(folder);
    // A folder that cannot be made is reported by whoever first writes there.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ignored;
    std::ifstream in(file, std::ios::binary);
    // On Linux a directory can be opened as a stream, so it has to be ruled out separately. An
    // empty file still gives an empty string, not nullopt.
    if (!in || fs::is_directory(file, ignored)) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft sits in the same folder because a rename replaces the target in one step only
    // within a file system.
    const fs::path draft = file.string() + ".new";
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last buffered bytes, so the stream is tested only afterwards; a full
    // disk may not show until then.
    out.close();
    if (!out) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}
