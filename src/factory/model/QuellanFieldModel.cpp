/*
 * Joins a field's saved record to its row in the tables. What changes in play, the unlocked state
 * and the growth of the plots, is read from and written to the shared record, so a rebuilt model
 * over the same record sees it; the rest comes from the row.
 */
#include "factory/model/QuellanFieldModel.h"

#include <algorithm>

#include "data/DicStatic.h"
#include "data/TableText.h"
#include "framework/events/EvtDispatcher.h"
#include "save/ChapterInfo.h"

// `harvester` is declared before `info_` and so is built first, while `info` has not been moved
// from yet; `data_` in turn needs `info_`.
QuellanFieldModel::QuellanFieldModel(std::shared_ptr<QuellanFieldInfo> info)
    : harvester(std::make_shared<HarvesterModel>(info->harvester)),
      info_(std::move(info)),
      data_(DicStatic::GetQuellanFieldById(info_->id)),
      unlockPrice_(TableText::Amount(data_->UnlockPrice)),
      unlockChapter_(data_->UnlockChapter) {
    // IsSoldInChapter does a binary search and needs ascending ids.
    std::ranges::sort(unlockChapter_);
}

int QuellanFieldModel::GetId() const { return data_->Id; }
int QuellanFieldModel::GetQuellanFieldId() const { return data_->QuellanFieldId; }
const std::string& QuellanFieldModel::GetName() const { return data_->Name; }
const std::string& QuellanFieldModel::GetArea() const { return data_->Area; }
const std::string& QuellanFieldModel::GetProduceQuantity() const { return data_->ProduceQuantity; }

bool QuellanFieldModel::IsSoldInChapter(int chapterId) const {
    return std::ranges::binary_search(unlockChapter_, chapterId);
}

bool QuellanFieldModel::IsUnlocked() const { return info_->isUnlocked; }

void QuellanFieldModel::SetUnlocked(bool unlocked) {
    // Setting the same state again raises no event.
    if (unlocked == info_->isUnlocked) return;
    info_->isUnlocked = unlocked;
    EvtDispatcher::Trigger(Events::OnFieldUnlocked, {shared_from_this()});
}

const std::vector<float>& QuellanFieldModel::GetPercents() const { return info_->percent; }
void QuellanFieldModel::SetPercents(std::vector<float> percents) { info_->percent = std::move(percents); }
float QuellanFieldModel::GetPercent(int plot) const { return info_->GetPercent(plot); }
void QuellanFieldModel::SetPercent(int plot, float percent) { info_->SetPercent(plot, percent); }
