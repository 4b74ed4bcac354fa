#include "framework/ui/widgets/TabColorAreaCom.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

inline namespace CFramework {

QUELLAN_COMPONENT(TabColorAreaCom);

void TabColorAreaCom::OnCreate() {
    if (buttons.size() != tabs.size()) throw std::logic_error("Tab buttons cannot match tab gameobjects!");
    for (int i = 0; i < std::ssize(buttons); ++i)
        AddButtonListener(buttons[i], Bind(this, &TabColorAreaCom::Select), i);
    Refresh();
}

void TabColorAreaCom::Select(int index) {
    Log::Info("index::" + std::to_string(index));
    currentIndex = index;
    Refresh();
}

void TabColorAreaCom::Refresh() const {
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i]->TargetGraphic()->SetColor(i == currentIndex ? selectColor : unSelectColor);
        tabs[i]->SetActive(i == currentIndex);
    }
}

}  // namespace CFramework
