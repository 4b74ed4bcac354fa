/*
 * Declares the mission panel in two halves: view classes that bind widgets to child paths, and the
 * row and panel classes that fill them through m_panel. The panel remembers just the chosen tab,
 * and a row just the mission it was last given.
 */
#pragma once

#include "engine/ui/Slider.h"
#include "framework/ui/Panel.h"

class MissionModel;

class MissionItemCom final : public ViewCom {
public:
    Widget<Image> MissionIconImg{this, "MissionIcon"};
    Widget<Text> MissionTitleTxt{this, "MissionTitle"};
    // Hidden as a whole when a mission has no prop; the icon and number lie beneath it and go with
    // it.
    Widget<> Reward{this, "Reward"};
    Widget<Image> RewardIconImg{this, "Reward/RewardIcon"};
    Widget<Text> RewardNumTxt{this, "Reward/RewardIcon/RewardNum"};
    Widget<Slider> progressBar{this, "MissionProgress"};
    Widget<Text> MissionBarTextTxt{this, "MissionProgress/MissionBarText"};
    Widget<SurpButton> GetBtn{this, "GetBtn"};
};

/// One mission. A tap claims it or, until it is done, leads to where it can be advanced.
class MissionItem final : public ListRow<MissionItemCom, std::shared_ptr<MissionModel>> {
public:
    void Init() override;
    void UpdateView(int index, const Element& mission) override;
    void OnClickItem() override;

private:
    // Set by UpdateView and read on a tap, so a row must be filled before it can be tapped.
    std::shared_ptr<MissionModel> missionModel_;
};

class MissionPanelCom final : public ViewCom {
public:
    Widget<Button> CloseBtn{this, "Root/Top/CloseBtn"};
    Widget<Button> DailyBtn{this, "Root/Content/ButtonRoot/DailyBtn"};
    Widget<Button> TotalBtn{this, "Root/Content/ButtonRoot/TotalBtn"};
    // Holds both lists. When the chosen tab is empty it gives way to AliceObj.
    Widget<> ScrollObj{this, "Root/Content/Missions/ScrollRect"};
    Widget<UGUIListAdapter> MissionList_Left{this, "Root/Content/Missions/ScrollRect/ViewPort/Content/Left"};
    Widget<UGUIListAdapter> MissionList_Right{this, "Root/Content/Missions/ScrollRect/ViewPort/Content/Right"};
    Widget<> TimeObj{this, "Root/Content/Missions/time"};
    Widget<Text> TimeInfo{this, "Root/Content/Missions/time/info"};
    Widget<> AliceObj{this, "Root/Content/Missions/AliceRoot"};
    Widget<Text> AliceDescTxt{this, "Root/Content/Missions/AliceRoot/DescBg/Desc"};
};

/// The daily missions on the left tab, and the chapter's on the right.
class MissionPanel final : public UIPanel<MissionPanelCom> {
public:
    void ShowTab(bool daily);

private:
    void Init() override;
    void UpdateMission();
    void TimeSchedule();
    void JumpToPanel(const Payload& payload);

    // True for the daily tab. As it starts false, a panel opened without ShowTab begins with the
    // chapter's missions.
    bool isLeft_ = false;
};
