#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

struct Shorthand {
    std::string key;
    std::vector<std::string> components;
    std::string field;
};

/// Turns a template as it is written into plain nodes: `use`, `params`, `repeat`, `remove`,
/// `components`, child paths and shorthands are all gone from the result.
Value ExpandTemplate(const Value& source, const std::vector<Shorthand>& shorthands);

/// Components are the capitalised keys of a node.
inline bool IsComponentKey(const std::string& key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }
