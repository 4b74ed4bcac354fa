#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

inline namespace CFramework {

struct TextKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

/// The texts of one language by key.
using TextTable = std::unordered_map<std::string, std::string, TextKeyHash, std::equal_to<>>;

struct TextEntry {
    std::string key;
    std::string text;
};

/// Reads one `key=text` line; nothing when it has no "=". Nothing is trimmed, `\n` in the text is a line break, and
/// the translators' "#tb=s<digits>" tags are dropped.
std::optional<TextEntry> ParseTextLine(std::string_view line);

/// Reads a language file. Lines without "=" and repeats of a key are skipped: the content build reports them.
TextTable ParseTextTable(std::string_view file);

}  // namespace CFramework
