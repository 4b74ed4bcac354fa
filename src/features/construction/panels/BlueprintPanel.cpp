/*
 * Shows a single blueprint with its skills, its pieces and the price of the next grade. OpenUI
 * hands over the model and does the first draw; after that two events fetch the current model and
 * draw again. The unlock and build buttons share one handler, and the grade decides which of them
 * is seen.
 */
#include "features/construction/panels/BlueprintPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "factory/model/SkillModel.h"
#include "features/construction/model/ConstructionManager.h"
#include "features/construction/panels/MaterialRows.h"
#include "framework/ui/widgets/UIShader.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PropModel.h"

QUELLAN_COMPONENT(BlueprintPanelCom);
QUELLAN_COMPONENT(BlueprintNodeItemCom);
QUELLAN_COMPONENT(PropAddDetailCom);

namespace {

constexpr int kPiecesAcross = 3;

}  // namespace

void BlueprintPanel::OpenUI(std::shared_ptr<BlueprintModel> blueprint) {
    const auto panel = Mgr::uiMgr->Add<BlueprintPanel>();
    // The panel exists before it has a model, so Init only binds handlers and the first draw has
    // to wait for this line.
    panel->model_ = std::move(blueprint);
    panel->RefreshView();
}

void BlueprintPanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    m_panel->UnlockBtn->onClick.Set(Bind(this, &BlueprintPanel::Upgrade));
    m_panel->BuildBtn->onClick.Set(Bind(this, &BlueprintPanel::Upgrade));
    m_panel->TipBtn->onClick.Set(Bind(m_panel->TipNode.Get(), &DismissOnPress::Show));
    Listen(Events::RefreshConstruction, Bind(this, &BlueprintPanel::Refresh));
    Listen(Events::RefreshBlueprintNode, Bind(this, &BlueprintPanel::Refresh));
}

void BlueprintPanel::Refresh() {
    // The yard can replace its blueprint models as a whole, as UpdateBlueprintInfo does, so the
    // one held here may be out of date. If none is found, the old one stays, and the draw always
    // has a model.
    if (const auto current = ConstructionManager::Inst().GetBlueprintModel(model_->GetId())) model_ = current;
    RefreshView();
}

void BlueprintPanel::RefreshView() {
    const int grade = model_->GetGrade();
    m_panel->Title->SetText(Localize(model_->GetName()));
    m_panel->VillageIcon->SetSprite(model_->GetIconUrl());
    m_panel->Lv->SetText(Localize("Common_Lv", grade));
    m_panel->Stars->SetStars(model_->GetStarLevel());
    m_panel->Skills->SetData<PropAddDetail>(model_->GetSkillModels());
    m_panel->Pieces->SetData<BlueprintNodeItem>(model_->GetBarshProps());

    // Grade 0 shows the unlock button and any higher grade the build button, and the costs below
    // go to the list of the same one.
    SetShown(m_panel->UnlockBtn, grade == 0);
    SetShown(m_panel->BuildBtn, grade > 0);
    m_panel->UnlockBtn->SetInteractable(model_->CanUnlock());
    m_panel->BuildBtn->SetInteractable(model_->CanUpgrade());
    (grade == 0 ? m_panel->UnlockCosts : m_panel->BuildCosts)->SetData<PropItemShare>(Needs());
}

// Each grade takes a piece from every place of the picture as well as its price, so the button counts the pieces too:
// without them it stood grey among ticks.
std::vector<MaterialShare> BlueprintPanel::Needs() const {
    const PropList& pieces = model_->GetBarshProps();
    std::vector<MaterialShare> needs;
    // Without pieces there is no first icon to take, so the entry for them is left out and only
    // the price remains.
    if (!pieces.empty())
        needs.push_back({pieces.front()->GetIconUrl(), model_->GetBrashNum(), BlueprintModel::MaxBrashNum()});
    // The price is looked up by the grade the blueprint has now, not the one it would reach: at
    // grade 2 it asks for 2.
    for (const PropPtr& prop : model_->GetCostProps(model_->GetGrade())) needs.push_back(MaterialShare::Of(prop));
    return needs;
}

void BlueprintPanel::Upgrade() {
    if (model_->CanUnlock()) ConstructionManager::Inst().Upgrade(model_->GetId(), model_->GetGrade() + 1);
}

void BlueprintNodeItem::UpdateView(int index, const PropPtr& piece) {
    // Turns the position in the list into column and row of the picture: with three across, index
    // 4 is column 1, row 1, both counted from 0.
    m_panel->Cell->Init(index % kPiecesAcross, index / kPiecesAcross, piece->GetIconUrl());
    m_panel->Count->SetText(piece->GetPropNum().ToString());
    // Colour is restored explicitly, since the cell may have been grey for a piece that was
    // lacking.
    piece->GetPropNum() > 0 ? UIShader::Recovery(m_panel->Picture) : UIShader::SetUIGray(m_panel->Picture);
}

void PropAddDetail::UpdateView(int, const Element& skill) {
    m_panel->Icon->SetSprite(skill->GetIcon());
    m_panel->CurNum->SetText(skill->GetDesc(skill->Lv()));
    SetShown(m_panel->Next, !skill->IsMaxLv());
    SetShown(m_panel->TarNum, !skill->IsMaxLv());
    // The same check as for showing it keeps the panel from asking for the text of a level beyond
    // the last.
    if (!skill->IsMaxLv()) m_panel->TarNum->SetText(skill->GetDesc(skill->Lv() + 1));
}
