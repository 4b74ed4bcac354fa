#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

inline namespace CFramework {

/// A row of tab buttons: it colours the chosen one and shows its page alone.
class TabColorAreaCom final : public Component {
public:
    Color selectColor, unSelectColor;
    std::vector<Ref<Button>> buttons;
    /// A page for each button.
    std::vector<Ref<SceneObject>> tabs;
    int currentIndex = 0;
    QUELLAN_FIELDS(selectColor, unSelectColor, buttons, tabs, currentIndex);

    /// Has a click of `button` call back with `value`.
    template <class T>
    static void AddButtonListener(const Ref<Button>& button, std::type_identity_t<Callback<T>> callback, T value) {
        if (callback) button->onClick.Add(Unowned([callback, value] { callback(value); }));
    }

private:
    void OnCreate() override;
    void Select(int index);
    void Refresh() const;
};

}  // namespace CFramework
