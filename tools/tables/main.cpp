/// quellan-tables: compiles the CSV tables into the static data file.

#include <fmt/format.h>

#include "Encode.h"
#include "Rules.h"
#include "engine/core/Paths.h"

namespace {

int Compile(const std::filesystem::path& folder, const std::filesystem::path& output) {
    tables::Sheets sheets(folder);
    // The rules would only repeat a fault of the syntax in other words.
    if (sheets.Faults().empty()) tables::CheckRules(sheets);
    for (const std::string& fault : sheets.Faults()) fmt::print(stderr, "{}\n", fault);
    if (!sheets.Faults().empty()) return EXIT_FAILURE;

    WriteFile(output, tables::Encode(sheets.Data()));
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc == 3) return Compile(argv[1], argv[2]);
    if (argc == 2 && std::string_view(argv[1]) == "--schema") {
        fmt::print("{}", tables::Schema());
        return EXIT_SUCCESS;
    }
    fmt::print(stderr, "usage: quellan-tables CSV_FOLDER OUTPUT_FILE\n       quellan-tables --schema\n");
    return EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
