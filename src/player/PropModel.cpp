/*
 * Joins a prop record with its row from the item table, and answers for the amount, type, texts
 * and icons. All constructors end in the one that takes a PropInfo; it shares that record instead
 * of copying it, so a change to the model is also a change to the record. Amounts are written
 * through SetPropNum, which updates the model and the record together.
 */
#include "player/PropModel.h"

#include <algorithm>
#include <limits>

#include "data/Const.h"
#include "data/DicStatic.h"
#include "data/TableText.h"
#include "engine/core/Format.h"
#include "factory/model/ChapterModel.h"
#include "framework/localization/Localize.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/ThemeType.h"
#include "player/DataStatic.h"
#include "player/PlayerModel.h"
#include "save/PropInfo.h"

namespace {

constexpr int kUnknownItemId = 0;
constexpr int kLargestSmallHeap = 50;

// Falls back from the id's own row to the row of the unknown item, and then to an empty row, so
// data_ can be read without a null check.
std::shared_ptr<const ItemData> ItemRow(int id) {
    if (auto row = DicStatic::GetItemDataById(id)) return row;
    if (auto row = DicStatic::GetItemDataById(kUnknownItemId)) return row;
    return std::make_shared<ItemData>();
}

bool FitsInt(const BigInt& amount) {
    return amount >= std::numeric_limits<int>::min() && amount <= std::numeric_limits<int>::max();
}

}  // namespace

PropModel::PropModel(int id, const BigInt& amount) : PropModel(PropInfo::GetNew(id, amount)) {}

PropModel::PropModel(std::string_view text) : PropModel(PropInfo::GetNew(text)) {}

// The row is looked up through propInfo_, since info has been moved from by then. This needs
// propInfo_ to be declared before data_ in the class.
PropModel::PropModel(std::shared_ptr<PropInfo> info) : propInfo_(std::move(info)), data_(ItemRow(propInfo_->PropId)) {
    // The text amount takes precedence, and the int counts only when the text is empty. A record
    // with just PropNum 5 thus gets "5" as its text too.
    SetPropNum(propInfo_->BigPropNum.empty() ? BigInt(propInfo_->PropNum) : BigInt::Parse(propInfo_->BigPropNum));
}

PropList PropModel::ParseList(std::string_view text, char separator) {
    PropList props;
    for (std::string_view entry : TableText::Entries(text, separator)) props.push_back(New(entry));
    return props;
}

PropList PropModel::Info2Model(const Records<PropInfo>& infos) {
    PropList props;
    for (const auto& info : infos) props.push_back(std::make_shared<PropModel>(info));
    return props;
}

Records<PropInfo> PropModel::Model2Info(const PropList& props) {
    Records<PropInfo> infos;
    for (const PropPtr& prop : props) infos.push_back(prop->GetPropInfo());
    return infos;
}

// Gives the first prop with the id, or null when there is none.
PropPtr PropModel::Find(const PropList& props, int id) {
    const auto found = std::ranges::find(props, id, &PropModel::GetPropId);
    return found == props.end() ? nullptr : *found;
}

int PropModel::GetPropId() const { return propInfo_->PropId; }
void PropModel::SetPropId(int id) { propInfo_->PropId = id; }
int PropModel::GetPropNumToInt() const { return propInfo_->PropNum; }

void PropModel::SetPropNum(const BigInt& amount) {
    propNum_ = amount;
    propInfo_->BigPropNum = propNum_.ToString();
    // The int field is refreshed only when the amount fits. 3000000000 is held by the big number
    // and its text alone, so amounts that may grow this large should be read through GetPropNum.
    if (FitsInt(propNum_)) propInfo_->PropNum = propNum_.ToInt();
}

float PropModel::GetMultiple() const { return propInfo_->Multiple; }
void PropModel::SetMultiple(float multiple) { propInfo_->Multiple = multiple; }
BigInt PropModel::ToMultiple() const { return NumberUtils::Mutifloat(propNum_, GetMultiple()); }

PropType PropModel::GetPropType() const { return static_cast<PropType>(data_->Type); }
int PropModel::GetType2() const { return data_->Type2; }
int PropModel::GetQuality() const { return data_->Quality; }
// Relies on the chest ids lying in one unbroken range, both ends included.
bool PropModel::IsChest() const { return GetPropId() >= Const::FreeChest && GetPropId() <= Const::EpicChest; }

std::string PropModel::GetName() const {
    // A manager's name is the same in every language.
    return GetPropType() == PropType::ManagerSoul ? data_->Name : Localize(data_->Name);
}

std::string PropModel::GetDesc() const { return Localize(data_->Desc); }

std::string PropModel::GetIconUrl() const {
    // Only the money icon has a place for the theme name, so other props need no current chapter.
    if (GetPropId() != Const::Money) return data_->Icon;
    return Format(data_->Icon, EnumName(DataStatic::player->GetCurrentNormalChapter()->GetThemeType()));
}

std::string PropModel::GetBigIconUrl() const {
    const int id = GetPropId();
    const bool heapsUp = id == Const::Money || id == Const::Gem || id == Const::ConstructionPoints;
    // Applies to three kinds of prop: 50 still shows the plain icon and 51 the "_More" one.
    return heapsUp && propNum_ > kLargestSmallHeap ? data_->BigIcon + "_More" : data_->BigIcon;
}

std::string PropModel::GetRewardIconUrl() const {
    // The id is tested first, so the player is asked only for money.
    const bool isActivityMoney = GetPropId() == Const::Money && DataStatic::player->GetIsAtActivityChapter();
    return isActivityMoney ? data_->RewardIcon + "_Activity" : data_->RewardIcon;
}
