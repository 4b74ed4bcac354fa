// The services start in a fixed order, but their answers come when they come.

#include <gmock/gmock.h>

#include "app/App.h"
#include "data/DicStatic.h"
#include "engine/core/Paths.h"
#include "engine/scene/Scene.h"
#include "framework/services/Mgr.h"
#include "platform/desktop/FileRemoteConfig.h"
#include "platform/desktop/LocalReports.h"
#include "player/DataStatic.h"
#include "services/ads/GameADManager.h"
#include "services/config/RemoteConfigManager.h"
#include "shop/model/ShopModel.h"
#include "support/Frames.h"
#include "support/LogSpy.h"
#include "support/game/EventSpy.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(StartUp, RemoteValuesThatComeBeforeTheSavesAreAppliedOnceTheyAreLoaded) {
    // The spies are created before the services, so that they hear everything from the start on.
    LogSpy log;
    EventSpy storeStarted(Events::InitIap);
    WriteFile(Paths::Data() / "remote-config.json", R"({"FREE_BOX": 9})");
    App::ProvideServices(platform::Audience::Nobody);
    Mgr::Inst().Init(nullptr);
    RunSeconds(2);
    // The fetch has finished although neither tables nor saves are loaded, so the values have to
    // wait. Once the saves exist, FREE_BOX arrives, and the store must have been started exactly
    // once.
    ASSERT_TRUE(Mgr::remoteMgr->IsFetched());
    EXPECT_TRUE(Mgr::remoteMgr->GetBoolValue(RemoteKey::HELICOPTER_OPEN));

    DicStatic::Init();
    DataStatic::Init();
    RunSeconds(1);
    EXPECT_EQ(DataStatic::shop->GetFreeBox(), 9);
    EXPECT_EQ(storeStarted.heard.size(), 1);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(StartUp, WithoutAnalyticsOrAFetchTheDefaultsStillArrive) {
    LogSpy log;
    App::ProvideServices(platform::Audience::Nobody);
    // Both failures are set before Init, which starts the services.
    dynamic_cast<platform::LocalAnalytics&>(platform::Get<platform::Analytics>()).dependencyProblem = "outdated";
    dynamic_cast<platform::FileRemoteConfig&>(platform::Get<platform::RemoteConfig>()).failFetch = true;
    Mgr::Inst().Init(nullptr);
    RunSeconds(2);
    // A failed fetch still counts as finished, so whatever waits for it goes on with the defaults.
    // HELICOPTER_OPEN is false here but true after the successful fetch in the test above. The one
    // error allowed is the analytics problem.
    EXPECT_TRUE(Mgr::remoteMgr->IsFetched());
    EXPECT_EQ(Mgr::remoteMgr->GetDoubleValue(RemoteKey::ADJUST_REVENUE_PER), 0.85);
    EXPECT_FALSE(Mgr::remoteMgr->GetBoolValue(RemoteKey::HELICOPTER_OPEN));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("outdated")));
}

TEST(StartUp, AnAdvertAskedForBeforeTheSdkIsReadyIsRefusedAndTheClockRunsOn) {
    LogSpy log;
    App::ProvideServices(platform::Audience::Nobody);
    Mgr::Inst().Init(nullptr);
    while (!Mgr::remoteMgr->GetBoolValue(RemoteKey::CHECK_NETWORK)) RunFrames();

    // An empty optional differs from false, so the later check also proves that the callback ran.
    // A refusal must leave nothing behind: time runs at its normal scale and no advert counts as
    // showing.
    std::optional<bool> earned;
    Mgr::adMgr->ShowRewardAD("RV_G_Early", Unowned([&](bool outcome) { earned = outcome; }));
    EXPECT_THAT(log.errors, Contains("SDK not ready!-ShowRewardVideoAD()"));
    EXPECT_EQ(earned, false);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FALSE(Mgr::adMgr->GetIsShowRewardAD());
}

TEST(StartUp, UnreadableTablesStopTheBootAndThePlayerIsTold) {
    LogSpy log;
    // Written before the start, because the boot reads the tables.
    WriteFile(Paths::Data() / "Protos/DataSources.bytes", "\xff\xff\xff");
    App::Start(platform::Audience::Nobody);
    // The boot gives up after five seconds: at four no failure is shown yet, at six it is.
    RunSeconds(4);
    EXPECT_FALSE(Scene::FindByName("Failure"));
    RunSeconds(2);
    EXPECT_TRUE(Scene::FindByName("Failure"));
    EXPECT_THAT(log.errors, Contains("CFramework.StaticProtoDataManager Init cost too much time!(5s)"));
}

}  // namespace
