/*
 * Lets a newcomer play until the given seconds have passed, an optional condition holds or a guide
 * step marked in the play's progress comes up; the marks must be set by `crash-at` beforehand.
 */
#include "../Condition.h"
#include "../autoplay/Newcomer.h"
#include "data/DicStatic.h"

PLAYTEST_COMMAND(Autoplay, "autoplay") {
    constexpr double kSecondsAfterCrash = 5;
    PlayProgress& progress = play.progress;
    const double end = progress.playedSeconds + words.Number();
    const auto goal = words.Left() > 0 ? std::optional(Condition::Parse(play, words)) : std::nullopt;
    const auto isReached = [&] { return goal && goal->holds(); };
    const auto isCrashDue = [&] { return progress.crashSteps.contains(GuideStep()); };

    Newcomer(play, [&] { return progress.playedSeconds >= end || isReached() || isCrashDue(); }).PlayUntilOver();

    if (isCrashDue()) {
        // The mark goes before the line is stepped back: this command runs again after the crash,
        // and would otherwise stop at the same step at once.
        progress.crashSteps.erase(GuideStep());
        --progress.nextLine;
        play.Leave(kSecondsAfterCrash);
    } else if (goal && !isReached()) {
        throw StepFailure(goal->describe());
    }
}

PLAYTEST_COMMAND(CrashAt, "crash-at") {
    if (words.Accept("all")) {
        for (const auto& step : DicStatic::m_guideData) play.progress.crashSteps.insert(step->GuideId);
    }
    while (words.Left() > 0) play.progress.crashSteps.insert(words.Integer());
}
