/*
 * Takes the price of a redraw in gems and then hands over to the stored callback, which must be
 * set before the player confirms.
 */
#include "features/village/panels/RefreshCardPanel.h"

#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/village/model/CardOffers.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"

QUELLAN_COMPONENT(RefreshCardPanelCom);

namespace {

bool CanPay() { return DataStatic::player->GetGem() >= CardOffers::kRedrawPrice; }

}  // namespace

void RefreshCardPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    CloseOn(m_panel->CancelBtn);
    m_panel->ConfirmBtn->onClick.Set(Bind(this, &RefreshCardPanel::RefreshCB));
    m_panel->ConfirmBtn->SetInteractable(CanPay());

    // The gem's picture stands in the sentence, just before the price.
    const std::string question = Localize("RefreshCardPanel_Desc");
    // The text is cut at its first brace: "Spend {0} now?" with a price of 50 gives "Spend " and
    // "50 now?". Without a brace all of it goes in front and the back stays empty.
    const std::size_t price = std::min(question.find('{'), question.size());
    m_panel->Desc_frontTxt->SetText(question.substr(0, price));
    m_panel->Desc_BackTxt->SetText(Format(question.substr(price), CardOffers::kRedrawPrice));
}

void RefreshCardPanel::RefreshCB() {
    // Checked again, as the gems may have changed since Init set the button.
    if (!CanPay()) return;
    const Ledger::SourceScope source(Ledger::Source::VillageCards);
    DataStatic::player->SetGem(DataStatic::player->GetGem() - CardOffers::kRedrawPrice, true);
    refreshCB_();
    CloseSelf();
}
