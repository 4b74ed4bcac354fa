/*
 * Keeps free-form settings as a list of text pairs in the save, reached by key through the methods
 * of RecordInfo.
 */
#pragma once

#include <optional>

#include "framework/save/BaseSaveInfo.h"

struct RecordData {
    std::string m_key;
    std::string m_value;

    QUELLAN_FIELDS(m_key, m_value);
};

/// The save record of free key and value pairs.
struct RecordInfo : BaseSaveInfo {
    static constexpr const char* kEntry = "RecordInfo";

    std::vector<RecordData> datas;

    QUELLAN_FIELDS(datas);

    void InitDefault() override {}

    // A key stored with an empty value still counts as present.
    bool HasKey(std::string_view key) const { return GetKey(key).has_value(); }
    std::optional<std::string> GetKey(std::string_view key) const;
    void SetKey(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
};
