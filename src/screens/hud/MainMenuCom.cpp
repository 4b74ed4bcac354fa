/*
 * Fills the side menu with a fixed list of destinations and hides those that the current chapter
 * or the player's progress rules out. A refresh gives the whole list to the adapter; each row then
 * decides for itself whether it is active, and remembers its type so that a click opens the right
 * screen. The refresh runs on Init, on four events, and before RowOf looks a row up.
 */
#include "screens/hud/MainMenuCom.h"

#include <cctype>

#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/village/model/VillageChapterManager.h"
#include "features/workshop/model/WorkshopManager.h"
#include "features/workshop/panels/WorkItemPanel.h"
#include "framework/utils/AppUtils.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "progression/model/GuideManager.h"
#include "screens/map/MapPanel.h"
#include "screens/statistics/StatisticsPanel.h"
#include "services/system/panels/SettingPanel.h"

QUELLAN_COMPONENT(MainMenuNodeCom);
QUELLAN_COMPONENT(MainMenuCom);

namespace {

using enum MainMenuType;

// The reverse of the enum's order. A row that is not on offer stays in this list and is merely
// inactive.
constexpr std::array kRowsFromTop{BackMain, Village, WSItem, Map, Sta, Setting};

bool IsOffered(MainMenuType type, const ChapterModel& chapter) {
    // In a village the way back is the sole row. Everywhere else BackMain falls to the default
    // below and stays hidden.
    if (chapter.GetChapterType() == eChapterType::Village) return type == BackMain;
    const bool pastTutorial = GuideManager::isPass(GuideId::FirstManager);
    const bool mayTravel = pastTutorial && chapter.GetThemeType() == ThemeType::Normal;
    switch (type) {
        case Setting: return true;
        case Sta: return pastTutorial;
        case Map: return mayTravel;
        case WSItem: return WorkshopManager::Inst().IsUnlocked();
        case Village:
            return mayTravel && ConstructionManager::Inst().IsUnlocked() &&
                   ConstructionManager::Inst().GetCompOrderNum() > 0;
        default: return false;
    }
}

// The sprite key is the enum's name in lower case, so WSItem gives wsitem.
std::string IconKey(MainMenuType type) {
    std::string key(EnumName(type));
    for (char& letter : key) letter = static_cast<char>(std::tolower(letter));
    return key;
}

void TravelToVillage() {
    // Until its lesson is passed, a trip first moves the guide on and only then loads the chapter.
    if (!GuideManager::isPass(GuideId::TravelToVillage)) GuideManager::Ins().NextGuideModel(true);
    VillageChapterManager::Inst().LoadLastVillageChapter();
}

}  // namespace

void MainMenuNode::UpdateView(int, const MainMenuType& type) {
    mmType_ = type;
    m_panel->RedPoint->Regist(std::string(EnumName(type)));
    const auto chapter = DataStatic::player->GetCurrentNormalChapter();
    m_panel->Icon->SetSprite(AppUtils::GetThemeSprite(ThemeImgType::MainMenu, IconKey(type), chapter->GetThemeType()));
    // RowOf finds the row by this name, so both must take it from EnumName.
    gameObject->SetName(std::string(EnumName(type)));
    gameObject->SetActive(IsOffered(type, *chapter));
}

void MainMenuNode::OnClickItem() {
    switch (mmType_) {
        case Setting: Mgr::uiMgr->Add<SettingPanel>(); break;
        case Sta: Mgr::uiMgr->Add<StatisticsPanel>(); break;
        case Map: MapPanel::OpenMap(DataStatic::player->GetChapterLevel()); break;
        case WSItem: Mgr::uiMgr->Add<WorkItemPanel>(); break;
        case Village: TravelToVillage(); break;
        case BackMain: VillageChapterManager::Inst().ExitVillageChapter(); break;
    }
}

void MainMenuCom::Init() {
    for (const Events event :
         {Events::UpdateThemeColor, Events::InspectGuide, Events::RefreshConstruction, Events::RefreshWorkShop}) {
        Listen(event, Bind(this, &MainMenuCom::UpdateView));
    }
    UpdateView();
}

Ref<SceneObject> MainMenuCom::RowOf(MainMenuType type) {
    // Rows get their names and their active state in MainMenuNode::UpdateView, so the refresh has
    // to come before the search.
    UpdateView();
    return Find(EnumName(type));
}

void MainMenuCom::UpdateView() { Adapter->SetData<MainMenuNode>({kRowsFromTop.begin(), kRowsFromTop.end()}); }
