#pragma once

#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include "data/DataSources.h"

namespace tables {

/// The tables as read from their CSV files, with where each row came from and what is wrong with it.
class Sheets {
public:
    /// Reads `<Name>.csv` for each table `m_<Name>Data`.
    explicit Sheets(const std::filesystem::path& folder);

    const DataSources& Data() const { return data_; }
    /// Each as "file:line: message".
    const std::vector<std::string>& Faults() const { return faults_; }

    /// `subject` is one of the rows, or one of the tables.
    void Fault(const void* subject, std::string_view message);

private:
    template <class Row>
    void Read(const std::filesystem::path& file, Table<Row>& table);

    DataSources data_;
    std::map<const void*, std::string> places_;
    std::vector<std::string> faults_;
};

/// The whole text as a finite number, or nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace tables
