/*
 * Plays the journey to a chapter as two routines with the chest between them. Travel closes the
 * clouds, loads the scene, presents the chapter and opens the chest on a tap. SceneChangeAnimOver
 * then starts Arrive, which brings the clouds back, parts them over the new scene and closes the
 * panel. Starting a tween does not wait for it, so the routines pause for matching real-time
 * spans.
 */
#include "services/system/panels/CloudPanel.h"

#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/model/ChapterModel.h"
#include "factory/scene/CameraMovementController.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "scenes/GameSceneManager.h"
#include "shop/panels/ChestOpenPanel.h"

QUELLAN_COMPONENT(CloudPanelCom);

namespace {

// Shared by the tweens and the waits that let them finish, so that both change together.
constexpr float ANIM_SEC = 2;
constexpr float kGroupFade = 1;
constexpr float kBeat = 0.5f;
/// How far from the middle a cloud's centre stands when closed, and its near edge when open.
constexpr float kCloudOffset = 400;

void Fade(const Ref<SceneObject>& object, float alpha, float seconds) {
    Tween::Fade(object, alpha, seconds).RealTime();
}

void FadeFrom(Graphic& graphic, float from, float to) {
    // The starting alpha is set at once, so the fade does not begin from what an earlier journey
    // left behind.
    graphic.SetColor(graphic.GetColor().WithAlpha(from));
    Fade(graphic.OwnerRef(), to, ANIM_SEC);
}

void OnChapterBound() {
    EvtDispatcher::Trigger(Events::DestoryAllBubble);
    GameSceneManager::ReportChapterStart();
    EvtDispatcher::Trigger(Events::UpdateThemeColor);
}

}  // namespace

CloudPanel::CloudPanel() {
    uiLayer = eUILayer::Loadinging;
    canBack = false;
    isSystemUI = true;
}

void CloudPanel::PlaySceneChangeAnim(std::string chapterName, std::string chapterIconUrl, std::string chapterPlugin) {
    m_panel->ChapterName->SetText(std::move(chapterName));
    m_panel->ChapterCard->SetSprite(chapterIconUrl);
    m_panel->ChapterPluginTxt->SetText(std::move(chapterPlugin));
    StartRoutine(Travel());
}

void CloudPanel::SceneChangeAnimOver() {
    // Between journeys the panel is only hidden, and every chest that closes still finds it.
    if (IsShown()) StartRoutine(Arrive());
}

Routine CloudPanel::Travel() {
    // Arrive undoes this with ChangeSize(false) just before the clouds part.
    CameraMovementController::Inst().ChangeSize(true);
    PlaySceneOut();
    co_await RealSeconds(ANIM_SEC);
    co_await Approach();
    co_await PresentChapter();
    while (!Input::PointerWentDown()) co_await NextFrame();
    OpenChest();
}

Routine CloudPanel::Approach() {
    constexpr size_t kDotSteps = 4;
    Text& caption = *m_panel->LoadingTxt;
    // BGImg has finished fading in by now and covers the scene, so the clouds can go.
    FadeClouds(0, ANIM_SEC);
    caption.Owner().SetActive(true);
    caption.SetText(Localize("Cloud_Approaching"));
    FadeFrom(caption, 0, 1);
    co_await RealSeconds(ANIM_SEC);

    // Started only after the caption's fade, when the old scene is already covered.
    Mgr::sceneMgr->ChangeToS1(OnChapterBound, 0);
    for (size_t step = 1; Mgr::sceneMgr->IsLoadingScene(); ++step) {
        // The dots run from one to three, then none, and start over: steps 1, 2, 3 and 4 give 1,
        // 2, 3 and 0.
        caption.SetText(Localize("Cloud_Approaching") + std::string(step % kDotSteps, '.'));
        co_await RealSeconds(kBeat);
    }
    co_await RealSeconds(kBeat);
    caption.Owner().SetActive(false);
}

Routine CloudPanel::PresentChapter() {
    const auto groups = ChapterGroups();
    m_panel->ChapterRoot->SetActive(true);
    // The name comes in together with the card.
    Fade(groups.front(), 1, kGroupFade);
    // The wait follows each fade from the second group on, so the four groups take three seconds
    // in all.
    for (size_t i = 1; i < groups.size(); ++i) {
        Fade(groups[i], 1, kGroupFade);
        co_await RealSeconds(kGroupFade);
    }
}

Routine CloudPanel::Arrive() {
    constexpr float kCloudsLinger = 0.3f;
    // Takes back the swap of backgrounds that OpenChest made.
    SetShown(m_panel->BGImg, true);
    m_panel->ChestSky->SetActive(false);
    m_panel->ChapterRoot->SetActive(true);
    for (const auto& group : ChapterGroups()) Fade(group, 0, kGroupFade);
    co_await RealSeconds(kBeat);

    m_panel->ChapterRoot->SetActive(false);
    // The clouds still stand where Travel closed them, only transparent, so fading them in covers
    // the screen again. The wait is 1 second for the fade and 0.3 more.
    FadeClouds(1, ANIM_SEC / 2);
    co_await RealSeconds(ANIM_SEC / 2 + kCloudsLinger);

    CameraMovementController::Inst().ChangeSize(false);
    PlaySceneIn();
    co_await RealSeconds(ANIM_SEC);
    CloseSelf();
    EvtDispatcher::Trigger(Events::InspectGuide);
}

void CloudPanel::PlaySceneOut() {
    MoveClouds(true);
    FadeFrom(*m_panel->BGImg, 0, 1);
}

void CloudPanel::PlaySceneIn() {
    MoveClouds(false);
    FadeFrom(*m_panel->BGImg, 1, 0);
}

void CloudPanel::MoveClouds(bool closing) {
    for (const auto& [cloud, side] : {std::pair(m_panel->LeftImg.Get(), -1.0f), {m_panel->RightImg.Get(), 1.0f}}) {
        const Vec3 in(side * kCloudOffset, 0, 0);
        // For a left cloud 1000 wide, the closed centre is at -400 and the open one at -900, which
        // puts its right edge at -400.
        const Vec3 out(side * (kCloudOffset + cloud->Transform().Width() / 2), 0, 0);
        // Placed at the start of the move first, so the result does not depend on where the last
        // one ended.
        cloud->Owner().SetLocalPosition(closing ? out : in);
        Tween::LocalMove(cloud->OwnerRef(), closing ? in : out, ANIM_SEC).RealTime();
    }
}

void CloudPanel::FadeClouds(float alpha, float seconds) {
    Fade(m_panel->LeftImg->OwnerRef(), alpha, seconds);
    Fade(m_panel->RightImg->OwnerRef(), alpha, seconds);
}

void CloudPanel::OpenChest() {
    // The chest gets its own backdrop in place of BGImg until Arrive swaps them back.
    SetShown(m_panel->BGImg, false);
    m_panel->ChestSky->SetActive(true);
    m_panel->ChapterRoot->SetActive(false);
    // Only now: a player who quit during the journey finds the chest on the map.
    DataStatic::player->GetCurrentNormalChapter()->SetGetReward(true);
    ChestOpenPanel::OpenChapterChest(ChestType::ShopPanel_RARECHEST);
}

std::array<Ref<SceneObject>, 4> CloudPanel::ChapterGroups() const {
    // PresentChapter fades in the first two entries together, so the name and the card must stay
    // at the front.
    return {m_panel->ChapterName->OwnerRef(), m_panel->ChapterCard->OwnerRef(), m_panel->ChapterPlugin,
            m_panel->ChapterChest};
}
