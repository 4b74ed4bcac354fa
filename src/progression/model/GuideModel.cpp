/*
 * Turns a row of the guide table into a running step: the constructor looks the row up once, and
 * the getters read and interpret it.
 */
#include "progression/model/GuideModel.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/DicStatic.h"
#include "framework/localization/Localize.h"

namespace {

// The order matters, because IsSavePoint and IsCompeleter compare with >=: a row with 3 is
// remembered and also closes the overlay, one with 2 is only remembered.
enum SavePoint { kPlain, kAutoNext, kRemembered, kEndsChain };

}  // namespace

GuideModel::GuideModel(int id, Ref<SceneObject> target, bool targetIsShow)
    : data_(DicStatic::GetGuideDataById(id)), target_(std::move(target)), targetIsShow_(targetIsShow) {
    if (!data_) throw std::out_of_range(fmt::format("the guide has no step {}", id));
    desc_ = HasText() ? Localize(fmt::format("Guide{}", id)) : data_->Desc;
}

int GuideModel::GuideId() const { return data_->GuideId; }
int GuideModel::NextGuideId() const { return data_->NextGuideId; }
const std::string& GuideModel::TargetStr() const { return data_->Target; }
int GuideModel::ShowType() const { return data_->Type; }
bool GuideModel::HasText() const { return data_->Desc != "-1"; }
bool GuideModel::IsAutoNext() const { return data_->SavePoint == kAutoNext; }
bool GuideModel::IsSavePoint() const { return data_->SavePoint >= kRemembered; }
bool GuideModel::IsCompeleter() const { return data_->SavePoint >= kEndsChain; }
