#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

inline namespace CFramework {

/// On every symbol of a reel: the reward that it shows.
class SlotRewardItemCom final : public Component {
public:
    int rewardId = 0;
    QUELLAN_FIELDS(rewardId);
};

QUELLAN_ENUM(eRollerDirection, Vertical_dowm, Vertical_up, Horizontal_left, Horizontal_right);

/// One reel of a slot machine. It creeps, speeds up, slows down, lets its target slip just past the centre and settles
/// back on it. Reels land one after another, in the order they were made; make and dispose of them as a group.
class UIRollerAnimManager final : public Object {
public:
    /// `space` is the gap between symbols, `offset` shifts the two beside the centre sideways, and `targetScale` is a
    /// symbol's scale away from the centre. Only the downward and the leftward direction are supported.
    UIRollerAnimManager(std::vector<Ref<SceneObject>> images, eRollerDirection direction, Action onLanded, float space,
                        float offset = 0, Vec3 targetScale = Vec3(1));

    /// Seconds of spinning after a delay, and the top speed in symbols a second.
    void SetAnim(float duration, float delay, float speed);
    /// Starts a spin. Throws unless `UIRollerAnimList::SetRewardId` has given it a target.
    void Anim();
    void Dispose();

private:
    friend class UIRollerAnimList;

    struct Symbol {
        Ref<SceneObject> image;
        /// Its place among the slots.
        float progress = 0;
    };

    Routine Spin();
    Routine Govern();
    void Move(Symbol& symbol);
    bool MayLandOn(const Symbol& symbol) const;

    int id_ = 0;
    std::vector<Symbol> symbols_;
    /// One more than there are symbols.
    std::vector<Vec3> slots_;
    int centreSlot_ = 0;
    Vec3 originScale_;
    Vec3 targetScale_;
    Action onLanded_;

    float duration_ = 0;
    float delay_ = 0;
    float topSpeed_ = 0;

    int rewardIndex_ = 0;
    float time_ = 0;
    float speed_ = 0;
    bool settling_ = false;
    bool landed_ = false;
};

/// The reels that exist, by the number that each got when it was made.
class UIRollerAnimList {
public:
    /// Gives each id to the first reel that has no target.
    static void SetRewardId(const std::vector<int>& ids);
    static bool IsStop(int key);
    static int GetDicCount();
    static void Add(int key, UIRollerAnimManager& reel);
    static void Remove(int key);
};

}  // namespace CFramework
