/*
 * Shows chest contents as a list within a list: InitDate hands the chest types to the outer list,
 * each row there looks up its picture and name and asks ChestOdds for its cells, and each cell
 * draws one possible reward with its chance. Two arrows jump to the ends of the outer list, and
 * the scroll position decides which of them is shown.
 */
#include "shop/panels/ChestProbabilityPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ManagerModel.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "shop/panels/ShopWidgets.h"

QUELLAN_COMPONENT(ChestProbabilityPanelCom);
QUELLAN_COMPONENT(ChestProbabilityNodeCom);
QUELLAN_COMPONENT(ChestProbabilityInfoCom);

namespace {

// Normalized scroll height, with 0 at the bottom; at this height or below the up arrow replaces
// the down arrow.
constexpr float kNearTheBottom = 0.1f;

struct ChestLook {
    const char* picture;
    // A key for Localize, not text to show.
    const char* nameKey;
};

/// By ChestType.
constexpr std::array<ChestLook, 7> kChestLooks{{
    {"Shop/chest_border_free", "ShopPanel_FreeChest"},
    {"Shop/chest_border_free", "ShopPanel_FreeChest"},
    {"Shop/chest_border_rare", "ShopPanel_RareChest"},
    {"Shop/chest_border_epic", "ShopPanel_EpicChest"},
    {"Shop/chest_border_legendary", "ShopPanel_ConstructionChest"},
    {"Shop/chest_border_houseowner", "ShopPanel_HouseOwnerChest"},
    {"Shop/chest_border_blueprint", "ShopPanel_BlueprintChest"},
}};

}  // namespace

void ChestProbabilityPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    m_panel->ArrowDownBtn->onClick.Set(Closure(this, [this] { m_panel->Chest->SetNormalizedPosition({0, 0}); }));
    m_panel->ArrowUpBtn->onClick.Set(Closure(this, [this] { m_panel->Chest->ScrollToTop(); }));
    m_panel->Chest->onValueChanged.Set(Bind(this, &ChestProbabilityPanel::OnScroll));
}

void ChestProbabilityPanel::InitDate(std::vector<ChestType> chestTypes) {
    m_panel->Content->SetData<ChestProbabilityNode>(std::move(chestTypes));
}

// Exactly one arrow shows for a position: 0.5 gives the down arrow, 0.05 the up arrow.
void ChestProbabilityPanel::OnScroll(Vec2 position) {
    SetShown(m_panel->ArrowDownBtn, position.y > kNearTheBottom);
    SetShown(m_panel->ArrowUpBtn, position.y <= kNearTheBottom);
}

void ChestProbabilityNode::UpdateView(int, const ChestType& chestType) {
    // The type's number is the index, so the table must keep the order of the enum; a number of 7
    // or more makes at() throw.
    const ChestLook& look = kChestLooks.at(static_cast<size_t>(chestType));
    m_panel->Icon->SetSprite(look.picture);
    m_panel->Name->SetText(Localize(look.nameKey));
    m_panel->Content->SetData<ChestProbabilityInfo>(ChestOdds::Of(chestType));
}

void ChestProbabilityInfo::UpdateView(int, const ProbabilityModel& cell) {
    using enum eProbability;
    // All three pictures are switched on every update, so none is left over from a reward of
    // another kind.
    SetShown(m_panel->CurrencyIcon, cell.Type == money || cell.Type == star);
    SetShown(m_panel->ManagerIcon, cell.Type == manager);
    SetShown(m_panel->PieceMask, cell.Type == blue);
    m_panel->Probability->SetText(ChestOdds::ShareText(cell.oneIn));
    if (cell.Type == manager) {
        const auto card = DataStatic::player->GetManagerById(cell.Id);
        m_panel->ManagerIcon->SetSprite(card->GetCard());
        ShopWidgets::ShowOnlyChild(*m_panel->TopLight, card->GetStar());
    } else if (cell.Type == blue) {
        const auto [house, column, row] = cell.BlueId;
        ShopWidgets::ShowPiece(*m_panel->HouseDebris, house, column, row);
    } else {
        ShopWidgets::ShowCurrency(cell.Type == money, *m_panel->CurrencyIcon);
    }
}
