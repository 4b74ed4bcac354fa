#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "factory/model/ChapterModel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "support/Frames.h"
#include "support/LogSpy.h"

/// A new player over the real tables and services, in the test's own data folder, with no scene and no panel open.
/// The test fails if the game logs an error that it does not take.
///
/// The rows in DicStatic are shared with the models, so a test can write the numbers that it needs into them.
class NewGame : public testing::Test {
protected:
    NewGame();
    ~NewGame() override;

    static PlayerModel& Player() { return *DataStatic::player; }
    /// The current one.
    static ChapterModel& Chapter() { return *Player().GetCurrentNormalChapter(); }

    /// Forgets what was not saved, and builds the player and the features anew from storage.
    static void Restart();
    /// Moves the calendar, without running a frame.
    static void Away(double seconds);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(log_.errors, {}); }

private:
    LogSpy log_;
};
