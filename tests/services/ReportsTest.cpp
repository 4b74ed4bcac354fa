// What reaches the analytics, attribution and crash services.

#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "framework/events/EvtDispatcher.h"
#include "framework/services/AppStatic.h"
#include "framework/services/Mgr.h"
#include "framework/services/Singleton.h"
#include "platform/desktop/PhoneOnlyServices.h"
#include "player/PlayerRecordModel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/ExceptionReporter.h"
#include "services/analytics/RevenueStatic.h"
#include "support/game/NewGame.h"

namespace {

using Json = nlohmann::json;
using testing::SizeIs;

class Reports : public NewGame {
protected:
    // The revenue state is static and outlives a test, so it is disposed of and started afresh.
    Reports() {
        RevenueStatic::OnDispose();
        RevenueStatic::Init();
    }

    /// The lines of one report file that hold the text.
    static std::vector<Json> Lines(const std::string& file, const std::string& text) {
        // A file that was never written counts as empty, so a test can expect no lines without a
        // special case. Lines are filtered as raw text, and only those that match are parsed.
        std::istringstream stream(ReadFile(Paths::Data() / "reports" / (file + ".jsonl")).value_or(""));
        std::vector<Json> found;
        for (std::string line; std::getline(stream, line);) {
            if (line.find(text) != std::string::npos) found.push_back(Json::parse(line));
        }
        return found;
    }

    static void Impression(double revenue) {
        EvtDispatcher::Trigger(Events::OnGameRevenue,
                               {eRevenueType::AD, platform::AdInfo{.revenue = revenue}, "Rewarded"});
    }
};

// The first service gets underscores for spaces and hyphens, the second lower case with the spaces
// kept. Attribution is found by its token, and an event without a value reaches it with "Day_0".
// Using at(0) makes a missing line fail with an exception.
TEST_F(Reports, EachBackEndGetsAnEventInItsOwnSpelling) {
    Mgr::analyMgr->Event("Odd Name-1", "Some Value");
    Mgr::analyMgr->Event("Watch5ADToday");
    EXPECT_EQ(Lines("analytics", "Odd_Name_1").at(0)["parameters"], Json({{"Odd_Name_1", "Some_Value"}}));
    EXPECT_EQ(Lines("analytics-second", "odd name-1").at(0)["value"], "some value");
    EXPECT_EQ(Lines("attribution", "r8yv2k").at(0)["parameters"], Json({{"Watch5ADToday", "Day_0"}}));
}

TEST_F(Reports, AdvertRevenueAddsUpToItsThresholdAndReachesAttributionOnlyWithAToken) {
    DataStatic::playerRecord->UpdateAdjustToken(R"({"ad_impression": "tok123"})");
    AppStatic::ADJUST_REVENUE_PER = 0.5;
    // Two paid impressions make 0.008, which is not yet reported; the next makes 0.012, which goes
    // out whole and sets the sum back to zero.
    for (const double revenue : {0.004, 0.0, 0.004}) Impression(revenue);
    EXPECT_THAT(Lines("analytics", "Total_Ads_Revenue_001"), SizeIs(0));
    Impression(0.004);

    EXPECT_NEAR(Lines("analytics", "Total_Ads_Revenue_001").at(0)["parameters"]["value"].get<double>(), 0.012, 1e-9);
    EXPECT_EQ(DataStatic::playerRecord->GetAggregatedAdValue(), 0);
    // Four impressions were triggered, but the one without revenue is not passed on. Attribution
    // gets half of each, 0.004 × 0.5 = 0.002; halving is exact in binary, so plain equality holds.
    EXPECT_THAT(Lines("analytics", "qz_ad_impression"), SizeIs(3));
    EXPECT_THAT(Lines("attribution", "\"revenue\""), SizeIs(3));
    EXPECT_EQ(Lines("attribution", "tok123").at(0)["revenue"], 0.002);
}

// The referrer of 90 characters fits into the first piece, and the second is still sent, empty.
// Two triggers stand for two launches, of which the later sends nothing.
TEST_F(Reports, TheInstallReferrerIsSentOnceInPieces) {
    dynamic_cast<platform::NoStoreListing&>(platform::Get<platform::StoreListing>()).referrer = std::string(90, 'r');
    for (int launch = 0; launch < 2; ++launch) {
        EvtDispatcher::Trigger(Events::OnGameRevenue, {eRevenueType::Normal, eReporterType::InstallReferrer});
        RunFrames();
    }
    const auto sent = Lines("analytics", "qz_install_referrer");
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0]["parameters"], Json({{"data_0", std::string(90, 'r')}, {"data_1", ""}}));
}

// Each of the three messages contains "trouble", so a single line proves that the one before the
// switch and the milder one were left out. Three seconds at an interval of one give a report time
// to come back as a warning of its own.
TEST_F(Reports, ForwardedWarningsDoNotFeedOnTheirOwnEcho) {
    CreateKept<ExceptionReporter>("Reporter");
    Log::Warning("trouble while switched off");
    DataStatic::ReportCrashlytics = true;
    DataStatic::ReportLogType = static_cast<int>(LogKind::Warning);
    DataStatic::ReportTimeInterval = 1;
    Log::Warning("trouble");
    Log::Info("trouble of another kind");
    RunSeconds(3);
    EXPECT_THAT(Lines("crashes", "trouble"), SizeIs(1));
}

}  // namespace
