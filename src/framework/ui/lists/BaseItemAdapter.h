#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "framework/ui/ViewCom.h"

class Button;

inline namespace CFramework {

/// The logic of one row of a UGUIListAdapter. Rows derive from ListRow, which gives them their types.
class BaseItemAdapter : public Object {
public:
    Ref<SceneObject> gameObject;
    /// For the row's own use; the list never reads it.
    bool canTouch = true;
    /// The button on the row's root, if any. Set after `Init`.
    Ref<Button> SelfBtn;
    /// The list's `CurrentSortLayer` when the row was made.
    int currentSortLayer = -1;
    /// Set on the last row by a staggered fill.
    bool lastItem = false;

    /// Gives the row its object and runs `Init`. The list does this; so may a panel that embeds a single row.
    void Attach(const Ref<SceneObject>& object);

    virtual void Init() {}
    /// After every `UpdateView`.
    virtual void SetSelect(bool /*isSelect*/) {}
    /// `SelfBtn` was clicked.
    virtual void OnClickItem() {}
    /// When the list is destroyed. An override calls this too.
    virtual void Dispose();

protected:
    // Both last until `Dispose`.
    void Listen(Events event, Subscriptions::Listener listener) { subscriptions_.Listen(event, std::move(listener)); }
    void EveryFrame(Action action) { subscriptions_.EveryFrame(std::move(action)); }

private:
    virtual void BindView() {}

    Subscriptions subscriptions_;
};

/// A row that shows one `Data` through its view binding, which is ready before `Init`.
template <class View, class Data>
class ListRow : public BaseItemAdapter {
public:
    using Element = Data;

    Ref<View> m_panel;

    virtual void UpdateView(int index, const Element& element) = 0;

private:
    void BindView() final { m_panel = BindViewTo<View>(*gameObject); }
};

/// A row outside any list, on an object of a panel's own template. The panel calls `Dispose` when it closes.
template <class Row>
std::shared_ptr<Row> EmbedRow(const Ref<SceneObject>& object) {
    auto row = std::make_shared<Row>();
    row->Attach(object);
    return row;
}

}  // namespace CFramework
