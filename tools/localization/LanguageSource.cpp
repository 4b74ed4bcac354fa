/*
 * Gathers the text lines of one language from its folder into a map by key and into one joined
 * text, and compares two such languages. Every line passes through ReadLine(), which either keeps
 * it in both places or notes why it was refused. Each kept line remembers its file and number, so
 * that later differences can point to it.
 */
#include "LanguageSource.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

#include "framework/localization/TextTable.h"

namespace {

// Gives "{0" and "{1" for "{0} of {1:00}". The part after the number is dropped, so a translation
// may format a value differently, and the set ignores order and repeats. Braces without digits,
// such as "{}", do not count.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (size_t open = 0; (open = text.find('{', open)) != std::string::npos; ++open) {
        const size_t close = text.find_first_not_of("0123456789", open + 1);
        if (close != std::string::npos && close > open + 1 && (text[close] == '}' || text[close] == ':')) {
            found.insert(text.substr(open, close - open));
        }
    }
    return found;
}

}  // namespace

LanguageSource::LanguageSource(const std::filesystem::path& folder) : folder_(folder) {
    // A directory is listed in no fixed order. The sorted set makes the joined text, and which of
    // two equal keys comes first, the same on every run.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") files.insert(entry.path());
    }
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        int number = 0;
        for (std::string line; std::getline(in, line);) ReadLine(line, fmt::format("{}:{}", file.string(), ++number));
    }
}

void LanguageSource::ReadLine(const std::string& line, const std::string& place) {
    // The space matters: a line that begins with "#" and anything else is read as a text.
    if (line.empty() || line.starts_with("# ")) return;
    const auto entry = ParseTextLine(line);
    if (!entry) {
        badLines_.push_back(fmt::format("{}: the line has no \"=\"", place));
    } else if (const auto [first, isNew] = lines_.try_emplace(entry->key, Line{entry->text, place}); !isNew) {
        // The first text stays in force, and the repeated line is left out of the joined text too.
        badLines_.push_back(fmt::format("{}: \"{}\" is already given at {}", place, entry->key, first->second.place));
    } else {
        joined_ += line + '\n';
    }
}

std::vector<std::string> LanguageSource::DifferencesFrom(const LanguageSource& english) const {
    std::vector<std::string> differences;
    for (const auto& [key, original] : english.lines_) {
        const auto translated = lines_.find(key);
        if (translated == lines_.end()) {
            // There is no line to point to in this language, so the place is that of the English
            // text.
            differences.push_back(
                fmt::format("{}: \"{}\" is missing from {}", original.place, key, folder_.filename().string()));
        } else if (Placeholders(translated->second.text) != Placeholders(original.text)) {
            differences.push_back(fmt::format("{}: \"{}\" has other placeholders than at {}", translated->second.place,
                                              key, original.place));
        }
    }
    for (const auto& [key, translated] : lines_) {
        if (!english.lines_.contains(key)) {
            differences.push_back(fmt::format("{}: \"{}\" is not an English key", translated.place, key));
        }
    }
    return differences;
}
