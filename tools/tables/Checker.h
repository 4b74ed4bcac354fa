#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>

#include "Csv.h"
#include "Sheets.h"

namespace tables {

/// The first row whose `field` is `value`, or null.
template <class Row, class Field>
const Row* Find(const Table<Row>& table, Field Row::*field, const std::type_identity_t<Field>& value) {
    const auto row = std::ranges::find(table, value, field);
    return row == table.end() ? nullptr : row->get();
}

template <class Range>
bool Rises(const Range& values) {
    return std::ranges::adjacent_find(values, std::greater_equal()) == values.end();
}

template <class T>
bool OneOf(T value, std::initializer_list<T> allowed) {
    return std::ranges::count(allowed, value) > 0;
}

/// The vocabulary in which the rules are written.
///
/// A fault is laid at the row that `Each` is visiting or, outside it, at the table last named.
class Checker {
public:
    struct Prop {
        const ItemData& item;
        int amount;
    };

    explicit Checker(Sheets& sheets) : data(sheets.Data()), sheets_(sheets) {}

    const DataSources& data;

    /// Gives back `holds`.
    bool Require(bool holds, std::string_view rule);

    template <class Row, class Rule>
    void Each(const Table<Row>& table, Rule rule) {
        for (const auto& row : table) {
            subject_ = row.get();
            rule(*row);
        }
        subject_ = &table;
    }

    /// No two rows share `key`, and each of `needed` has a row.
    template <class Row, class Key>
    void Keys(const Table<Row>& table, Key Row::*key, std::initializer_list<std::type_identity_t<Key>> needed = {}) {
        std::set<Key> seen;
        Each(table, [&](const Row& row) {
            Require(seen.insert(row.*key).second, fmt::format("{} is already taken", row.*key));
        });
        for (const Key& value : needed)
            Require(seen.contains(value), fmt::format("the game needs a row for {}", value));
    }

    /// The game finds these rows by position.
    template <class Row>
    void Numbered(const Table<Row>& table, int Row::*key, int first) {
        int expected = first;
        Each(table, [&](const Row& row) {
            Require(row.*key == expected, fmt::format("the row in this place must be number {}", expected));
            ++expected;
        });
    }

    template <class Row>
    const Row* Refers(std::string_view column, const Table<Row>& table, int Row::*key, int id) {
        const Row* row = Find(table, key, id);
        Require(row != nullptr, fmt::format("{} refers to {}, which has no row", column, id));
        return row;
    }

    void Between(std::string_view column, int value, int least, int most);
    /// A whole number of any size, 0 or more. Gives its rough value.
    double Amount(std::string_view column, const std::string& text);
    /// Whole numbers of 32 bits.
    std::vector<int> Numbers(std::string_view column, const std::string& text, char separator);
    /// Prop texts of items that exist.
    std::vector<Prop> Props(std::string_view column, const std::string& text, char separator);
    /// Groups of them, split by ";".
    std::vector<std::vector<Prop>> PropGroups(std::string_view column, const std::string& text);
    /// Pairs of a currency code and an amount.
    void Cost(std::string_view column, const std::string& text, char joiner, std::initializer_list<int> codes);
    /// "skill_level" entries of skills that exist; "-1" is no entry.
    std::vector<const SkillData*> Skills(std::string_view column, const std::vector<std::string>& entries);

private:
    std::optional<std::pair<int, int>> Pair(std::string_view column, const std::string& text);

    Sheets& sheets_;
    const void* subject_ = nullptr;
};

}  // namespace tables
