/*
 * Splits text cells into views and turns them into numbers. Ints runs Entries and then Int on each
 * piece, so one bad piece throws and no partial list is returned.
 */
#include "data/TableText.h"

#include <charconv>
#include <stdexcept>

namespace TableText {

std::vector<std::string_view> Entries(std::string_view text, char separator) {
    std::vector<std::string_view> entries;
    if (IsNone(text)) return entries;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        entries.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest counts as an entry even when it is empty: "3,4," gives "3", "4" and "", and Ints
    // then throws on the last.
    entries.push_back(text);
    return entries;
}

int Int(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first foreign character, so "12x" is refused only by the
    // check on stop.
    if (error != std::errc() || stop != end) throw std::invalid_argument(fmt::format("'{}' is not a number", text));
    return value;
}

std::vector<int> Ints(std::string_view text, char separator) {
    std::vector<int> values;
    for (std::string_view entry : Entries(text, separator)) values.push_back(Int(entry));
    return values;
}

BigInt Amount(std::string_view text) { return text.empty() ? BigInt() : BigInt::Parse(text); }

}  // namespace TableText
