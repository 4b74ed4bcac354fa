// Getting into the game, and the short cuts that set a scene. A script that proves a path playable
// uses none of them but `boot`.

#include "../Condition.h"
#include "../Hand.h"
#include "../Sight.h"
#include "framework/events/EvtDispatcher.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"

namespace {

constexpr double kLongestBoot = 30;
constexpr int kEveryGuideStep = 9999;

void AwaitRecords(Play& play) {
    if (!play.WaitUntil([] { return DataStatic::player && DataStatic::playerRecord; }, kLongestBoot)) {
        throw StepFailure("the game has not loaded its saves");
    }
}

}  // namespace

/// `boot drawn` draws every frame on the way in, the loading screen too, as the game does in a window; a plain
/// `boot` draws nothing, which is quicker.
PLAYTEST_COMMAND(Boot, "boot") {
    const bool drawn = words.Accept("drawn");
    const auto isIn = [&] {
        if (drawn) play.Draw();
        if (Sight::TopPanel() == "CloudDataPanel") Hand::TryPress(play, Sight::Find("CloudDataPanel/Root/Bg/Text"));
        return Sight::IsOpen("MainPanel") && !Sight::IsOpen("LoadingPanel");
    };
    if (!play.WaitUntil(isIn, kLongestBoot)) throw StepFailure("the game did not start: " + StateJson(play));
}

PLAYTEST_COMMAND(Grant, "grant") {
    AwaitRecords(play);
    const int prop = words.Integer();
    // "-$name" takes away what `note` kept.
    const std::string word = words.Word();
    const bool takes = word.starts_with("-$");
    const BigInt amount = BigInt::Parse(Expected(play, takes ? word.substr(1) : word));
    DataStatic::player->AddProp(PropModel::New(prop, takes ? -amount : amount), false);
    play.Step();
}

PLAYTEST_COMMAND(Pass, "pass") {
    AwaitRecords(play);
    do {
        DataStatic::playerRecord->SetGuidePass(words.Accept("all") ? kEveryGuideStep : words.Integer());
    } while (words.Left() > 0);
    EvtDispatcher::Trigger(Events::InspectGuide);
}
