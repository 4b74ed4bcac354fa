#pragma once

#include "framework/ui/Panel.h"

class CloudPanelCom final : public ViewCom {
public:
    Widget<Image> BGImg{this, "Root/BGImg"};
    Widget<> ChestSky{this, "Root/ChestSky"};
    Widget<Image> LeftImg{this, "CloudRoot/Left"};
    Widget<Image> RightImg{this, "CloudRoot/Right"};
    Widget<Text> LoadingTxt{this, "Root/LoadingTxt"};
    Widget<> ChapterRoot{this, "Root/Chapter"};
    Widget<Text> ChapterName{this, "Root/Chapter/Name"};
    Widget<Image> ChapterCard{this, "Root/Chapter/ChapterCard"};
    Widget<> ChapterPlugin{this, "Root/Chapter/Plugin"};
    Widget<Text> ChapterPluginTxt{this, "Root/Chapter/Plugin/Text"};
    Widget<> ChapterChest{this, "Root/Chapter/Chest"};
};

/// The journey to a newly unlocked chapter: clouds close in, the scene loads behind them, the chapter and its chest
/// are presented, and after the chest the clouds part. It runs on real time.
class CloudPanel final : public UIPanel<CloudPanelCom> {
public:
    CloudPanel();

    /// Travels to the current chapter, and ends by opening its chest at the player's tap.
    void PlaySceneChangeAnim(std::string chapterName, std::string chapterIconUrl, std::string chapterPlugin);
    /// For the chest's panel, when it has shown its last reward.
    void SceneChangeAnimOver();

private:
    Routine Travel();
    Routine Approach();
    Routine PresentChapter();
    Routine Arrive();

    void PlaySceneOut();
    void PlaySceneIn();
    void MoveClouds(bool closing);
    void FadeClouds(float alpha, float seconds);
    void OpenChest();
    /// In the order in which they are presented.
    std::array<Ref<SceneObject>, 4> ChapterGroups() const;
};
