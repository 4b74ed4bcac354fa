/*
 * Shows a growing prefix of the full text, moving on by whole characters and whole markup runs.
 * SetText finds the runs once and rewinds; OnFixedStep then advances `index_` until the shown text
 * equals the full one.
 */
#include "framework/ui/widgets/OutPutText.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

inline namespace CFramework {

QUELLAN_COMPONENT(OutPutText);

namespace {

size_t NextCharacter(std::string_view text, size_t at) {
    // In UTF-8 the later bytes of a character start with the bits 10, so a character of three
    // bytes is passed in one go.
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    for (++at; at < text.size() && continues(text[at]);) ++at;
    return at;
}

}  // namespace

OutPutText::Runs OutPutText::GetAllRichTextIndex(std::string_view text) {
    Runs runs;
    for (const std::string tag : {"color", "b", "i", "size"}) {
        const std::string closing = "</" + tag + ">";
        for (size_t start = text.find("<" + tag); start != std::string_view::npos;) {
            const size_t close = text.find(closing, start);
            // A tag that is never closed makes no run and is typed out like plain text.
            if (close == std::string_view::npos) break;
            runs.emplace(start, text.substr(start, close + closing.size() - start));
            start = text.find("<" + tag, close);
        }
    }
    return runs;
}

void OutPutText::SetText(std::string text) {
    fullText_ = std::move(text);
    runs_ = GetAllRichTextIndex(fullText_);
    index_ = 0;
    isFinishTxtAnim_ = false;
    Show(0);
}

const std::string& OutPutText::GetText() const { return Find<Text>("")->GetText(); }

void OutPutText::FinishTxt() { Show(fullText_.size()); }

void OutPutText::OnCreate() {
    // A text given before creation is kept.
    if (fullText_.empty()) SetText(GetText());
}

void OutPutText::OnFixedStep() {
    // Compared with what shows, so after FinishTxt the flag turns true at the next step.
    isFinishTxtAnim_ = GetText() == fullText_;
    if (isFinishTxtAnim_ || Clock::Time() - lastUpdateTime_ <= updateGap) return;
    lastUpdateTime_ = Clock::Time();
    while (runs_.contains(index_)) index_ += runs_.at(index_).size();
    // With a run of 9 bytes at offset 1 in a text of 11, the steps show 0, 10 and 11 bytes.
    Show(index_);
    index_ = NextCharacter(fullText_, index_);
}

void OutPutText::Show(size_t bytes) const { Find<Text>("")->SetText(fullText_.substr(0, bytes)); }

}  // namespace CFramework
