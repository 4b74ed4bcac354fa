/*
 * Cuts CSV text into records in one pass from front to back. Reader keeps a view of the text still
 * unread, and its Take methods bite pieces off the front of it, so the text must outlive the
 * Reader. The line number used in errors moves on in two places, at line ends and after quoted
 * cells.
 */
#include "Csv.h"

#include <algorithm>

namespace tables {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {
        Take("\xEF\xBB\xBF");  // Spreadsheets like to start with a byte order mark.
    }

    std::vector<CsvRecord> Records() {
        std::vector<CsvRecord> records;
        while (!rest_.empty()) {
            // The line break is left for the next line to take, which then skips the comment like
            // a blank line.
            if (Take("#")) TakeUntil("\n");
            if (TakeLineEnd()) continue;
            // The line is noted before the cells are read, as a quoted cell may run over several
            // lines.
            CsvRecord& record = records.emplace_back(CsvRecord{line_, {}});
            do record.cells.push_back(Take("\"") ? QuotedCell() : std::string(TakeUntil(",\r\n")));
            while (Take(","));
            if (!TakeLineEnd()) throw CsvError(line_, "a cell must end at a comma or at the end of the line");
        }
        return records;
    }

private:
    std::string QuotedCell() {
        std::string cell;
        // Two quotes in a row stand for one: "a""b" is read as a, then the loop adds a quote and
        // goes on with b.
        for (;; cell += '"') {
            cell += TakeUntil("\"");
            if (!Take("\"")) throw CsvError(line_, "a quote is never closed");
            if (!Take("\"")) break;
        }
        line_ += static_cast<int>(std::ranges::count(cell, '\n'));
        return cell;
    }

    bool Take(std::string_view text) {
        const bool found = rest_.starts_with(text);
        if (found) rest_.remove_prefix(text.size());
        return found;
    }

    // `stops` is a set of characters, not a word. If none of them is found, the whole rest is
    // taken.
    std::string_view TakeUntil(std::string_view stops) {
        const std::string_view taken = rest_.substr(0, rest_.find_first_of(stops));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // The end of the text also counts as a line end, so the last line needs no break.
    bool TakeLineEnd() {
        if (!Take("\n") && !Take("\r\n")) return rest_.empty();
        ++line_;
        return true;
    }

    std::string_view rest_;
    int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> ReadCsv(std::string_view text) { return Reader(text).Records(); }

// Empty parts are kept: "a;;b" has three parts, and a separator at the end adds an empty one.
std::vector<std::string> Split(std::string_view text, char separator) {
    if (text.empty()) return {};
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace tables
