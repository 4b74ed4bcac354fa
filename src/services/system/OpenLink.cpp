#include "services/system/OpenLink.h"

#include <memory>

#include "engine/core/Routine.h"
#include "platform/Links.h"
#include "screens/popups/PromptPopPanel.h"

namespace {

/// An opener that hands over to a browser may only end when the browser does; a failure after this long is not news.
constexpr float kWatchSeconds = 10;
constexpr float kLookEvery = 0.1f;

Routine Watch(std::shared_ptr<const platform::LinkOpening> opening, std::string hint) {
    for (float watched = 0; opening->state == platform::LinkOpening::Opening && watched < kWatchSeconds;
         watched += kLookEvery) {
        co_await RealSeconds(kLookEvery);
    }
    if (opening->state == platform::LinkOpening::Failed) PromptPopPanel::ShowStr(std::move(hint));
}

}  // namespace

void OpenLink(const std::string& url, std::string whenNothingOpens) {
    Routine::Start(Watch(platform::Get<platform::Links>().Open(url), std::move(whenNothingOpens)));
}
