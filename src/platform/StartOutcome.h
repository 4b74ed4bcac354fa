#pragma once

#include <tuple>
#include <utility>

#include "engine/core/Enum.h"

namespace platform {

/// What a start could not give back of the saved game, the least first: each value costs the player more than the one
/// before it.
QUELLAN_ENUM(StartLoss,
             None,         ///< Everything stands as it was saved.
             LatestSaves,  ///< The latest saves were missing; the game goes on from an earlier one that was left.
             Restored,     ///< Something damaged was put back as it stood in a good copy, which `copy` names.
             PartAfresh,   ///< A damaged part had no good copy: it keeps what could be read, and starts afresh.
             Afresh);      ///< The save was lost, or failed with every copy: the game starts afresh.

/// The good copies of the save, the newest first.
QUELLAN_ENUM(SaveCopy, None, Newest, DayOld);

/// What a start did to the saved game: reported by the store, added to by each part that the start mends, and told
/// to the player once the game stands.
struct StartOutcome {
    StartLoss loss = StartLoss::None;
    /// Where what was put back came from, the oldest when several parts were: none unless `loss` is `Restored`.
    SaveCopy copy = SaveCopy::None;
    /// The player asked for their game from the cloud, and it could not be taken: they play on with what `loss` left.
    bool isCloudCopyUnused = false;

    /// Keeps the loss of the two that costs the player more, and either's word on the cloud's copy.
    void Add(StartOutcome other) {
        if (std::pair(other.loss, other.copy) > std::pair(loss, copy))
            std::tie(loss, copy) = std::tie(other.loss, other.copy);
        isCloudCopyUnused = isCloudCopyUnused || other.isCloudCopyUnused;
    }

    bool operator==(const StartOutcome&) const = default;
};

}  // namespace platform
