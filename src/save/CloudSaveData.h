#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Fields.h"

struct PlayerInfo;
struct PlayerRecordInfo;
struct ShopInfo;
struct TutorialInfo;

/// The body of the cloud copy: the four main records as one plain JSON text.
struct CloudSaveData {
    std::shared_ptr<PlayerInfo> playerInfo;
    std::shared_ptr<TutorialInfo> tutorialInfo;
    std::shared_ptr<PlayerRecordInfo> playerRecordInfo;
    std::shared_ptr<ShopInfo> shopInfo;

    QUELLAN_FIELDS(playerInfo, tutorialInfo, playerRecordInfo, shopInfo);

    /// Where a body waits for its upload.
    static std::filesystem::path StagingFile();

    /// Writes the live records to the staging file. Throws when it cannot.
    static void Save();

    /// Makes the body the live and the stored records; an empty one changes nothing. Throws for a
    /// body that cannot be used, with the old records still in place.
    static void Load(std::string_view body);
};
