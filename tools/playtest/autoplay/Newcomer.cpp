/*
 * Runs the autoplayer's main loop, which looks at the top panel and picks one reaction. The guide
 * is obeyed, a panel other than the HUD is dismissed, and at the HUD the habit that has been due
 * longest runs. Habits act through Tap and Open, which refuse to press once the guide shows or the
 * play is over, so a habit runs out quickly and control returns to the loop. Panels that a habit
 * leaves open are cleared by the following rounds.
 */
#include "Newcomer.h"

#include <fmt/format.h>

#include "../Condition.h"
#include "../Hand.h"
#include "../Sight.h"
#include "Diary.h"
#include "Habits.h"
#include "engine/render/Screen.h"
#include "progression/model/GuideManager.h"
#include "progression/panels/GuidePanel.h"

namespace {

constexpr double kGlanceSeconds = 0.3;
constexpr double kReadingSeconds = 1;
constexpr double kLongestOpening = 2;
// Keeps a panel that will not close from holding the loops forever: at 0.3 s per dismissal, 60
// rounds are about 18 s.
constexpr int kMostDismissals = 60;

/// The pop-ups that the back key would not close, or that have something to give. An empty list waits it out.
const std::map<std::string, std::vector<std::string>> kAnswers{
    {"", {}},
    {"LoadingPanel", {}},
    {"CloudWaitPanel", {}},
    {"AdvertCardPanel", {}},
    {"CloudDataPanel", {"Root/Bg/Text"}},
    {"OfflinePanel", {"Bottom/Continue"}},
    {"InterstitialADPanel", {"DescNode"}},
    {"RateUsPanel", {"**/Star5", "Android/RateBtn"}},
    {"ChestOpenPanel", {"root/SkipBtn"}},
    {"ChestRewardPanel", {"root/ClaimBtn"}},
    {"RandomBoxPanel", {"root/SpinBtn"}},
    {"ActivityOverTipPanel", {"**/CancelBtn"}},
};

bool IsReward(const std::string& panel) {
    return panel == "AdvertCardPanel" || panel == "GetPropsPanel" || panel == "ChestOpenPanel" ||
           panel == "ChestRewardPanel";
}

// Goes through the matches of a wildcard path and skips disabled ones, so a greyed button in the
// first row does not hide a usable one below. Null makes Tap fail.
Ref<SceneObject> FindEnabled(const std::string& path) {
    for (const auto& object : Sight::FindAll(path)) {
        if (Sight::IsEnabled(*object)) return object;
    }
    return nullptr;
}

}  // namespace

void Newcomer::PlayUntilOver() {
    const std::span<const Habit> habits = Habits();
    std::vector<double> dueAt(habits.size());
    Diary diary(play_);
    while (!isOver_()) {
        const std::string top = Sight::TopPanel();
        if (top == "GuidePanel") {
            FollowGuide();
        } else if (top != "MainPanel") {
            Dismiss(top);
        } else {
            const auto next = std::ranges::min_element(dueAt);
            if (*next > play_.progress.playedSeconds) {
                play_.Wait(kGlanceSeconds);
                continue;
            }
            const Habit& habit = habits[next - dueAt.begin()];
            habit.act(*this);
            *next = play_.progress.playedSeconds + habit.everySeconds;
        }
        diary.Update();
    }
    // Counts the last stretch too, which no purchase has ended.
    NoteProgress();
}

// With the last progress at 100 s and the clock at 340 s, the wait is 240 s, kept if it is the
// longest so far.
void Newcomer::NoteProgress() {
    PlayProgress& progress = play_.progress;
    const double wait = progress.playedSeconds - std::exchange(lastProgress_, progress.playedSeconds);
    progress.longestWait = std::max(progress.longestWait, wait);
}

bool Newcomer::IsFree() const { return !GuidePanel::IsShowing() && !isOver_(); }

void Newcomer::FollowGuide() {
    const auto step = GuideManager::Ins().CurrentGuideModel();
    const auto hasMovedOn = [&] { return GuideManager::Ins().CurrentGuideModel() != step || !GuidePanel::IsShowing(); };
    if (!play_.WaitUntil(hasMovedOn, kReadingSeconds)) {
        const auto point = GuidePanel::WantedTap();
        // A target that is disabled and not reported as shown cannot be pressed yet. Returning
        // lets the main loop come back and wait again.
        const bool isTooDear = step->Target() && !step->TargetIsShow() && !Sight::IsEnabled(*step->Target());
        if (!point || isTooDear) return;
        Log::Info(fmt::format("autoplay obeys step {}", step->GuideId()));
        Hand::Press(play_, *point);
    }
    if (hasMovedOn()) NoteProgress();
}

void Newcomer::Dismiss(const std::string& panel) {
    play_.Wait(kGlanceSeconds);
    // The panel may have closed during the pause, and a press would then land on whatever lay
    // beneath.
    if (Sight::TopPanel() != panel) return;
    if (const auto answer = kAnswers.find(panel); answer != kAnswers.end()) {
        for (const std::string& path : answer->second) Hand::TryPress(play_, Sight::Find(panel + "/" + path));
    } else if (panel == "GetPropsPanel" || panel == "CloudPanel" || panel == "MendedSavePanel") {
        Hand::Press(play_, Screen::Size() / 2.0f);
    } else {
        Hand::Back(play_);
    }
}

void Newcomer::SitThroughRewards() {
    for (int i = 0; i < kMostDismissals && IsFree() && IsReward(Sight::TopPanel()); ++i) Dismiss(Sight::TopPanel());
}

bool Newcomer::Tap(const std::string& path) { return Tap(FindEnabled(path)); }

bool Newcomer::Tap(const Ref<SceneObject>& object) {
    // Reaching the object can take play time, so freedom and the enabled state are checked again
    // after it. PressPoint is read without a test, which rests on Reach having just succeeded.
    if (!object || !IsFree() || !Hand::Reach(play_, object) || !IsFree() || !Sight::IsEnabled(*object)) return false;
    Log::Info(fmt::format("autoplay taps {} at {:.0f} s", Sight::PathOf(*object), play_.progress.playedSeconds));
    Hand::Press(play_, *Sight::PressPoint(*object));
    SitThroughRewards();
    return true;
}

bool Newcomer::Open(const std::string& path, const std::string& panel) { return Open(FindEnabled(path), panel); }

bool Newcomer::Open(const Ref<SceneObject>& object, const std::string& panel) {
    const auto isThere = [&] { return Sight::TopPanel() == panel; };
    if (!Tap(object) || !play_.WaitUntil(isThere, kLongestOpening)) return false;
    play_.Wait(kReadingSeconds);
    // Something else may have popped up while reading, and the caller's next taps are meant for
    // this panel.
    return isThere();
}

bool Newcomer::BackTo(const std::string& panel) {
    for (int i = 0; i < kMostDismissals && IsFree() && Sight::IsOpen(panel); ++i) {
        if (Sight::TopPanel() == panel) return true;
        Dismiss(Sight::TopPanel());
    }
    return false;
}
