/*
 * Brings up the game's services, tables, player and feature managers for each test, and lets a
 * test rebuild everything but the tables from storage.
 */
#include "support/game/NewGame.h"

#include "app/App.h"
#include "data/DicStatic.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/supermarket/model/SupermarketManager.h"
#include "features/workshop/model/WorkshopManager.h"
#include "framework/services/Mgr.h"
#include "player/SaveStatic.h"
#include "progression/model/RotationActivityManager.h"

NewGame::NewGame() {
    App::ProvideServices(platform::Audience::Nobody);
    Mgr::Inst().Init([] {
        // Not part of Restart(), so numbers that a test writes into the rows outlast its restarts.
        DicStatic::Init();
        Restart();
    });
    // Long enough for remote configuration too, which rebuilds the chapter models when it comes.
    RunSeconds(2);
    if (!DataStatic::player) throw std::runtime_error("the game did not start: " + testing::PrintToString(log_.errors));
}

NewGame::~NewGame() { EXPECT_THAT(log_.errors, testing::IsEmpty()); }

void NewGame::Restart() {
    DataStatic::Init();
    SaveStatic::Init();
    SupermarketManager::Inst().Init();
    WorkshopManager::Inst().Init();
    RotationActivityManager::Inst().Init();
    ConstructionManager::Inst().Init();
}

// Counts from the simulated present, so Away(5) followed by Away(10) lands fifteen seconds on.
void NewGame::Away(double seconds) { Clock::SimulateCalendar(Clock::Now().AddSeconds(seconds)); }
