/*
 * Serves rows and columns with one algorithm, indexing vectors by `axis_` along the line and by `1
 * - axis_` across it. The base group calls SizeItems before the children lay themselves out,
 * Measure when its size is wanted, and Arrange last. Arrange first settles a shortage or surplus
 * of length and only then places the items, as each place depends on the lengths before it.
 */
#include "engine/ui/LineLayout.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

QUELLAN_COMPONENT(RowLayout);
QUELLAN_COMPONENT(ColumnLayout);

namespace {

float GrowthOf(const RectTransform& item) {
    const auto* element = item.Owner().ComponentPointer<LayoutElement>();
    return element ? element->grow : 0;
}

void SetLength(RectTransform& item, int axis, float length) {
    Vec2 size = item.Size();
    size[axis] = std::max(length, 0.0f);
    item.SetSize(size);
}

}  // namespace

void LineLayout::SizeItems(const ItemList& items) const {
    const Vec2 room = Inner().Size();
    const auto count = static_cast<float>(items.size());
    for (RectTransform* item : items) {
        if (stretch_) SetLength(*item, 1 - axis_, room[1 - axis_]);
        // Three children in a room of 320 with gaps of 10 get (320 - 20) / 3 = 100 each. Without
        // items the loop does not run, so the count is not zero here.
        if (equal_) SetLength(*item, axis_, (room[axis_] - Spacing()[axis_] * (count - 1)) / count);
    }
}

Vec2 LineLayout::Measure(const ItemList& items) const {
    Vec2 size;
    for (const RectTransform* item : items) {
        if (item != items.front()) size[axis_] += Spacing()[axis_];
        // An item that grows adds no length, because its length is made from what the others leave
        // over. Its breadth still counts.
        if (GrowthOf(*item) <= 0) size[axis_] += item->Size()[axis_];
        size[1 - axis_] = std::max(size[1 - axis_], item->Size()[1 - axis_]);
    }
    return size;
}

void LineLayout::SqueezeLabels(const ItemList& items, float excess) const {
    ItemList labels;
    float total = 0;
    for (RectTransform* item : items) {
        const Ref<ContentFitter> fitter = item->GetComponent<ContentFitter>();
        if (!fitter || !fitter->Fits(axis_) || !item->GetComponent<Text>()) continue;
        labels.push_back(item);
        total += item->Size()[axis_];
    }
    if (total <= 0) return;
    // Labels give way in proportion: an excess of 30 takes labels of 100 and 50 to 80 and 40. An
    // excess above their total ends at zero in SetLength.
    for (RectTransform* label : labels) SetLength(*label, axis_, label->Size()[axis_] * (1 - excess / total));
}

void LineLayout::ShareSpareRoom(const ItemList& items, float spare) const {
    float shares = 0;
    for (const RectTransform* item : items) shares += GrowthOf(*item);
    for (RectTransform* item : items) {
        if (GrowthOf(*item) <= 0) continue;
        // With 200 to spare, growths of 1 and 3 get 50 and 150; a negative spare gives zero.
        SetLength(*item, axis_, spare * GrowthOf(*item) / shares);
        // The nested group was laid out before this length was known, so it has to arrange its
        // children again.
        if (const Ref<LayoutGroup> group = item->GetComponent<LayoutGroup>()) group->Rebuild();
    }
}

void LineLayout::Arrange(const ItemList& items) {
    const Rect inner = Inner();
    const float spare = inner.Size()[axis_] - Measure(items)[axis_];
    if (spare < 0) SqueezeLabels(items, -spare);
    ShareSpareRoom(items, spare);

    const float gap = Spacing()[axis_];
    // Starting one gap short makes n items count n - 1 gaps.
    float length = -gap;
    for (const RectTransform* item : items) length += item->Size()[axis_] + gap;

    // Places rise along the axis, so a column's first child comes last.
    ItemList rising = items;
    // A column is turned round unless `reverse_` is set, a row only when it is.
    if (reverse_ != (axis_ == 1)) std::ranges::reverse(rising);
    float next = inner.Min()[axis_] + (inner.Size()[axis_] - length) * Align()[axis_];
    for (RectTransform* item : rising) {
        Vec2 corner = inner.Min() + (inner.Size() - item->Size()) * Align();
        corner[axis_] = next;
        Place(*item, corner);
        next += item->Size()[axis_] + gap;
    }
}
