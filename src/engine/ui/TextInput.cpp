/*
 * Lets one field at a time own the keyboard, through a handle that all fields share. Keys and
 * clicks end in SetText, Focus or Blur, which change the state, call Show to refresh the label and
 * placeholder, and raise any signal last, so that a handler finds the field up to date.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"

QUELLAN_COMPONENT(TextInput);

namespace {

constexpr double kBlinkSeconds = 1;

Ref<TextInput> focused;

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

std::string FirstCharacters(std::string utf8, int count) {
    // Only a byte that starts a character lowers the count, so a character is never split: "né"
    // cut to 1 loses both bytes of the é. A count below one empties the string, which makes
    // Backspace in an empty field harmless.
    utf8.erase(std::ranges::find_if(utf8, [&](char byte) { return StartsCharacter(byte) && --count < 0; }), utf8.end());
    return utf8;
}

}  // namespace

Ref<TextInput> TextInput::Focused() { return focused; }

void TextInput::SetText(std::string text) {
    text = FirstCharacters(std::move(text), maxLength_);
    if (text == text_) return;
    text_ = text;
    Show();
    // Passes the local copy, which stays as it is even if a handler sets the text again.
    onValueChanged(text);
}

void TextInput::Focus() {
    if (focused && focused.Get() != this) focused->Blur();
    focused = this;
    Show();
}

void TextInput::Blur() {
    if (focused.Get() != this) return;
    focused = nullptr;
    Show();
    onEndEdit(std::string(text_));
}

void TextInput::OnKey(Key key) {
    if (key == Key::Enter || key == Key::Escape) Blur();
    if (key == Key::Backspace) SetText(FirstCharacters(text_, std::ranges::count_if(text_, StartsCharacter) - 1));
}

void TextInput::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Focus();
}

void TextInput::OnUpdate() {
    if (focused.Get() == this) Show();
}

void TextInput::Show() {
    const bool typing = focused.Get() == this;
    if (placeholder_) placeholder_->SetActive(text_.empty() && !typing);
    if (!label_) return;
    // What the player types is never markup.
    label_->SetRich(false);
    const bool caretLit = std::fmod(Clock::RealTime(), kBlinkSeconds) < kBlinkSeconds / 2;
    label_->SetText(typing ? text_ + (caretLit ? "|" : " ") : text_);
}
