// quellan-check: builds every template once, so that an unknown component, field, sprite, text or
// reference stops the build instead of the game.

#include <fmt/core.h>

#include <set>

#include "engine/scene/Template.h"
#include "engine/ui/Sprites.h"

int main() try {
    // A mistake in a shared template is met by each of its users, but worth telling only once.
    std::set<std::string> problems;
    for (const std::string& problem : Sprites::Problems()) {
        if (problems.insert(problem).second) fmt::print(stderr, "{}\n", problem);
    }
    for (const Template* entry : Template::All()) {
        try {
            entry->Check();
        } catch (const ContentError& problem) {
            if (problems.insert(problem.what()).second)
                fmt::print(stderr, "{} (in {})\n", problem.what(), entry->Name());
        }
    }
    return problems.empty() ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
