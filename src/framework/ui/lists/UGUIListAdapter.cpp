/*
 * Shows a counted list through a pool of row objects, made on demand and reused by later fills. A
 * fill presents each index below the count and tells its row whether it is selected, then hides
 * the surplus rows and reports completion. A changed selection runs a whole fill again, and a
 * scroll ends by setting the selection, so either can call the presenter for every row.
 */
#include "framework/ui/lists/UGUIListAdapter.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/RectTransform.h"

inline namespace CFramework {

QUELLAN_COMPONENT(UGUIListAdapter);

namespace {

constexpr float kStaggerSeconds = 0.15f;
constexpr float kScrollSeconds = 0.5f;
/// A shorter way is not worth an animated move.
constexpr float kLeastScroll = 20;

}  // namespace

void UGUIListAdapter::OnCreate() {
    if (itemObj) itemObj->SetActive(false);
}

void UGUIListAdapter::OnDestroy() {
    // The count and the pool are emptied before the rows are disposed of, so code that Dispose
    // calls finds no rows here.
    count_ = 0;
    for (const RowPtr& row : std::exchange(itemPool_, {})) Guarded([&] { row->Dispose(); });
}

void UGUIListAdapter::SetSelectIndex(int index) {
    if (std::exchange(selectIndex_, index) != index) Fill();
}

bool UGUIListAdapter::CanFill() {
    if (!itemObj && !itemTemplate) {
        Log::Error("Not Set ListAdapter Item!!!");
        return false;
    }
    if (!itemAdpterType_) {
        Log::Error("Not Set ListAdapter itemAdpterType!!!");
        return false;
    }
    return true;
}

void UGUIListAdapter::Fill() {
    if (!CanFill()) return;
    for (int i = 0; i < count_; ++i) ShowRow(i);
    FinishFill();
}

Routine UGUIListAdapter::FillStaggered() {
    if (!CanFill()) co_return;
    for (int i = 0; i < count_; ++i) {
        ShowRow(i);
        if (i == count_ - 1) itemPool_[i]->lastItem = true;
        // Waits after the last row too, so four rows report completion after about 0.6 seconds.
        co_await Seconds(kStaggerSeconds);
    }
    FinishFill();
}

void UGUIListAdapter::ShowRow(int index) {
    while (index >= RowCount()) CreateRow();
    // CreateRow runs the row's own Init, so the index is checked against the count again after it.
    if (index >= count_) return;
    const RowPtr row = itemPool_[index];
    // The local copies hold the row and the presenter for the whole call, even if the presenter
    // has the list replace them.
    const std::shared_ptr<Presenter> present = present_;
    row->gameObject->SetActive(true);
    (*present)(*row, index);
    row->SetSelect(index == selectIndex_);
}

void UGUIListAdapter::FinishFill() {
    for (int i = count_; i < RowCount(); ++i) itemPool_[i]->gameObject->SetActive(false);
    // An empty list also hides children that are not rows of the pool.
    if (count_ == 0) {
        for (const auto& child : Owner().Children()) child->SetActive(false);
    }
    std::exchange(OnCompelete, nullptr)();
}

void UGUIListAdapter::CreateRow() {
    const int index = RowCount();
    if (itemObj) itemObj->SetActive(false);
    const Ref<SceneObject> object = itemObj ? itemObj->Clone(OwnerRef()) : itemTemplate->Instantiate(OwnerRef());
    object->SetName("Row" + std::to_string(index));
    object->SetActive(true);

    const RowPtr row = itemAdpterType_();
    row->currentSortLayer = CurrentSortLayer;
    // Joins the pool before Attach, so RowCount already includes the row while its Init runs.
    itemPool_.push_back(row);
    row->Attach(object);
    row->SelfBtn = object->GetComponent<Button>();
    if (!row->SelfBtn) return;
    row->SelfBtn->onClick.Add(Closure(this, [this, index] {
        // Set directly and not through SetSelectIndex: a click alone runs no fill and calls
        // SetSelect on no row.
        selectIndex_ = index;
        GetItem(index)->OnClickItem();
    }));
}

Vec3 UGUIListAdapter::PositionShowing(int index, bool needCenter) {
    Layout::RebuildNow(Owner());
    const int axis = GetComponent<ColumnLayout>() ? 1 : 0;
    const float view = (Mask ? Mask->Area() : RectTransform::Of(*Owner().Parent()).Area()).Size()[axis];
    // How far the row's end lies beyond a view that stands at the list's start. In a column with a
    // view of 600, a row 100 high at y = -750 gives 50 + 750 - 600 = 200, and the list goes to 300
    // + 200 = 500.
    const auto overhang = [&](int row) {
        SceneObject& object = *itemPool_[row]->gameObject;
        return RectTransform::Of(object).Size()[axis] / 2 - object.LocalPosition()[axis] - view;
    };
    const bool between = needCenter && index + 1 < RowCount();
    // Averaging with the next row stops the view's end halfway between the ends of both: 200 and
    // 300 give 250. The last row has no next one and uses its own.
    const float beyond = between ? (overhang(index) + overhang(index + 1)) / 2 : overhang(index);
    Vec3 position(0);
    position[axis] = view / 2 + std::max(beyond, 0.0f);
    // A row taller than the view, or centred beside a tall neighbour, would slide its head out of the top of the
    // view: it stops with its top edge at the view's.
    if (axis == 1) {
        SceneObject& row = *itemPool_[index]->gameObject;
        const float headAtTop = view / 2 - row.LocalPosition().y - RectTransform::Of(row).Size().y / 2;
        position.y = std::min(position.y, headAtTop);
    }
    return position;
}

void UGUIListAdapter::MoveIndex(int index, bool needTween, bool needCenter) {
    // Checked against the rows already made, so a move to a row that no fill has reached does
    // nothing.
    if (index < 0 || index >= RowCount()) return;
    const Vec3 target = PositionShowing(index, needCenter);
    if (!needTween) {
        Owner().SetLocalPosition(target);
        return SetSelectIndex(index);
    }
    // Stops an earlier scroll, which would otherwise go on setting the position against this one.
    Tween::KillAll(this);
    const Vec3 start = Owner().LocalPosition();
    if (glm::distance(start, target) <= kLeastScroll) return PulseSelection(index);
    Tween::Run(this, kScrollSeconds, [this, start, target](float t) {
        Owner().SetLocalPosition(glm::round(Tween::Blend(start, target, t)));
    }).OnComplete(Closure(this, [this, index] { PulseSelection(index); }));
}

// Leaves nothing selected: the first call fills with the row selected, the second fills again with
// none. If the row was the selection already, the first call does nothing and the row only hears
// that it is not selected.
void UGUIListAdapter::PulseSelection(int index) {
    SetSelectIndex(index);
    SetSelectIndex(-1);
}

}  // namespace CFramework
