/*
 * Shows a box's result that is already settled: the strip is built around the prize, and the spin
 * merely travels to it. The OpenRandomBox event leads to OpenUI and InitView, the first click
 * starts the spin, OnScrollOver presents the prize, and the second click moves on to
 * WorkItemPanel. One button serves both clicks, so its handler is exchanged between them.
 * PrizePosition has to agree with the place where MakeStrip inserts the prize.
 */
#include "features/workshop/panels/RandomBoxPanel.h"

#include "data/DataSources.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "features/workshop/panels/WorkItemPanel.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EvtDispatcher.h"
#include "progression/model/GuideManager.h"

QUELLAN_COMPONENT(RandomBoxItemCom);
QUELLAN_COMPONENT(RandomBoxPanelCom);

namespace {

// Counted before the prize goes in, so the finished strip has at least 51 pictures.
constexpr int kMinItemCount = 50;
constexpr int kSwapTimes = 20;
/// So that the window is still full when the strip stops.
constexpr int kItemsAfterPrize = 2;

constexpr float kSelectSeconds = 0.3f;
// Relative to a picture's normal size: one 130 wide grows to 150 as the prize, and shrinks to 120
// otherwise.
constexpr float kPrizeScale = 15.0f / 13;
constexpr float kOthersScale = 12.0f / 13;
constexpr Color kOthersTint{0.5f, 0.5f, 0.5f, 1};

// Needs at least one item. The prize's own item may also appear elsewhere in the strip, so the
// prize is known by its position and not by its id.
WorkItemList MakeStrip(const WorkItemList& items, const WorkItemPtr& prize) {
    const auto anywhere = [&] { return Random::Range(0, static_cast<int>(items.size())); };
    WorkItemList strip = items;
    for (int swap = 0; swap < kSwapTimes; ++swap) {
        const int one = anywhere();
        std::swap(strip[one], strip[anywhere()]);
    }
    while (std::ssize(strip) < kMinItemCount) strip.push_back(items[anywhere()]);
    strip.insert(strip.end() - kItemsAfterPrize, prize);
    return strip;
}

/// A box opened: the strip of what it could hold, and where in it the prize is.
void OpenBox(const Payload& box) { RandomBoxPanel::OpenUI(box.Get<WorkItemList>(0), box.Get<int>(1)); }

// Initialising this constant registers the listener when the program loads; its value has no use.
[[maybe_unused]] const bool kListens = (EvtDispatcher::AddListener(Events::OpenRandomBox, OpenBox), true);

}  // namespace

void RandomBoxItem::UpdateView(int, const WorkItemPtr& item) { m_panel->Icon->SetSprite(item->ItemModel().Data->Icon); }

void RandomBoxItem::SetSelect(bool isSelect) {
    ++selectedTime_;
    if (isSelect) {
        Tween::Scale(gameObject, kPrizeScale, kSelectSeconds);
    } else if (selectedTime_ > 1) {
        Tween::Tint(gameObject, kOthersTint, kSelectSeconds);
        Tween::Scale(gameObject, kOthersScale, kSelectSeconds);
    }
}

void RandomBoxPanel::OpenUI(const WorkItemList& items, int index) {
    Mgr::uiMgr->Add<RandomBoxPanel>()->InitView(items, index);
}

void RandomBoxPanel::InitView(const WorkItemList& items, int index) {
    // An index past the end falls back to the last item, so 12 in a list of 10 gives item 9. An
    // empty list throws.
    list_ = MakeStrip(items, items.at(std::min<size_t>(index, items.size() - 1)));
    m_panel->List->SetData<RandomBoxItem>(list_);
    m_panel->Strip->SetItemCount(static_cast<int>(list_.size()));
    m_panel->SpinBtn->onClick.Add(Bind(this, &RandomBoxPanel::OnClickSpinFirst));
    if (!GuideManager::isPass(GuideId::SpinBox)) {
        GuideManager::Ins().StartGuide(GuideId::SpinBox, m_panel->SpinBtn->OwnerRef());
    }
}

// With 50 pictures and the prize inserted before the last two, the size is 51 and the prize is at
// 48.
int RandomBoxPanel::PrizePosition() const { return static_cast<int>(list_.size()) - 1 - kItemsAfterPrize; }

void RandomBoxPanel::OnChangeTitleName(int, int centre) {
    m_panel->Title->SetText(list_.at(centre)->GetLocalizationName());
}

void RandomBoxPanel::OnClickSpinFirst() {
    // Without this, the old handler would still be there when the button comes back for
    // collecting, and that click would spin again.
    m_panel->SpinBtn->onClick.Clear();
    m_panel->SpinBtn->SetInteractable(false);
    // Set before the spin starts, so that the title follows the pictures from the first change.
    m_panel->Strip->onCenterItemChanged = Bind(this, &RandomBoxPanel::OnChangeTitleName);
    m_panel->Strip->Select(PrizePosition(), Bind(this, &RandomBoxPanel::OnScrollOver));
    GuideManager::Ins().CompleteStep(GuideId::SpinBox);
}

void RandomBoxPanel::OnScrollOver() {
    Mgr::audioMgr->PlaySound("Slot&WsReward");
    SetShown(m_panel->Light, true);
    SetShown(m_panel->Confetti, true);
    m_panel->List->SetSelectIndex(PrizePosition());
    // The light lies one step above the panel and the prize two, so it shines over the faded
    // pictures but behind the prize.
    m_panel->Light->GetOrAddComponent<Canvas>()->SetSortingOrder(GetCurrentSortLayer() + 1);
    const Ref<SceneObject> prize = m_panel->List->GetItem(PrizePosition())->gameObject;
    prize->GetOrAddComponent<Canvas>()->SetSortingOrder(GetCurrentSortLayer() + 2);

    m_panel->Title->SetText(list_.at(PrizePosition())->GetLocalizationName());
    m_panel->SpinBtn->SetTitle(Localize("RandomBoxPanel_Collect"));
    m_panel->SpinBtn->SetInteractable(true);
    m_panel->SpinBtn->onClick.Add(Bind(this, &RandomBoxPanel::OnClickSpinTwice));
    if (!GuideManager::isPass(GuideId::CollectBox)) {
        GuideManager::Ins().StartGuide(GuideId::CollectBox, m_panel->SpinBtn->OwnerRef());
    }
}

// Nothing is granted here, as the prize was filed and saved before the panel opened.
void RandomBoxPanel::OnClickSpinTwice() {
    GuideManager::Ins().CompleteStep(GuideId::CollectBox);
    Mgr::uiMgr->Add<WorkItemPanel>();
    CloseSelf();
}
