/*
 * Keeps two process-wide tables of component operations, one keyed by class name and one by type,
 * which Add fills together and Find reads.
 */
#include "engine/scene/ComponentRegistry.h"

#include <typeindex>

namespace {

template <class Key>
std::unordered_map<Key, ComponentType>& Index() {
    // Built on first use, because components register from static initialisers, whose order across
    // source files is unspecified.
    static std::unordered_map<Key, ComponentType> index;
    return index;
}

template <class Key>
const ComponentType* Lookup(const Key& key) {
    const auto found = Index<Key>().find(key);
    return found == Index<Key>().end() ? nullptr : &found->second;
}

}  // namespace

bool ComponentRegistry::Add(const char* name, const std::type_info& type, ComponentType operations) {
    Index<std::string>().emplace(name, operations);
    Index<std::type_index>().emplace(type, operations);
    return true;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) { return Lookup(name); }
const ComponentType* ComponentRegistry::Find(const std::type_info& type) { return Lookup(std::type_index(type)); }
