#include "services/ads/panels/AdvertCardPanel.h"

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(AdvertCardPanelCom);

void AdvertCardPanel::Present(platform::AdFormat format, std::function<void(bool)> closed) {
    const auto card = Mgr::uiMgr->Add<AdvertCardPanel>();
    card->closed_ = std::move(closed);
    card->StartRoutine(card->CountDown(format == platform::AdFormat::Rewarded));
}

AdvertCardPanel::AdvertCardPanel() {
    uiLayer = eUILayer::Loadinging;
    canBack = false;
}

void AdvertCardPanel::Init() { CloseOn(m_panel->CloseBtn); }

void AdvertCardPanel::Close() {
    // The reward opens and closes other panels, which must wait until this one has gone.
    Loop::Post([closed = closed_, watched = watched_] { closed(watched); });
    UIPanel::Close();
}

Routine AdvertCardPanel::CountDown(bool rewarded) {
    constexpr float kSeconds = 5;
    m_panel->Warning->SetActive(rewarded);
    // With 3.2 seconds left the bar stands at 1 - 3.2 / 5 = 0.36 and the text, rounded up, says 4.
    for (float left = kSeconds; left > 0; left -= Clock::RealDeltaTime()) {
        m_panel->Progress->SetValue(1 - left / kSeconds);
        m_panel->Countdown->SetText(Localize(rewarded ? "AdvertCard_RewardIn" : "AdvertCard_EndsIn", std::ceil(left)));
        co_await NextFrame();
    }
    // Must come before closing, because Close copies the flag.
    watched_ = true;
    CloseSelf();
}
