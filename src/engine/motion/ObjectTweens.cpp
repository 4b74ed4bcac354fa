// The tweens of Tween.h that change a scene object. Each holds its object by a plain pointer,
// which is safe because a tween is never stepped once its target is gone.

#include <cmath>

#include "engine/motion/Curve.h"
#include "engine/motion/Tintable.h"
#include "engine/motion/Tween.h"

namespace {

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

// Tweens a whole vector property through a pair of member pointers. The lambdas capture by value,
// so they stay valid after this call returns.
Tween Change(SceneObject* object, Getter get, Setter set, Vec3 end, float seconds) {
    return Tween::To(
        object, [=] { return (object->*get)(); }, [=](Vec3 value) { (object->*set)(value); }, end, seconds);
}

Tween ChangeAxis(SceneObject* object, Getter get, Setter set, int axis, float end, float seconds) {
    // Reads the whole vector afresh at each step and replaces one component, so that something
    // else may move the object along the other axes meanwhile.
    const auto setAxis = [=](float value) {
        Vec3 whole = (object->*get)();
        whole[axis] = value;
        (object->*set)(whole);
    };
    return Tween::To(
        object, [=] { return (object->*get)()[axis]; }, setAxis, end, seconds);
}

/// How far out a punch is: it eases from one turning point to the next, each nearer than the last.
float PunchReach(float progress, int swings, float elasticity) {
    // Odd swings go out along the punch and even ones go back past rest, scaled by the elasticity.
    // With 4 swings and an elasticity of 0.5 the points are 0, 1, -0.375, 0.5 and 0.
    const auto turningPoint = [&](int swing) {
        if (swing == 0 || swing >= swings) return 0.0f;
        const float reach = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
        return swing % 2 == 1 ? reach : -reach * elasticity;
    };
    // The whole part picks the swing and the fraction is the progress within it. At a progress of
    // 1 both turning points are 0, so the object ends exactly at rest.
    const float position = progress * static_cast<float>(swings);
    const int swing = static_cast<int>(position);
    return Lerp(turningPoint(swing), turningPoint(swing + 1),
                ApplyEase(Ease::OutQuad, position - std::floor(position)));
}

Tween Punch(SceneObject* object, Getter get, Setter set, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // At least two swings are needed, one out and one back, since a single one would have 0 at
    // both ends. A vibrato of 10 over 0.1 seconds gives 1, which is raised to 2.
    const int swings = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
    const auto makeStep = [=]() -> Tween::Step {
        // The rest value is read when the step is made, not when the tween is, and each step sets
        // an offset from it, so errors do not add up.
        return
            [=, rest = (object->*get)()](float t) { (object->*set)(rest + punch * PunchReach(t, swings, elasticity)); };
    };
    // PunchReach already eases each swing, so another ease over the whole would distort their
    // timing.
    return Tween::Deferred(object, seconds, makeStep).SetEase(Ease::Linear);
}

}  // namespace

Tween Tween::Move(Subject object, Vec3 position, float seconds) {
    return Change(&*object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween Tween::MoveY(Subject object, float y, float seconds) {
    return ChangeAxis(&*object, &SceneObject::Position, &SceneObject::SetPosition, 1, y, seconds);
}

// The end is in the parent's space, so the object is still carried along if its parent moves
// during the tween.
Tween Tween::LocalMove(Subject object, Vec3 position, float seconds) {
    return Change(&*object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween Tween::LocalMoveX(Subject object, float x, float seconds) {
    return ChangeAxis(&*object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0, x, seconds);
}

Tween Tween::LocalMoveY(Subject object, float y, float seconds) {
    return ChangeAxis(&*object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, y, seconds);
}

Tween Tween::Path(Subject object, std::vector<Vec3> points, float seconds) {
    return Deferred(&*object, seconds, [o = &*object, points = std::move(points)]() mutable -> Step {
        // The curve starts where the object is when the step is made. The lambda is mutable
        // because it adds this point to its own copy of the list.
        points.insert(points.begin(), o->Position());
        return [o, curve = Curve::Smooth(points, false)](float t) {
            // Scaling by the length moves the object evenly along the curve, however far apart the
            // points are. Curve::At holds distances beyond the ends, so an ease that overshoots
            // stops there.
            o->SetPosition(curve.At(t * curve.Length()).position);
        };
    });
}

Tween Tween::Rotate(Subject object, Quat rotation, float seconds) {
    return Deferred(&*object, seconds, [o = &*object, rotation]() -> Step {
        // Slerp takes the shorter way round, so this turns by 180 degrees at most; Spin is the one
        // for whole turns.
        return [=, start = o->Rotation()](float t) { o->SetRotation(glm::slerp(start, rotation, t)); };
    });
}

Tween Tween::LocalRotate(Subject object, Vec3 degrees, float seconds) {
    return Deferred(&*object, seconds, [o = &*object, end = FromEuler(degrees)]() -> Step {
        return [=, start = o->LocalRotation()](float t) { o->SetLocalRotation(glm::slerp(start, end, t)); };
    });
}

Tween Tween::Spin(Subject object, Vec3 degrees, float seconds) {
    return Deferred(&*object, seconds, [o = &*object, degrees]() -> Step {
        // The angles are scaled before they become a rotation, so turns beyond 180 degrees
        // survive: 720 degrees is at 360 when t is 0.5. Multiplying on the right applies the spin
        // about the object's own starting axes.
        return [=, start = o->LocalRotation()](float t) { o->SetLocalRotation(start * FromEuler(degrees * t)); };
    });
}

Tween Tween::Scale(Subject object, Vec3 scale, float seconds) {
    return Change(&*object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Tween::Tint(Subject object, Color color, float seconds) {
    SceneObject* o = &*object;
    // The tintable is looked up at each read and write, so the tween holds nothing but the object
    // between steps.
    return To(
        o, [o] { return TintableOf(*o).GetColor(); }, [o](Color now) { TintableOf(*o).SetColor(now); }, color, seconds);
}

Tween Tween::Fade(Subject object, float alpha, float seconds) {
    SceneObject* o = &*object;
    return To(
        o, [o] { return FadeableOf(*o).Alpha(); }, [o](float now) { FadeableOf(*o).SetAlpha(Clamp01(now)); }, alpha,
        seconds);
}

Tween Tween::PunchPosition(Subject object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(&*object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, punch, seconds, vibrato,
                 elasticity);
}

// The punch is in degrees and is added to the Euler angles one axis at a time.
Tween Tween::PunchRotation(Subject object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(&*object, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, punch, seconds, vibrato,
                 elasticity);
}

// The punch is added to the scale, not multiplied: a scale of 2 with a punch of 0.5 peaks at 2.5.
Tween Tween::PunchScale(Subject object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(&*object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, punch, seconds, vibrato, elasticity);
}
