#pragma once

#include "framework/localization/SystemLanguage.h"
#include "framework/ui/Panel.h"

class LanguageNodeCom final : public ViewCom {
public:
    Widget<SurpButton> Btn{this, ""};
    Widget<Text> Label{this, "Text"};
    Widget<> Chosen{this, "Chosen"};
};

class LanguageNode final : public ListRow<LanguageNodeCom, SystemLanguage> {
public:
    void UpdateView(int index, const SystemLanguage& language) override;
    void SetSelect(bool isSelect) override;
    void OnClickItem() override;

private:
    SystemLanguage language_ = SystemLanguage::English;
};

class LanguagePanelCom final : public ViewCom {
public:
    Widget<SurpButton> CloseBtn{this, "Root/Top/CloseBtn"};
    Widget<UGUIListAdapter> Content{this, "Root/Content"};
};

/// Lists the languages. A tap switches the whole game at once, and the list stays open.
class LanguagePanel final : public UIPanel<LanguagePanelCom> {
public:
    /// In that language itself.
    static std::string DisplayName(SystemLanguage language);

    LanguagePanel() { uiLayer = eUILayer::Pop; }
    void Init() override;

private:
    void UpdateView();
};
