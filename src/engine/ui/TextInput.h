#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

/// A field to type in. A click gives it the keyboard; Enter, Escape or a press elsewhere takes it away.
class TextInput final : public Selectable {
public:
    /// The field that has the keyboard, or an empty handle.
    static Ref<TextInput> Focused();

    const std::string& GetText() const { return text_; }
    /// Cuts it to `maxLength` characters, and raises `onValueChanged` when that is a change.
    void SetText(std::string text);
    void Focus();
    void Blur();
    void OnKey(Key key);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    QUELLAN_DERIVED_FIELDS(Selectable, text_, maxLength_, label_, placeholder_);

private:
    void OnCreate() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override { Blur(); }

    void Show();

    std::string text_;
    int maxLength_ = 200;
    Ref<Text> label_;
    /// Shown while the field is empty and not being typed in.
    Ref<SceneObject> placeholder_;
};
