#include "services/system/panels/MendedSavePanel.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(MendedSavePanelCom);

namespace {

/// Long enough for most of these notices; the longest stay a little longer.
constexpr float kLeastSeconds = 8;
constexpr float kCharactersPerSecond = 12;
/// A tap that was meant for the loading picture does not take it away unread.
constexpr float kBeforeTaps = 1;

float ReadingSeconds(std::string_view text) {
    constexpr unsigned char kContinuation = 0xC0, kContinuationMark = 0x80;
    const auto characters = std::ranges::count_if(
        text, [](char c) { return (static_cast<unsigned char>(c) & kContinuation) != kContinuationMark; });
    return std::max(kLeastSeconds, static_cast<float>(characters) / kCharactersPerSecond);
}

}  // namespace

void MendedSavePanel::Show(std::string notice) {
    const auto panel = Mgr::uiMgr->Add<MendedSavePanel>();
    const float seconds = ReadingSeconds(notice);
    panel->m_panel->Notice->SetText(std::move(notice));
    panel->StartRoutine(panel->Stay(seconds));
}

Routine MendedSavePanel::Stay(float seconds) {
    IgnorePresses(kBeforeTaps);
    CloseOn(m_panel->Shade);
    co_await Seconds(seconds);
    CloseSelf();
}
