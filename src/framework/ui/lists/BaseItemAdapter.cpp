/*
 * Binds a row's view before its own setup runs, and on disposal drops its subscriptions and click
 * handlers.
 */
#include "framework/ui/lists/BaseItemAdapter.h"

#include "engine/ui/Button.h"

inline namespace CFramework {

void BaseItemAdapter::Attach(const Ref<SceneObject>& object) {
    gameObject = object;
    BindView();
    Init();
}

void BaseItemAdapter::Dispose() {
    subscriptions_.Release();
    if (SelfBtn) SelfBtn->onClick.Clear();
}

}  // namespace CFramework
