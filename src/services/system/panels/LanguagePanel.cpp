/*
 * Shows the selectable languages as rows and marks the current one. A tapped row only asks the
 * localisation manager for the change; the panel rebuilds its list and moves the mark when
 * `ChangeLanguage` arrives.
 */
#include "services/system/panels/LanguagePanel.h"

#include "data/ConstStr.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/localization/ILocalizationManager.h"

QUELLAN_COMPONENT(LanguageNodeCom);
QUELLAN_COMPONENT(LanguagePanelCom);

namespace {

using enum SystemLanguage;

// The rows appear in this order, and a position in it doubles as the selected index.
constexpr std::array kLanguages{English,   ChineseSimplified, ChineseTraditional, Russian,  Spanish, French,
                                German,    Italian,           Japanese,           Korean,   Polish,  Finnish,
                                Thai,      SerboCroatian,     Hungarian,          Romanian, Czech,   Portuguese,
                                Indonesian};

}  // namespace

void LanguageNode::UpdateView(int, const SystemLanguage& language) {
    language_ = language;
    m_panel->Label->SetText(LanguagePanel::DisplayName(language));
}

void LanguageNode::SetSelect(bool isSelect) {
    m_panel->Btn->SetInteractable(!isSelect);
    m_panel->Chosen->SetActive(isSelect);
}

void LanguageNode::OnClickItem() { Mgr::localizationMgr->ChangeLanguage(language_); }

std::string LanguagePanel::DisplayName(SystemLanguage language) {
    // The enumerator's number is the key, so the table must stay in step with the enum.
    return ConstStr::LanguageStr.at(static_cast<size_t>(language));
}

void LanguagePanel::Init() {
    HoldMask();
    CloseOn(m_panel->CloseBtn);
    Listen(Events::ChangeLanguage, Bind(this, &LanguagePanel::UpdateView));
    UpdateView();
}

void LanguagePanel::UpdateView() {
    const auto current = std::ranges::find(kLanguages, Mgr::localizationMgr->GetCurLanguage());
    m_panel->Content->SetData<LanguageNode>({kLanguages.begin(), kLanguages.end()});
    // A current language that is not listed selects -1; Russian, the fourth entry, selects 3.
    m_panel->Content->SetSelectIndex(current == kLanguages.end() ? -1 : static_cast<int>(current - kLanguages.begin()));
}
