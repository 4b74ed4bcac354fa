#pragma once

#include <string>

#include "Settings.h"
#include "engine/core/Paths.h"

inline namespace CFramework {

/// Where assets fetched from the asset server would be kept in the player's data folder. No feature fetches any yet.
struct AssetConst {
    static constexpr const char* FILE_NAME = "files.txt";
    static constexpr const char* AB_PATH = "AB";
    static constexpr const char* SERVER_PATH = "/ServerFolder";
    static constexpr const char* PROTO_FILE_PATH = "/Protos/DataSources.bytes";
    static constexpr const char* EXTERNAL_FILE_PATH = "/Emf/emfile.json";
    static constexpr const char* AB_WEB_PATH = QUELLAN_ASSET_SERVER_URL;

    static const std::string& SERVER_FOLDER() {
        static const std::string folder = Paths::Data().string() + SERVER_PATH;
        return folder;
    }
    static const std::string& AB_SAVE_PATH() {
        static const std::string folder = SERVER_FOLDER() + "/" + AB_PATH;
        return folder;
    }
    static const std::string& AB_FILE_PATH() {
        static const std::string file = SERVER_FOLDER() + "/" + FILE_NAME;
        return file;
    }
};

}  // namespace CFramework
