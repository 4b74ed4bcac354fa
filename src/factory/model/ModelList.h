/// Lists of shared models, and what every owner of one does with it.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

template <class Model>
using ModelList = std::vector<std::shared_ptr<Model>>;

/// Tells of the saved game's record of a `kind` row `id` that the tables lack the first time it is met. The save
/// remembers it, so that no later start tells of it again.
void TellOfRowTheTablesLack(std::string_view kind, int id);
/// The saved game's record of a `kind` row `id` is in play: the tables have its row.
void NoteRowInTheTables(std::string_view kind, int id);

/// One new model over each record, in order.
template <class Model, class Record>
ModelList<Model> WrapRecords(const std::vector<std::shared_ptr<Record>>& records) {
    ModelList<Model> models;
    models.reserve(records.size());
    for (const auto& record : records) models.push_back(std::make_shared<Model>(record));
    return models;
}

/// One new model over each record whose row the tables have, in order. The record of a row that they lack, left by
/// another version or by damage, stays in the save and out of play, and is told of once.
template <class Model, class Record, class Rows>
ModelList<Model> WrapKnown(const std::vector<std::shared_ptr<Record>>& records, int Record::*key, const Rows& rows,
                           std::string_view kind) {
    std::vector<std::shared_ptr<Record>> known;
    for (const auto& record : records) {
        if (!record) continue;
        const int id = (*record).*key;
        if (std::ranges::any_of(rows, [id](const auto& row) { return row->Id == id; })) {
            known.push_back(record);
            NoteRowInTheTables(kind, id);
        } else {
            TellOfRowTheTablesLack(kind, id);
        }
    }
    return WrapRecords<Model>(known);
}

/// The first that passes `test`, or null.
template <class Model, class Test>
std::shared_ptr<Model> FirstWhere(const ModelList<Model>& models, Test test) {
    const auto found = std::ranges::find_if(models, [&](const auto& model) { return std::invoke(test, *model); });
    return found == models.end() ? nullptr : *found;
}

/// The first whose `key` (a field or a getter) equals `value`, or null.
template <class Model, class Key, class Value>
std::shared_ptr<Model> FirstWith(const ModelList<Model>& models, Key key, const Value& value) {
    return FirstWhere(models, [&](const Model& model) { return std::invoke(key, model) == value; });
}

/// All that pass `test`, in order.
template <class Model, class Test>
ModelList<Model> AllWhere(ModelList<Model> models, Test test) {
    std::erase_if(models, [&](const auto& model) { return !std::invoke(test, *model); });
    return models;
}

template <class Model>
int CountUnlocked(const ModelList<Model>& models) {
    return static_cast<int>(std::ranges::count_if(models, &Model::IsUnlocked));
}
