/*
 * Looks up, stores and removes values by a linear search for the key, where the first match
 * counts. SetKey replaces a value in place, so it never adds a key twice.
 */
#include "save/RecordInfo.h"

#include <algorithm>

std::optional<std::string> RecordInfo::GetKey(std::string_view key) const {
    const auto entry = std::ranges::find(datas, key, &RecordData::m_key);
    return entry == datas.end() ? std::nullopt : std::optional(entry->m_value);
}

void RecordInfo::SetKey(std::string_view key, std::string value) {
    if (const auto entry = std::ranges::find(datas, key, &RecordData::m_key); entry != datas.end())
        entry->m_value = std::move(value);
    else
        datas.push_back({std::string(key), std::move(value)});
}

void RecordInfo::DeleteKey(std::string_view key) {
    // An absent key is no error: nothing changes.
    if (const auto entry = std::ranges::find(datas, key, &RecordData::m_key); entry != datas.end()) datas.erase(entry);
}
