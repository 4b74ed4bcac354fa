/*
 * Cuts the text of a field list into names, returned as views into `list`, whose characters must
 * therefore outlive them.
 */
#include "engine/core/Fields.h"

#include <algorithm>
#include <cctype>

std::vector<std::string_view> fields::SplitNames(std::string_view list) {
    constexpr std::string_view kSeparators = ", ";
    std::vector<std::string_view> names;
    size_t start = list.find_first_not_of(kSeparators);
    while (start != std::string_view::npos) {
        const size_t end = std::min(list.find_first_of(kSeparators, start), list.size());
        std::string_view name = list.substr(start, end - start);
        // "speed_" becomes "speed", while "Speed_" keeps its underscore.
        if (name.ends_with('_') && std::islower(static_cast<unsigned char>(name.front()))) name.remove_suffix(1);
        names.push_back(name);
        start = list.find_first_not_of(kSeparators, end);
    }
    return names;
}
