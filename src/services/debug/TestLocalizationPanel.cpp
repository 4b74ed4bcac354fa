/*
 * Fills a scrolling list with one row for each entry of the current text table, cloning a template
 * row for each.
 */
#include "services/debug/TestLocalizationPanel.h"

#include <map>

#include "engine/scene/ComponentRegistry.h"
#include "framework/localization/ILocalizationManager.h"
#include "framework/utils/Extend.h"

QUELLAN_COMPONENT(TestLocalizationItemCom);
QUELLAN_COMPONENT(TestLocalizationPanelCom);

void TestLocalizationItemCom::Init(const std::string& title, const std::string& cont) {
    TitleTxt->SetText(title);
    ContentTxt->SetText(ReplaceAll(cont, "\n", "\\n"));
}

void TestLocalizationPanel::Init() {
    CloseOn(m_panel->ExitBtn);
    const TextTable& texts = Mgr::localizationMgr->GetCurDic();
    // The copy into a std::map puts the rows in key order, whatever order the table itself
    // iterates in.
    for (const auto& [key, text] : std::map(texts.begin(), texts.end())) {
        const Ref<SceneObject> row = m_panel->SelectItem->Clone(m_panel->SelectItem->Parent());
        row->SetActive(true);
        row->GetComponent<TestLocalizationItemCom>()->Init(key, text);
    }
    m_panel->ScrollRect->ScrollToTop();
}
