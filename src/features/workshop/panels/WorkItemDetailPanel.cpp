/*
 * Fills the panel from one item in a single pass. The name, description and picture are set for
 * every item, while the badge with its icon and amount appears only when the item has a skill with
 * an icon.
 */
#include "features/workshop/panels/WorkItemDetailPanel.h"

#include "data/DataSources.h"
#include "data/ImgNameConst.h"
#include "data/TableText.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/workshop/model/WorkShopItemModel.h"

QUELLAN_COMPONENT(WorkItemDetailPanelCom);

namespace {

constexpr int kShownAsPercentage = 1;

/// Null for a skill that keeps the template's badge.
const char* BadgeOf(SkillType skill) {
    // Bound by position, so the colours must keep this order in AdditionBuffBg.
    const auto& [green, orange, blue, purple] = ImgNameConst::AdditionBuffBg;
    switch (skill) {
        case SkillType::MachineMoneyAdd:
        case SkillType::ManagerAdd:
        case SkillType::SalesManagerAdd:
        case SkillType::GlobalMoneyAdd: return green;
        case SkillType::OrderStarPlus: return orange;
        case SkillType::GemAdd: return blue;
        case SkillType::CPointOutputAdd: return purple;
        default: return nullptr;
    }
}

}  // namespace

void WorkItemDetailPanel::OpenUI(const WorkShopItemModel& item) {
    Mgr::uiMgr->Add<WorkItemDetailPanel>()->InitView(item);
}

void WorkItemDetailPanel::InitView(const WorkShopItemModel& item) {
    m_panel->Title->SetText(item.GetLocalizationName());
    m_panel->Name->SetText(item.GetLocalizationName());
    m_panel->Desc->SetText(item.GetLocalizationDesc(0));
    m_panel->Icon->SetSprite(item.ItemModel().Data->BigIcon);

    const SkillModel* skill = item.GetSkill();
    const bool hasBadge = skill && !TableText::IsNone(skill->GetIcon());
    SetShown(m_panel->Stage, hasBadge);
    // The icon and the text sit inside the hidden badge, so they can be left unset.
    if (!hasBadge) return;
    if (const char* badge = BadgeOf(skill->SkillType())) m_panel->Stage->SetSprite(badge);
    m_panel->StageIcon->SetSprite(skill->GetIcon());
    // A parameter of 0.25 reads "+25%" when shown as a percentage, and "+0.25" otherwise.
    m_panel->StageText->SetText(item.GetParamType() == kShownAsPercentage ? Format("+{0}%", item.GetParam() * 100)
                                                                          : Format("+{0}", item.GetParam()));
}
