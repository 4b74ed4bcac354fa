// Joins content/localization/<code>/*.txt into one asset for each language, and checks them against English.

#include <fmt/format.h>

#include <fstream>
#include <string_view>

#include "LanguageSource.h"

namespace fs = std::filesystem;

namespace {

// False for warnings as well as errors. The caller decides whether a warning counts.
bool Report(const std::vector<std::string>& problems, std::string_view severity) {
    for (const std::string& problem : problems) fmt::print(stderr, "{}: {}\n", severity, problem);
    return problems.empty();
}

bool Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    // The flush makes a failed write, such as on a full disk, show in the stream's state before it
    // is tested.
    out << text << std::flush;
    if (!out) fmt::print(stderr, "error: cannot write {}\n", file.string());
    return out.good();
}

bool Compile(const fs::path& sources, const fs::path& output, bool strict) {
    // Clears the whole folder, so a language whose sources are gone leaves no old asset behind.
    // Nothing else may be kept there.
    fs::remove_all(output);
    fs::create_directories(output);
    const LanguageSource english(sources / "en");
    bool sound = true;
    // English takes its turn here too. Compared with itself it has no differences, and it gets its
    // asset like the others.
    for (const auto& folder : fs::directory_iterator(sources)) {
        if (!folder.is_directory()) continue;
        const LanguageSource language(folder);
        sound &= Report(language.BadLines(), "error");
        // `&=` does not stop at the first failure, so one run reports every language. Without
        // strict, differences are printed but leave `sound` as it was.
        sound &= Report(language.DifferencesFrom(english), strict ? "error" : "warning") || !strict;
        sound &= Write(output / (folder.path().filename().string() + ".txt"), language.Joined());
    }
    // Leaving no output makes the next build try again.
    if (!sound) fs::remove_all(output);
    return sound;
}

}  // namespace

int main(int argc, char** argv) try {
    const bool strict = argc == 4 && std::string_view(argv[3]) == "--strict";
    // Three arguments need no flag, and a fourth has to be exactly "--strict". Wrong usage ends
    // with 2, which tells it apart from a failed compilation.
    if (argc != 3 && !strict) {
        fmt::print(stderr, "usage: {} SOURCE_FOLDER OUTPUT_FOLDER [--strict]\n", argv[0]);
        return 2;
    }
    return Compile(argv[1], argv[2], strict) ? 0 : 1;
} catch (const fs::filesystem_error& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
