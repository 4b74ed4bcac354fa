/// Lists of shared models, and what every owner of one does with it.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

template <class Model>
using ModelList = std::vector<std::shared_ptr<Model>>;

/// One new model over each record, in order.
template <class Model, class Record>
ModelList<Model> WrapRecords(const std::vector<std::shared_ptr<Record>>& records) {
    ModelList<Model> models;
    models.reserve(records.size());
    for (const auto& record : records) models.push_back(std::make_shared<Model>(record));
    return models;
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
