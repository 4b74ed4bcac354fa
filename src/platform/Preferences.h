#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Service.h"
#include "platform/StartOutcome.h"

namespace platform {

/// The saves cannot be reached just now, though they may be whole: the disk fails, or a file may not be opened. Never
/// a reason to set a save aside.
class StoreUnavailable : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Stored preferences: text values under text keys, kept from one run to the next.
///
/// Changes are seen at once and reach the disk with the next `Flush`.
class Preferences : public Service {
public:
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    /// The entry as the last flush stored it, or as the store opened with it, whatever has been changed since.
    virtual std::optional<std::string> GetStored(const std::string& key) const = 0;
    virtual bool Has(const std::string& key) const = 0;
    virtual void Set(const std::string& key, std::string value) = 0;
    virtual void Delete(const std::string& key) = 0;
    /// Also forgets the last good copy.
    virtual void DeleteAll() = 0;

    /// Stores all changes or none. A failure is logged, and the next flush tries them again.
    virtual bool Flush() = 0;

    /// Makes what the store holds now the newest good copy. Older ones are kept as well, so that one damage which
    /// passes for good cannot take every copy.
    virtual void KeepGoodCopy() = 0;
    /// The newest good copy holds a game that cannot be used (a part of it is damaged or missing, or a start failed on
    /// it): the next `KeepGoodCopy` replaces it without keeping it in an older one's place.
    virtual void DistrustNewestCopy() = 0;
    /// An entry as a good copy holds it.
    struct CopiedEntry {
        std::string value;
        SaveCopy copy = SaveCopy::Newest;
    };
    /// The entry in each good copy that holds it, the newest first. Throws `StoreUnavailable` when the disk fails to
    /// read a copy.
    virtual std::vector<CopiedEntry> GetFromGoodCopies(const std::string& key) const = 0;

    /// What the store could not give back when it opened: saves that it had made and lacked (`LatestSaves`), or held
    /// nothing and went on from a good copy (`Restored`) or from nothing (`Afresh`).
    virtual StartOutcome OutcomeAtOpen() const = 0;

    std::optional<std::string> GetFromGoodCopy(const std::string& key) const {
        auto copies = GetFromGoodCopies(key);
        return copies.empty() ? std::nullopt : std::optional(std::move(copies.front().value));
    }
};

}  // namespace platform
