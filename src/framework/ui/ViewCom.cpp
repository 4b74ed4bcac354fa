#include "framework/ui/ViewCom.h"

inline namespace CFramework {

void ViewCom::OnCreate() {
    // A clone, or a view that was added in code, has not been loaded.
    ResolveWidgets();
    OnBound();
}

void ViewCom::OnDestroy() {
    subscriptions_.Release();
    OnReleased();
}

void ViewCom::ResolveWidgets() {
    for (WidgetPath* widget : std::exchange(widgets_, {})) widget->Resolve(Owner());
}

}  // namespace CFramework
