#include "framework/ui/widgets/UIRollerAnimManager.h"

#include <map>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

inline namespace CFramework {

QUELLAN_COMPONENT(SlotRewardItemCom);

namespace {

constexpr float kGovernorSeconds = 0.05f;

// Speeds in slots a second, and their changes in one beat of the governor.
constexpr float kCreepSpeed = 0.5f, kCreepGain = 0.05f;
constexpr float kRunUpGain = 0.2f;
constexpr float kSlowSpeed = 1.5f, kSlowingLoss = 0.1f;
constexpr float kReturnSpeed = -1, kReturnLoss = 0.5f;

// Fractions of a slot past the centre.
constexpr float kLeastOvershoot = 0.2f;
constexpr float kMostOvershoot = 0.5f;
constexpr float kLandingWindow = 0.05f;

std::map<int, Ref<UIRollerAnimManager>>& Reels() {
    static std::map<int, Ref<UIRollerAnimManager>> reels;
    std::erase_if(reels, [](const auto& entry) { return !entry.second; });
    return reels;
}

}  // namespace

UIRollerAnimManager::UIRollerAnimManager(std::vector<Ref<SceneObject>> images, eRollerDirection direction,
                                         Action onLanded, float space, float offset, Vec3 targetScale)
    : id_(UIRollerAnimList::GetDicCount()), targetScale_(targetScale), onLanded_(std::move(onLanded)) {
    if (images.size() < 2) throw std::invalid_argument("rewardImg is null");
    if (direction != eRollerDirection::Vertical_dowm && direction != eRollerDirection::Horizontal_left) {
        throw std::invalid_argument(std::string(EnumName(direction)) + ":eTumblingDirection false");
    }
    UIRollerAnimList::Add(id_, *this);

    const int count = static_cast<int>(images.size());
    const int axis = direction == eRollerDirection::Vertical_dowm ? 1 : 0;
    const float step = RectTransform::Of(*images.front()).Size()[axis] + space;
    centreSlot_ = count < 5 ? count - 2 : count - 3;
    originScale_ = images.front()->LocalScale();
    for (int slot = 0; slot <= count; ++slot) {
        Vec3& position = slots_.emplace_back(0);
        position[axis] = step * static_cast<float>(centreSlot_ - slot);
        if (std::abs(centreSlot_ - slot) == 1) position[1 - axis] = offset;
        if (slot == count) break;
        images[slot]->SetLocalPosition(position);
        symbols_.push_back({images[slot], static_cast<float>(slot)});
    }
}

void UIRollerAnimManager::SetAnim(float duration, float delay, float speed) {
    duration_ = duration;
    delay_ = delay;
    topSpeed_ = speed;
}

void UIRollerAnimManager::Anim() {
    if (rewardIndex_ == 0) throw std::logic_error("rewardIndex is null");
    Routine::StopAll(this);
    speed_ = time_ = 0;
    settling_ = landed_ = false;
    Routine::Start(Govern(), this);
    Routine::Start(Spin(), this);
}

void UIRollerAnimManager::Dispose() {
    Routine::StopAll(this);
    UIRollerAnimList::Remove(id_);
}

Routine UIRollerAnimManager::Govern() {
    while (!landed_) {
        const float spun = time_ - delay_;
        if (spun <= 0) {
            speed_ = std::min(speed_ + kCreepGain, kCreepSpeed);
        } else if (spun <= duration_ / 3) {
            speed_ = std::min(speed_ + kRunUpGain, topSpeed_);
        } else if (settling_) {
            speed_ = std::max(speed_ - kReturnLoss, kReturnSpeed);
        } else if (spun >= 2 * duration_ / 3) {
            speed_ = std::max(speed_ - kSlowingLoss, kSlowSpeed);
        }
        co_await RealSeconds(kGovernorSeconds);
    }
}

Routine UIRollerAnimManager::Spin() {
    while (!landed_) {
        co_await NextFixedStep();
        time_ += Clock::kFixedStep;
        // One distance for all, so that the symbols keep their spacing when the reel brakes.
        const float travel = Clock::kFixedStep * speed_;
        for (Symbol& symbol : symbols_) {
            symbol.progress += travel;
            Move(symbol);
        }
    }
    rewardIndex_ = 0;
    onLanded_();
}

void UIRollerAnimManager::Move(Symbol& symbol) {
    const auto count = static_cast<float>(symbols_.size());
    symbol.progress = std::fmod(symbol.progress + count, count);
    const int slot = static_cast<int>(symbol.progress);
    const float past = symbol.progress - static_cast<float>(slot);

    if (slot == centreSlot_ && MayLandOn(symbol)) {
        if (!settling_ && past >= kLeastOvershoot && past < kMostOvershoot) {
            speed_ = 0;
            settling_ = true;
        } else if (settling_ && past < kLandingWindow) {
            landed_ = true;
        }
    }
    symbol.image->SetLocalPosition(Lerp(slots_[slot], slots_[slot + 1], past));
    symbol.image->SetLocalScale(
        Lerp(originScale_, targetScale_, std::abs(symbol.progress - static_cast<float>(centreSlot_))));
}

bool UIRollerAnimManager::MayLandOn(const Symbol& symbol) const {
    return time_ - delay_ >= duration_ && symbol.image->Find<SlotRewardItemCom>("")->rewardId == rewardIndex_ &&
           (id_ == 0 || UIRollerAnimList::IsStop(id_ - 1));
}

void UIRollerAnimList::SetRewardId(const std::vector<int>& ids) {
    auto id = ids.begin();
    for (const auto& [key, reel] : Reels()) {
        if (id != ids.end() && reel->rewardIndex_ == 0) reel->rewardIndex_ = *id++;
    }
}

bool UIRollerAnimList::IsStop(int key) { return Reels().at(key)->landed_; }

int UIRollerAnimList::GetDicCount() { return static_cast<int>(Reels().size()); }

void UIRollerAnimList::Add(int key, UIRollerAnimManager& reel) {
    if (!Reels().emplace(key, &reel).second) throw std::logic_error("there is already a reel " + std::to_string(key));
}

void UIRollerAnimList::Remove(int key) { Reels().erase(key); }

}  // namespace CFramework
