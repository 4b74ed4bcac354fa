#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Object.h"

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType, bool wasSet);

/// A checked weak handle to an Object. It tests false once the target is gone, and throws when it
/// is followed then. `T` may be incomplete where a Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->GetLife() : Life()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
    explicit operator bool() const { return life_.IsAlive(); }

    T* operator->() const {
        if (!life_.IsAlive()) ThrowDeadRef(typeid(T*), target_ != nullptr);
        return target_;
    }
    T& operator*() const { return *operator->(); }

    /// The target as a `U`; empty when it is something else.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Handles whose targets are gone equal the empty handle.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    Life life_;
};
