#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

inline namespace CFramework {

/// Models alias the records inside a list, so the list never holds them by value.
template <class Record>
using Records = std::vector<std::shared_ptr<Record>>;

/// The base of everything that is saved.
///
/// A record's member initialisers are what a stored text falls back on when it lacks the member;
/// `InitDefault` gives the values of a new game. The two differ on purpose.
///
/// A record stored as an entry of its own also names that entry in `kEntry`.
struct BaseSaveInfo {
    virtual ~BaseSaveInfo() = default;

    virtual void InitDefault();

    /// Throws when a record that was read from outside holds something the game cannot run on.
    virtual void Validate() const {}

    /// Throws when a record read whole lacks rows that the game always writes. A record that is only merged over the
    /// new-game values is spared, so that it keeps what it holds.
    virtual void ValidateRows() const {}

    /// Whether the constructor gives this text a value, which an entry that lacks it takes when it is one of the
    /// record's `kAddedLater`. Any other text that an entry lacks takes the new-game one.
    virtual bool ConstructsText(std::string_view /*field*/) const { return false; }
};

/// A record with its new-game values.
template <class Record>
std::shared_ptr<Record> NewRecord() {
    auto record = std::make_shared<Record>();
    record->InitDefault();
    return record;
}

}  // namespace CFramework
