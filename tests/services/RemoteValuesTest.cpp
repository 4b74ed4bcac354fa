/*
 * Feeds the game remote configuration files, sound and damaged, and checks that none throws. A
 * damaged file must either be reported as an error or leave a game that can start again.
 */
#include "engine/core/Paths.h"
#include "framework/services/Mgr.h"
#include "platform/RemoteConfig.h"
#include "services/config/RemoteValues.h"
#include "shop/model/ShopModel.h"
#include "support/Mutations.h"
#include "support/game/NewGame.h"

namespace {

struct RemoteValues : NewGame {
    // Goes through fetching and activating in the order the service needs, then applies the values
    // directly, without waiting for the manager to do so.
    static void Receive(const std::string& file) {
        WriteFile(Paths::Data() / "remote-config.json", file);
        auto& config = platform::Get<platform::RemoteConfig>();
        config.Fetch([] {});
        config.Activate([] {});
        ApplyRemoteValues(*Mgr::remoteMgr);
        RunFrames();
    }
};

TEST_F(RemoteValues, AMutatedFileIsAppliedOrReportedAndTheGameStartsAgain) {
    const std::string sound =
        R"({"FREE_BOX":9,"FREE_GEM_CD":30,"SLOTADNUM":3,"ADJUST_REVENUE_PER":0.5,)"
        R"("REPORTCRASHLYTICS":false,"app_AdjustEvents":{"ad_impression":"token"},)"
        R"("taichi_v5":{"thresholds":[{"event_name":"big","threshold":0.2}]},)"
        R"("SHOP_IAP_PRODUCTIDS":{"products":[{"shopId":"VIPClub","productId":"vip","type":1}]}})";
    constexpr int kMutations = 150;
    int reported = 0;
    ForEachMutation(sound, kMutations, [&](const std::string& file) {
        EXPECT_NO_THROW(Receive(file)) << file;
        // Taking the errors also clears them, so each file is judged by its own.
        if (!TakeErrors().empty()) {
            ++reported;
        } else {
            // The product ids that were taken are kept in the save.
            EXPECT_NO_THROW(Restart()) << file;
        }
    });
    // Both outcomes must occur, or the mutations would be testing just one of the two branches.
    EXPECT_GT(reported, 0);
    EXPECT_LT(reported, kMutations);

    // After all the damaged files a sound one still takes effect.
    Receive(sound);
    EXPECT_EQ(DataStatic::shop->GetFreeBox(), 9);
}

}  // namespace
