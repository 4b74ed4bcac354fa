/*
 * Parses a language file line by line into a table, cleaning each line of tags before splitting it
 * into key and text.
 */
#include "framework/localization/TextTable.h"

#include <algorithm>

inline namespace CFramework {
namespace {

// Also drops the blanks before a tag: "Hi #tb=s12 you" becomes "Hi you". A tag with no digits
// after it is kept as ordinary text.
std::string WithoutTags(std::string_view line) {
    constexpr std::string_view kTag = "#tb=s";
    std::string kept;
    for (size_t tag; (tag = line.find(kTag)) != std::string_view::npos;) {
        const size_t digits = tag + kTag.size();
        const size_t end = std::min(line.find_first_not_of("0123456789", digits), line.size());
        const size_t beforeBlanks = line.substr(0, tag).find_last_not_of(" \t\r\v\f") + 1;
        kept += line.substr(0, end > digits ? beforeBlanks : end);
        line.remove_prefix(end);
    }
    return kept += line;
}

std::string WithLineBreaks(std::string text) {
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

std::optional<TextEntry> ParseTextLine(std::string_view line) {
    // Tags go first because they contain an "=" that could be taken for the separator.
    const std::string bare = WithoutTags(line);
    // The first "=" separates, so "a=b=c" gives the key "a" and the text "b=c".
    const size_t equals = bare.find('=');
    if (equals == std::string::npos) return std::nullopt;
    return TextEntry{bare.substr(0, equals), WithLineBreaks(bare.substr(equals + 1))};
}

TextTable ParseTextTable(std::string_view file) {
    TextTable table;
    while (!file.empty()) {
        const std::string_view line = file.substr(0, file.find('\n'));
        // `try_emplace` leaves an existing key alone, so the first of several repeats wins.
        if (auto entry = ParseTextLine(line)) table.try_emplace(std::move(entry->key), std::move(entry->text));
        // The extra 1 skips the newline; the minimum covers a last line that has none.
        file.remove_prefix(std::min(line.size() + 1, file.size()));
    }
    return table;
}

}  // namespace CFramework
