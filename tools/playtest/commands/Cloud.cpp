// The player's other devices and the game service's bad days.

#include "../Play.h"
#include "engine/core/Paths.h"
#include "platform/Service.h"
#include "platform/desktop/LocalGameService.h"

namespace fs = std::filesystem;
using platform::LocalGameService;

PLAYTEST_COMMAND(Cloud, "cloud") {
    using enum LocalGameService::Operation;
    auto& failing = dynamic_cast<LocalGameService&>(platform::Get<platform::GameService>()).failing;
    // Each call starts afresh: a failure that is not named again is lifted, so `works` needs
    // nothing more than to be accepted.
    failing.clear();
    if (words.Accept("fails-to-open")) failing.insert(Open);
    if (words.Accept("fails-to-read")) failing.insert(Read);
    if (words.Accept("fails-to-commit")) failing.insert(Commit);
    words.Accept("works");
}

PLAYTEST_COMMAND(SignedOut, "signed-out") {
    if (words.Integer() != 0) {
        WriteFile(LocalGameService::SignedOutFile(), "");
    } else {
        fs::remove(LocalGameService::SignedOutFile());
    }
}

PLAYTEST_COMMAND(Reinstall, "reinstall") {
    play.Die(words.Number());
    for (const fs::path& entry : fs::directory_iterator(Paths::Data())) {
        // The service's folder outlives the wipe, as cloud saves outlive an app's removal. Paths
        // are compared whole, so the folder must lie directly under the data folder to be spared.
        if (entry != LocalGameService::Folder()) fs::remove_all(entry);
    }
}
