/*
 * Finds the component through which an object is faded or coloured, by interface and not by
 * concrete class.
 */
#include "engine/motion/Tintable.h"

#include <stdexcept>

#include "engine/scene/Component.h"

Fadeable& FadeableOf(const SceneObject& object) {
    for (const auto& component : object.ComponentList()) {
        auto* fadeable = dynamic_cast<Fadeable*>(component.get());
        // A Tintable is a Fadeable too, so it is passed over here; a group then wins even when it
        // comes later in the list.
        if (fadeable && !dynamic_cast<Tintable*>(fadeable)) return *fadeable;
    }
    return TintableOf(object);
}

Tintable& TintableOf(const SceneObject& object) {
    Tintable* tintable = object.ComponentPointer<Tintable>();
    if (!tintable) throw std::logic_error(object.Path() + " has nothing to fade or colour");
    return *tintable;
}
