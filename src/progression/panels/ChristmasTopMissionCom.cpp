/*
 * Draws the reward strip from the mission manager's state. The mission event and Init only mark
 * the strip stale, and the next OnUpdate redraws it, so many events in a frame cost one redraw.
 * Small rewards become list rows and the big one has fixed widgets, but both go through
 * ShowReward.
 */
#include "progression/panels/ChristmasTopMissionCom.h"

#include "data/Const.h"
#include "data/ImgNameConst.h"
#include "engine/ui/Layout.h"
#include "player/PropModel.h"
#include "progression/model/ChristmasMissionManager.h"

QUELLAN_COMPONENT(ChristmasRewardSmallNodeCom);
QUELLAN_COMPONENT(ChristmasTopMissionCom);

namespace {

/// A reward's picture once it is paid, and before.
using Pictures = std::array<const char*, 2>;

/// Null for a reward that has no picture of its own on the strip: the node keeps the one it was made with.
const Pictures* PicturesOf(const ChristmasMissionModel& mission) {
    // Only the mission's first prop decides the picture.
    switch (mission.Prop().at(0)->GetPropId()) {
        case Const::Gem: return &ImgNameConst::ChristmasSmallGem;
        case Const::Star: return &ImgNameConst::ChristmasSmallStar;
        case Const::RareChest: return &ImgNameConst::ChristmasSmallChest;
        default: return nullptr;
    }
}

void ShowReward(const ChristmasMissionModel& mission, const Pictures* pictures, Image& image, SceneObject& sparkle,
                SceneObject& tick) {
    const eChristmasMissionState state = mission.RefreshState();
    // Only isGet picks the first picture, so a due reward differs from an unfinished one by its
    // sparkle alone.
    if (pictures) image.SetSprite(state == eChristmasMissionState::isGet ? (*pictures)[0] : (*pictures)[1]);
    sparkle.SetActive(state == eChristmasMissionState::able);
    tick.SetActive(state == eChristmasMissionState::isGet);
}

}  // namespace

void ChristmasRewardSmallNode::UpdateView(int, const Element& mission) {
    ShowReward(*mission, PicturesOf(*mission), *m_panel->RewardImg, *m_panel->SparkleEffect, *m_panel->CompletedObj);
}

void ChristmasTopMissionCom::OnBound() {
    Listen(Events::UpdateChristmasMission, Closure(this, [this] { isStale_ = true; }));
}

void ChristmasTopMissionCom::Init(int mainPanelLayer) {
    rewardList->CurrentSortLayer = mainPanelLayer;
    isStale_ = true;
}

void ChristmasTopMissionCom::OnUpdate() {
    // The flag is cleared before the redraw, so an event raised during it marks the strip stale
    // again for the next update.
    if (std::exchange(isStale_, false)) UpdateChristmasMission();
}

void ChristmasTopMissionCom::UpdateChristmasMission() {
    auto& missions = ChristmasMissionManager::Inst();
    const auto big = missions.BigMission();
    if (!big) return;
    rewardList->SetData<ChristmasRewardSmallNode>(missions.SmallMissions());
    ShowReward(*big, &ImgNameConst::ChristmasSmallGift, *lastRewardImg, *lastRewardSparkle, *lastRewardCompleted);
    // Measuring comes after SetData, because it reads the positions of the row nodes, and before
    // GetProgressValue, which is asked once the manager has been given the layout.
    if (!missions.HasProgressLayout()) RegisterLayout();
    slider->SetValue(missions.GetProgressValue());
}

void ChristmasTopMissionCom::RegisterLayout() {
    Layout::Flush();
    const Rect bar = RectTransform::Of(slider->Owner()).Area();
    std::vector<float> points;
    for (const Ref<SceneObject>& node : rewardList->Owner().Children()) {
        // Distance from the bar's left edge in the slider's own space: with the edge at -200 and a
        // node at -50, the point is 150.
        points.push_back(slider->Owner().InverseTransformPoint(node->Position()).x - bar.Min().x);
    }
    ChristmasMissionManager::Inst().SetProgressPoint(points);
    ChristmasMissionManager::Inst().SetProgressWidth(bar.Size().x);
}
