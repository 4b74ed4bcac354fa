/// Reads CSV: double quotes as usual, blank lines and lines that start with "#" skipped.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

struct CsvRecord {
    int line = 0;  ///< Where it starts, from 1.
    std::vector<std::string> cells;
};

struct CsvError : std::runtime_error {
    CsvError(int line, const char* what) : std::runtime_error(what), line(line) {}
    int line;
};

/// Throws CsvError.
std::vector<CsvRecord> ReadCsv(std::string_view text);

/// An empty text has no parts.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace tables
