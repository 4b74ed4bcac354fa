/*
 * Opens the map of normal chapters, keeps its rows current and steers a new player to the second
 * chapter. OpenMap fills the list before it starts Arrive, since that routine scrolls to a row and
 * may fetch it. After that, unlocks and currency changes rebuild the list through UpdateChapter.
 */
#include "screens/map/MapPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "screens/RedPointManager.h"
#include "screens/map/ChapterItem.h"

QUELLAN_COMPONENT(MapPanelCom);

namespace {

constexpr int kChaptersAhead = 2;
// Rows count from 0, so the second chapter is row 1.
constexpr int kSecondChapterRow = 1;
constexpr float kScrollDelay = 0.05f;
constexpr float kLessonDelay = 0.2f;

}  // namespace

void MapPanel::OpenMap(int index) {
    if (DataStatic::player->GetIsAtActivityChapter()) return;
    const auto panel = Mgr::uiMgr->Add<MapPanel>();
    panel->UpdateChapter();
    RedPointManager::InspectMap();
    panel->StartRoutine(panel->Arrive(index));
}

void MapPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    Listen(Events::OnClickUnlockBtn, Bind(this, &MapPanel::UpdateChapter));
    Listen(Events::OnCurrencyChange, Bind(this, &MapPanel::UpdateChapter));
}

void MapPanel::UpdateChapter() {
    const int furthest = DataStatic::player->GetChapterLevel() + kChaptersAhead;
    ModelList<ChapterModel> chapters = DataStatic::player->GetAllChapter();
    // The filter works on a local list. With the player at level 3, furthest is 5, so orders up to
    // 5 stay and later ones go, as do chapters of other types.
    std::erase_if(chapters, [furthest](const auto& chapter) {
        return chapter->GetChapterType() != eChapterType::Normal || chapter->GetChapterOrder() > furthest;
    });
    m_panel->MapContent->SetData<ChapterItem>(std::move(chapters));
}

Routine MapPanel::Arrive(int index) {
    // The lesson is due between two marks: ChapterAffordable passed and SecondChapter not yet. It
    // then overrides the row that the caller asked for.
    const bool teaching =
        GuideManager::isPass(GuideId::ChapterAffordable) && !GuideManager::isPass(GuideId::SecondChapter);
    co_await RealSeconds(kScrollDelay);
    m_panel->MapContent->MoveIndex(teaching ? kSecondChapterRow : index, !teaching);
    if (!teaching) co_return;

    // Waits just the rest, 0.2 - 0.05 = 0.15 seconds, so the lesson begins 0.2 seconds after the
    // routine started.
    co_await RealSeconds(kLessonDelay - kScrollDelay);
    // A lesson that demands a purchase out of the player's reach could never be left.
    const Ref<Button> build = m_panel->MapContent->GetItem<ChapterItem>(kSecondChapterRow)->m_panel->BuildBtn;
    if (build->IsInteractable()) {
        GuideManager::Ins().StartGuide(GuideId::SecondChapter, build->OwnerRef());
    } else {
        GuideManager::Ins().FinishGuide(false);
    }
}
