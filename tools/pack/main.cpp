// quellan-pack OUTPUT FILE...: joins the YAML templates into the one file that the game loads.

#include <fmt/core.h>

#include "engine/core/Paths.h"
#include "engine/core/Value.h"

int main(int argc, char** argv) try {
    if (argc < 2) throw std::invalid_argument("usage: quellan-pack OUTPUT FILE...");
    Value files;
    for (int i = 2; i < argc; ++i) {
        const auto yaml = ReadFile(argv[i]);
        if (!yaml) throw std::runtime_error(fmt::format("{}: cannot be read", argv[i]));
        files.Set(argv[i], Value::FromYaml(*yaml, argv[i]));
    }
    WriteFile(argv[1], files.Packed());
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
