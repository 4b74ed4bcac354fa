/*
 * Reads the text of an enum's declaration into a list of names and values, which the lookups then
 * search from the front, so the first of two names with one value is the one shown.
 */
#include "engine/core/Enum.h"

#include <cctype>
#include <sstream>

namespace {

std::string Folded(std::string_view name) {
    std::string folded;
    for (const unsigned char c : name) {
        if (c != '-' && c != '_') folded += static_cast<char>(std::tolower(c));
    }
    return folded;
}

}  // namespace

// Numbers the entries as the language does: "A, B = 0x10, C" gives 0, 16 and 17. Base 0 lets stoi
// read hexadecimal; the empty item after a trailing comma is skipped.
EnumTable::EnumTable(std::string_view declaration) {
    std::istringstream list{std::string(declaration)};
    int next = 0;
    for (std::string item; std::getline(list, item, ',');) {
        std::erase(item, ' ');
        if (item.empty()) continue;
        const size_t equals = item.find('=');
        if (equals != std::string::npos) next = std::stoi(item.substr(equals + 1), nullptr, 0);
        entries_.push_back({item.substr(0, equals), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : entries_) {
        if (entry.value == value) return entry.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

std::optional<int> EnumTable::LooseValueOf(std::string_view name) const {
    // The exact name goes first, so names that differ only in case or underscores stay distinct.
    if (const auto exact = ValueOf(name)) return exact;
    const std::string wanted = Folded(name);
    for (const Entry& entry : entries_) {
        if (Folded(entry.name) == wanted) return entry.value;
    }
    return std::nullopt;
}
