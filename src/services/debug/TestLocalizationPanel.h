#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/ui/Panel.h"

class TestLocalizationItemCom final : public ViewCom {
public:
    /// Line breaks are written out, as in the language's file.
    void Init(const std::string& title, const std::string& cont);

private:
    Widget<Text> TitleTxt{this, "TitleTxt"};
    Widget<Text> ContentTxt{this, "ContentTxt"};
};

class TestLocalizationPanelCom final : public ViewCom {
public:
    Widget<SurpButton> ExitBtn{this, "Root/ExitBtn"};
    Widget<ScrollView> ScrollRect{this, "Root/ScrollRect"};
    Widget<> SelectItem{this, "Root/ScrollRect/Content/SelectItem"};
};

/// Lists every text of the current language by key, for proofreading.
class TestLocalizationPanel final : public UIPanel<TestLocalizationPanelCom> {
public:
    void Init() override;
};
