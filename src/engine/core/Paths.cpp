#include "engine/core/Paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

fs::path& ChosenDataFolder() {
    static fs::path folder;
    return folder;
}

fs::path DefaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return fs::path(dataHome) / "quellan";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/quellan";
}

}  // namespace

fs::path Paths::Program() { return fs::read_symlink("/proc/self/exe"); }

const fs::path& Paths::Assets() {
    static const fs::path folder = Program().parent_path().parent_path() / "assets";
    return folder;
}

const fs::path& Paths::Data() {
    if (ChosenDataFolder().empty()) SetData(DefaultDataFolder());
    return ChosenDataFolder();
}

void Paths::SetData(const fs::path& folder) {
    ChosenDataFolder() = fs::absolute(folder);
    // A folder that cannot be made is reported by whoever first writes there.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ignored;
    std::ifstream in(file, std::ios::binary);
    if (!in || fs::is_directory(file, ignored)) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + ".new";
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}
