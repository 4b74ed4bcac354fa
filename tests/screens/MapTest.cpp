/*
 * Opens the map twice after a chapter is unlocked, with the cloud panel up and then hidden, and
 * checks the chapter's chest button each time.
 */
#include "player/PlayerRecordModel.h"
#include "progression/model/GuideId.h"
#include "screens/map/ChapterItem.h"
#include "screens/map/MapPanel.h"
#include "services/system/panels/CloudPanel.h"
#include "shop/panels/ChestOpenPanel.h"
#include "support/game/NewGame.h"

namespace {

struct Map : NewGame {
    // Waits half a second after opening, then picks the row by the player's chapter level. It
    // needs a fresh map, so the caller closes the old one first.
    static Ref<Button> ChestButtonOfCurrentChapter() {
        MapPanel::OpenMap(Player().GetChapterLevel());
        RunSeconds(0.5f);
        const auto map = Mgr::uiMgr->Get<MapPanel>();
        return map->m_panel->MapContent->GetItem<ChapterItem>(Player().GetChapterLevel())->m_panel->GetReward;
    }
};

TEST_F(Map, TheChestOfANewChapterIsOfferedOnlyOnceTheJourneyThereIsOver) {
    DataStatic::playerRecord->SetGuidePass(GuideId::Everything);
    const auto next = Player().GetChapterModelByIndex(1);
    // Without a chest the button would stay hidden for another reason, and the first half would
    // prove nothing.
    ASSERT_NE(next->GetChestId(), -1);
    next->UnlockChapter(Chapter().GetChapterInfo());
    ASSERT_TRUE(Player().IsCurrentChapter(1));

    const auto clouds = Mgr::uiMgr->Add<CloudPanel>();
    Ref<Button> chest = ChestButtonOfCurrentChapter();
    EXPECT_FALSE(chest->Owner().IsActive());
    // The handler runs even on a hidden button, so it must itself refuse.
    chest->onClick();
    EXPECT_FALSE(Mgr::uiMgr->Get<ChestOpenPanel>());
    EXPECT_FALSE(next->CanGetReward());

    clouds->Hide();
    Mgr::uiMgr->Close<MapPanel>();
    RunSeconds(1);
    chest = ChestButtonOfCurrentChapter();
    EXPECT_TRUE(chest->Owner().IsActive());
    chest->onClick();
    EXPECT_TRUE(Mgr::uiMgr->Get<ChestOpenPanel>());
    EXPECT_TRUE(next->CanGetReward());
}

}  // namespace
