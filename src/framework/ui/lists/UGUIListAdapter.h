#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/ui/lists/BaseItemAdapter.h"

class RectTransform;
class Template;

inline namespace CFramework {

/// A list: it sits on the object that holds the rows, makes one row for each element and reuses the rows by index on
/// every later fill. All its rows are of one class, and are named "Row0", "Row1" ...
class UGUIListAdapter final : public Component {
public:
    /// What a row is made from: an object of the panel, which is then hidden, or else a template.
    Ref<SceneObject> itemObj;
    const Template* itemTemplate = nullptr;
    /// The viewport that `MoveIndex` scrolls in; the list's parent unless given.
    Ref<RectTransform> Mask;
    QUELLAN_FIELDS(itemObj, itemTemplate, Mask);

    /// Runs once, at the end of the next fill that completes.
    Action OnCompelete;
    /// Handed to each new row, for effects that must draw above the panel.
    int CurrentSortLayer = -1;

    template <class Row>
    void SetData(std::vector<typename Row::Element> elements) {
        Store<Row>(std::move(elements));
        Fill();
    }

    /// As SetData, but the rows appear one after another.
    template <class Row>
    void SetData_anim(std::vector<typename Row::Element> elements) {
        Store<Row>(std::move(elements));
        StartRoutine(FillStaggered());
    }
    void StopUpdateView_Anim() { StopAllRoutines(); }

    /// The number of elements.
    int Count() const { return count_; }

    /// Throws when no fill has reached that index, or when the rows are of another class.
    template <class Row = BaseItemAdapter>
    std::shared_ptr<Row> GetItem(int index) const {
        return SharedFrom(&dynamic_cast<Row&>(*itemPool_.at(index)));
    }

    /// -1 for none. A click changes it without a redraw.
    int SelectIndex() const { return selectIndex_; }
    void SetSelectIndex(int index);

    /// Scrolls until the row shows and selects it. After an animated move the selection is only a pulse. Made for a
    /// column whose pivot is at its top, in a viewport whose pivot is at its centre.
    void MoveIndex(int index, bool needTween, bool needCenter = false);

private:
    using RowPtr = std::shared_ptr<BaseItemAdapter>;
    using Presenter = std::function<void(BaseItemAdapter&, int)>;

    template <class Row>
    void Store(std::vector<typename Row::Element> elements) {
        itemAdpterType_ = []() -> RowPtr { return std::make_shared<Row>(); };
        count_ = static_cast<int>(elements.size());
        present_ = std::make_shared<Presenter>([elements = std::move(elements)](BaseItemAdapter& row, int index) {
            dynamic_cast<Row&>(row).UpdateView(index, elements[index]);
        });
    }

    void OnCreate() override;
    void OnDestroy() override;

    bool CanFill();
    void Fill();
    Routine FillStaggered();
    void ShowRow(int index);
    void FinishFill();
    void CreateRow();
    int RowCount() const { return static_cast<int>(itemPool_.size()); }
    Vec3 PositionShowing(int index, bool needCenter);
    void PulseSelection(int index);

    RowPtr (*itemAdpterType_)() = nullptr;
    /// Owns the elements. Shared, because a row may refill the list while it is being shown one of them.
    std::shared_ptr<Presenter> present_;
    int count_ = 0;
    int selectIndex_ = -1;
    std::vector<RowPtr> itemPool_;
};

}  // namespace CFramework
