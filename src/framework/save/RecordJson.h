/// The JSON form of records: one member for each field, in order, without blanks.
///
/// The definitions are heavy, so they sit in RecordJsonImpl.h and are instantiated once for each
/// record, with QUELLAN_JSON or QUELLAN_SAVE_ENTRY.
#pragma once

#include <memory>
#include <string>
#include <string_view>

inline namespace CFramework {

template <class Record>
std::string ToJson(const Record& record);

/// Unknown members are skipped; a field that is missing or null keeps its constructor's value.
/// Throws when the text is not JSON of this record.
template <class Record>
std::shared_ptr<Record> FromJson(std::string_view text);

/// The same, over the new-game values: an empty list and a missing member keep those, but for a member that the
/// record lists in `kAddedLater`, which is read as the record was before it came. Nested records are taken whole, not
/// merged.
template <class Record>
std::shared_ptr<Record> FillFromJson(std::string_view text);

/// The same, from a text that must be whole: it holds every member that the game writes, each of its kind, with no
/// null where the game writes a record or a value. Throws, naming the first member that is not, when it is not.
template <class Record>
std::shared_ptr<Record> FillFromWholeJson(std::string_view text);

}  // namespace CFramework
