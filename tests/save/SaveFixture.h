#pragma once

#include <gmock/gmock.h>

#include "data/DicStatic.h"
#include "data/StaticProtoDataManager.h"
#include "engine/core/Paths.h"
#include "framework/services/Mgr.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SqlitePreferences.h"
#include "save/GameSaveManager.h"
#include "save/PlayerInfo.h"
#include "save/PlayerRecordInfo.h"
#include "save/ShopInfo.h"
#include "save/TutorialInfo.h"
#include "support/LogSpy.h"

/// The shipped tables and the save service over a real store, started as the boot starts them.
class SaveFixture : public testing::Test {
protected:
    SaveFixture() {
        platform::Provide<platform::Device>(std::make_unique<platform::DesktopDevice>());
        tables_.Init();
        Mgr::protoMgr = &tables_;
        Restart();
    }

    /// Whatever was not flushed is lost.
    void Restart() {
        platform::Withdraw<platform::Preferences>();
        platform::Provide<platform::Preferences>(std::make_unique<platform::SqlitePreferences>(Paths::Data()));
        DicStatic::Init(DataSources());
        saves = std::make_shared<GameSaveManager>(tables_);
        Mgr::saveMgr = saves.get();
        saves->Init();
        DicStatic::Init(*tables_.GetData());
        saves->KeepGoodCopy();  // as the boot does, once the game is built on the save
    }

    static platform::Preferences& Store() { return platform::Get<platform::Preferences>(); }

    LogSpy log;
    std::shared_ptr<GameSaveManager> saves;

private:
    StaticProtoDataManager tables_;
};
