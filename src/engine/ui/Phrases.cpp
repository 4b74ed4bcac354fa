/*
 * Picks a rule by the language's prefix and walks the text by letters, cutting wherever the rule
 * parts two neighbours. The pieces are views into the caller's text, so they last only as long as
 * it does; joined in order they give the whole text back.
 */
#include "engine/ui/Phrases.h"

#include <glib.h>

namespace {

bool IsAmong(char32_t letter, std::u32string_view set) { return set.find(letter) != set.npos; }

bool IsHiragana(char32_t letter) { return g_unichar_get_script(letter) == G_UNICODE_SCRIPT_HIRAGANA; }

bool PartsKorean(char32_t before, char32_t) { return IsAmong(before, U" \n"); }

/// A Japanese phrase is a word and the hiragana that trail it, so the next one starts where they end.
bool PartsJapanese(char32_t before, char32_t after) {
    constexpr std::u32string_view kPauses = U" \n、。！？：・";
    constexpr std::u32string_view kPolitePrefixes = U"おご";
    if (IsAmong(before, kPauses) || after == U'（') return true;
    // A polite prefix belongs to the word after it, so お茶を飲む becomes お茶を and 飲む, with no cut after
    // お.
    if (!IsHiragana(before) || IsAmong(before, kPolitePrefixes)) return false;
    return before == U'を' || IsAmong(after, kPolitePrefixes) || (g_unichar_isalnum(after) && !IsHiragana(after));
}

}  // namespace

std::vector<std::string_view> SplitIntoPhrases(std::string_view text, std::string_view language) {
    const auto parts = language.starts_with("ja") ? PartsJapanese : language.starts_with("ko") ? PartsKorean : nullptr;
    if (!parts || text.empty() || !g_utf8_validate_len(text.data(), text.size(), nullptr)) return {};

    std::vector<std::string_view> phrases;
    const char* start = text.data();
    const char* const end = start + text.size();
    // Begins at the second letter, so that there is a letter before each possible cut and no
    // phrase is empty.
    for (const char* at = g_utf8_next_char(start); at < end; at = g_utf8_next_char(at)) {
        if (!parts(g_utf8_get_char(g_utf8_prev_char(at)), g_utf8_get_char(at))) continue;
        phrases.emplace_back(start, at);
        start = at;
    }
    phrases.emplace_back(start, end);
    return phrases;
}
