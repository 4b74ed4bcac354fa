/*
 * Fills one table per CSV file and gathers faults instead of stopping at the first. The
 * constructor walks the tables; Read takes a file through its records, header and rows, with
 * ReadCell chosen by the type of the field. A file that cannot be parsed or has the wrong columns
 * ends its own table only, and a bad row or cell just adds a fault. places_ ties row and table
 * addresses to a file and line for Fault.
 */
#include "Sheets.h"

#include <fmt/format.h>

#include <algorithm>

#include "Csv.h"
#include "engine/core/Paths.h"

namespace tables {

namespace fs = std::filesystem;

namespace {

bool ReadCell(const std::string& cell, std::string& field) {
    field = cell;
    return true;
}

template <class Number>
bool ReadCell(const std::string& cell, Number& field) {
    // An empty cell is a valid zero, while text that is not wholly a number leaves zero and
    // returns false.
    const auto number = cell.empty() ? Number{} : ParseNumber<Number>(cell);
    field = number.value_or(0);
    return number.has_value();
}

template <class Element>
bool ReadCell(const std::string& cell, std::vector<Element>& field) {
    // Stops at the first bad part. An empty part fails, as in "3||5", though an empty cell is fine
    // for a single number.
    return std::ranges::all_of(Split(cell, '|'), [&](const std::string& part) {
        return !part.empty() && ReadCell(part, field.emplace_back());
    });
}

std::vector<CsvRecord> ReadRecords(const fs::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw CsvError(1, "the file cannot be read");
    auto records = ReadCsv(*text);
    if (records.empty()) throw CsvError(1, "the line of column names is missing");
    return records;
}

/// The columns may come in any order, but each field has exactly one.
void CheckHeader(const CsvRecord& header, const std::vector<std::string>& fields) {
    if (std::ranges::is_permutation(header.cells, fields)) return;
    throw CsvError(header.line, fmt::format("the columns must be {}", fmt::join(fields, ",")).c_str());
}

}  // namespace

Sheets::Sheets(const fs::path& folder) {
    VisitFields(data_, [&](std::string_view name, auto& table) {
        // A table named m_ItemData is read from Item.csv.
        name.remove_prefix(std::string_view("m_").size());
        name.remove_suffix(std::string_view("Data").size());
        const fs::path file = folder / fmt::format("{}.csv", name);
        try {
            Read(file, table);
        } catch (const CsvError& error) {
            faults_.push_back(fmt::format("{}:{}: {}", file.string(), error.line, error.what()));
        }
    });
}

template <class Row>
void Sheets::Read(const fs::path& file, Table<Row>& table) {
    const std::vector<CsvRecord> records = ReadRecords(file);
    const CsvRecord& header = records.front();
    places_[&table] = fmt::format("{}:{}", file.string(), header.line);

    std::vector<std::string> fields;
    const Row blank;
    VisitFields(blank, [&](std::string_view name, const auto&) { fields.emplace_back(name); });
    CheckHeader(header, fields);

    for (auto record = records.begin() + 1; record != records.end(); ++record) {
        // The row is held by pointer, so its address in places_ stays good as the table grows.
        Row& row = *table.emplace_back(std::make_shared<Row>());
        places_[&row] = fmt::format("{}:{}", file.string(), record->line);
        if (record->cells.size() != fields.size()) {
            Fault(&row, fmt::format("{} cells for {} columns", record->cells.size(), fields.size()));
            continue;
        }
        VisitFields(row, [&](std::string_view name, auto& field) {
            // CheckHeader has ensured that the name is found, and the count above that the cell
            // exists.
            const std::string& cell = record->cells[std::ranges::find(header.cells, name) - header.cells.begin()];
            if (!ReadCell(cell, field)) Fault(&row, fmt::format("{} cannot hold \"{}\"", name, cell));
        });
    }
}

void Sheets::Fault(const void* subject, std::string_view message) {
    faults_.push_back(fmt::format("{}: {}", places_.at(subject), message));
}

}  // namespace tables
