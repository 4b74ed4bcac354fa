/*
 * Shows a manager's look and, for one who strolls, walks the figure to and fro for as long as the
 * routine runs. The base Init shows a look on each call, while the derived classes go through
 * InitOnce, which does so once and then starts either the stroll or the standing gestures of
 * ManagerFigure.
 */
#include "factory/scene/ManagerCom.h"

#include "engine/core/Log.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "factory/scene/EmojiCom.h"
#include "framework/utils/Extend.h"
#include "framework/utils/SceneObjectExtension.h"
#include "player/DataStatic.h"

QUELLAN_COMPONENT(ManagerCom);
QUELLAN_COMPONENT(ConstructionManagerCom);
QUELLAN_COMPONENT(VillageManagerCom);

namespace {
constexpr float kMoveSpeed = 5;
constexpr float kTurnSeconds = 0.5f;
constexpr float kGestureSeconds = 2;
constexpr float kStandSeconds = 10;
}  // namespace

void ManagerCom::Init(const std::string& meshName) {
    std::vector<Ref<SceneObject>> looks = ManagerObj->Children();
    // ShowLook hides whatever does not bear the name, so children that are not looks must be taken
    // out first.
    std::erase_if(looks, [](const Ref<SceneObject>& child) { return !child->GetComponent<Animation>(); });
    ShowLook(looks, meshName);
    Trace("init");
}

void ManagerCom::InitOnce(const std::string& meshName, bool strolls) {
    // A second stroll would move the same figure against the first.
    if (std::exchange(isInited_, true)) return;
    ManagerCom::Init(meshName);
    if (!strolls) return PlayRandomAnim();
    Routine::Start(Stroll());
}

Routine ManagerCom::Stroll() {
    const Vec3 home = SplinePosRoot->Child(0)->Position();
    const Vec3 away = SplinePosRoot->Child(1)->Position();
    ManagerObj->SetPosition(home);
    LookAtXZ(*ManagerObj, away);
    while (true) {
        PlayGesture();
        co_await Seconds(kGestureSeconds);
        Trace("play loop anim1");
        co_await WalkTo(away);
        Trace("play loop anim2");
        PlayEmoji();
        co_await RealSeconds(kStandSeconds);
        co_await TurnTo(home);
        Trace("play loop anim3");
        co_await WalkTo(home);
        Trace("play loop anim4");
        co_await TurnTo(away);
        Trace("play loop anim5");
    }
}

Routine ManagerCom::WalkTo(Vec3 goal) {
    Play("animation_Walk");
    // The time follows from the distance, so the pace stays even: 10 units at speed 5 take 2
    // seconds.
    const float seconds = glm::distance(ManagerObj->Position(), goal) / kMoveSpeed;
    co_await Tween::Move(ManagerObj, goal, seconds).SetEase(Ease::Linear).RealTime();
    Play("animation_Standing_2");
}

Routine ManagerCom::TurnTo(Vec3 target) {
    // The height difference is dropped, so the figure turns without tilting up or down.
    co_await Tween::Rotate(ManagerObj, LookRotation(WithY(target - ManagerObj->Position(), 0)), kTurnSeconds)
        .RealTime();
}

void ManagerCom::Trace(std::string_view step) const {
    if (DataStatic::isDebuggerModel) Log::Error(Name + "   " + std::string(step));
}
