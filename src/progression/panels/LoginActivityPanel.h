#pragma once

#include "framework/ui/Panel.h"
#include "progression/model/LoginActivityModel.h"

class LoginActNodeCom final : public ViewCom {
public:
    Widget<Text> TitleTxt{this, "TopBg/Title"};
    Widget<Image> IconImg{this, "Icon"};
    Widget<> Bottom{this, "Bottom"};
    Widget<Text> BotTextTxt{this, "Bottom/BotText"};
    Widget<Image> BotIconImg{this, "Bottom/BotIcon"};
    Widget<> IsGet{this, "IsGet"};
    Widget<> Select{this, "Select"};
};

/// One day of the calendar.
class LoginActNode final : public ListRow<LoginActNodeCom, LoginActivityModel> {
public:
    void UpdateView(int index, const LoginActivityModel& day) override;
    void SetSelect(bool isSelect) override { SetShown(m_panel->Select, isSelect); }
    void SetClaimed(bool claimed) { SetShown(m_panel->IsGet, claimed); }
};

class LoginActivityPanelCom final : public ViewCom {
public:
    Widget<Button> MaskBtn{this, "Mask"};
    Widget<Button> CloseBtn{this, "Top/CloseBtn"};
    /// Its children are the days, in order.
    Widget<> Content{this, "Center/Content"};
};

/// The seven-day login calendar. Opening it on a new day signs in and pays that day's reward; the days need not
/// follow one another.
class LoginActivityPanel final : public UIPanel<LoginActivityPanelCom> {
public:
    LoginActivityPanel() { uiLayer = eUILayer::Pop; }

    static void OpenUI();
    void Close() override;

private:
    void Init() override;
    void UpdateView();
    Routine HandOut(PropList rewards);
    void CloseUI();

    std::vector<std::shared_ptr<LoginActNode>> days_;
    /// Today's reward is still being handed out.
    bool canGet_ = false;
};
