#include "services/system/panels/MendedSavePanel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "framework/localization/Localize.h"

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

const char* MendedSavePanel::NoticeOf(const platform::StartOutcome& outcome) {
    using platform::StartLoss;
    switch (outcome.loss) {
        case StartLoss::None: return nullptr;
        case StartLoss::LatestSaves: return "SaveNotice_Earlier";
        case StartLoss::Restored:
            return outcome.copy == platform::SaveCopy::DayOld ? "SaveNotice_RestoredEarlier" : "SaveNotice_Restored";
        case StartLoss::PartAfresh: return "SaveNotice_Lost";
        case StartLoss::Afresh: return "SaveNotice_Afresh";
    }
    return nullptr;
}

void MendedSavePanel::Show(const platform::StartOutcome& outcome) {
    std::vector<std::string> told;
    if (const char* lost = NoticeOf(outcome)) told.push_back(Localize(lost));
    // The cloud's copy was to stand in for what this device had lost, and that loss is still the player's.
    if (outcome.isCloudCopyUnused) told.push_back(Localize("SaveNotice_CloudUnused"));
    if (told.empty()) return;
    std::string notice = fmt::format("{}", fmt::join(told, " "));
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
