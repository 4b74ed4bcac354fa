/*
 * Turns script text into a flat list of lines and gives commands a way to read their words.
 * LoadScript has Unfold read a file line by line, splice in included files and copy out repeated
 * blocks, so that whoever plays the script sees plain steps only. Misuse throws StepFailure, to
 * which Unfold adds the file and line.
 */
#include "Script.h"

#include <fmt/core.h>

#include <charconv>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "engine/core/Paths.h"

namespace {

// Stops a file that includes itself, directly or through others, from recursing without end.
constexpr int kDeepestInclude = 16;

std::optional<double> ParseNumber(const std::string& word) {
    double number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    // The number must fill the whole word, so "12s" is not one. from_chars also ignores the
    // locale.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// Words are separated by spaces unless quoted; a "#" on its own, or at the start, begins a comment.
std::vector<std::string> SplitLine(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    // std::quoted takes "two words" as a single word, without its quotes.
    for (std::string word; in >> std::quoted(word);) {
        // Past the first word, one such as "#2" is kept, since paths use it to pick a child by its
        // place.
        if (word == "#" || (words.empty() && word.starts_with('#'))) break;
        words.push_back(word);
    }
    return words;
}

std::string TextOf(const std::filesystem::path& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    const auto text = ReadFile(file);
    if (!text) throw StepFailure(fmt::format("{} cannot be read", file.string()));
    return *text;
}

void Unfold(const std::filesystem::path& file, int depth, Script& script) {
    struct OpenRepeat {
        size_t start;
        int times;
    };
    // Open repeats belong to one file, so a block cannot begin in one file and end in another.
    std::vector<OpenRepeat> repeats;
    std::istringstream lines(TextOf(file));
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        const ScriptLine line{fmt::format("{}:{}: {}", file.filename().string(), ++number, text), SplitLine(text)};
        Words words(line.words);
        try {
            if (words.Accept("include")) {
                if (depth == kDeepestInclude) throw StepFailure("includes itself");
                // The path is taken relative to the including file, not to the working directory.
                Unfold(file.parent_path() / words.Word(), depth + 1, script);
            } else if (words.Accept("repeat")) {
                repeats.push_back({script.size(), words.Integer()});
            } else if (words.Accept("end")) {
                if (repeats.empty()) throw StepFailure("no repeat is open");
                // A copy is needed because inserting into the script can invalidate iterators into
                // it. The body already stands there once, so "repeat 3" adds two copies. An inner
                // repeat is unfolded by the time its outer one ends.
                const Script body(script.begin() + static_cast<std::ptrdiff_t>(repeats.back().start), script.end());
                for (int i = 1; i < repeats.back().times; ++i) script.insert(script.end(), body.begin(), body.end());
                repeats.pop_back();
            } else if (words.Left() > 0) {
                // Blank and comment lines are dropped here, so a line of the script has at least
                // one word.
                script.push_back(line);
            }
        } catch (const StepFailure& failure) {
            // Each level of include puts its own line in front, so the message shows the way down
            // to the failing one.
            throw StepFailure(fmt::format("{}: {}", line.origin, failure.what()));
        }
    }
    if (!repeats.empty()) throw StepFailure(fmt::format("{}: a repeat has no end", file.string()));
}

}  // namespace

std::string Words::Word() {
    if (Left() == 0) throw StepFailure("a word is missing");
    return words_[next_++];
}

double Words::Number() {
    const std::string word = Word();
    const auto number = ParseNumber(word);
    if (!number) throw StepFailure(fmt::format("\"{}\" is not a number", word));
    return *number;
}

// Only peeks, so a command can tell an optional number from a word before taking it.
bool Words::NextIsNumber() const { return Left() > 0 && ParseNumber(words_[next_]); }

bool Words::Accept(std::string_view word) {
    if (Left() == 0 || words_[next_] != word) return false;
    ++next_;
    return true;
}

// Lets a command take free text followed by a number: from "a b 5" this takes 5 and leaves "a b"
// for Rest. Words already read are not taken again.
double Words::LastNumber() {
    if (Left() == 0) throw StepFailure("a number is missing");
    const double number = Words({words_.back()}).Number();
    words_.pop_back();
    return number;
}

std::string Words::Rest() {
    // The first word is required, so nothing left is a failure and not an empty text.
    std::string rest = Word();
    while (Left() > 0) rest += " " + Word();
    return rest;
}

Script LoadScript(const std::filesystem::path& file) {
    Script script;
    Unfold(file, 0, script);
    return script;
}
