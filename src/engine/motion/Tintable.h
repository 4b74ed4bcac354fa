#pragma once

#include "engine/core/Math.h"

/// A component whose opacity can be tweened.
class Fadeable {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~Fadeable() = default;
};

/// A component whose colour can be tweened.
class Tintable : public Fadeable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    float Alpha() const override { return GetColor().a; }
    void SetAlpha(float alpha) override { SetColor(GetColor().WithAlpha(alpha)); }

protected:
    ~Tintable() = default;
};

class SceneObject;

/// What fades an object: its group when it has one, else its Tintable. Throws when it has neither.
Fadeable& FadeableOf(const SceneObject& object);
/// Throws when the object has none.
Tintable& TintableOf(const SceneObject& object);
