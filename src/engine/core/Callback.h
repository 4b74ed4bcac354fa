#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

/// The result of Bind; it converts to any Callback whose arguments the method accepts.
template <class Target, class Method>
struct BoundMethod {
    Target* target;
    Method method;
};

/// The result of Closure; it converts to any Callback whose arguments the function accepts.
template <class Function>
struct OwnedFunction {
    const Object* owner;
    Function function;
};

/// A callback to a method. It equals every other binding of that method on that object. The method
/// takes either all of the callback's arguments or none.
template <class Target, class Class, class Signature>
BoundMethod<Class, Signature Class::*> Bind(Target* target, Signature Class::*method) {
    static_assert(std::is_base_of_v<Object, Class>, "only an Object can own a callback");
    return {const_cast<std::remove_const_t<Target>*>(target), method};
}

/// A callback to a lambda that is skipped once `owner` is gone. It equals only its copies.
template <class Function>
OwnedFunction<Function> Closure(const Object* owner, Function function) {
    return {owner, std::move(function)};
}

/// A callback to a lambda that holds everything it needs, and so always runs.
template <class Function>
OwnedFunction<Function> Unowned(Function function) {
    return {nullptr, std::move(function)};
}

template <class Function, class... Args>
concept CallableWithAllOrNone = std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>;

/// A function to call later, as a comparable value. Calling an empty callback, or one whose owner
/// is gone, does nothing. A callback may overwrite itself or release its owner while it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Method>
    requires std::is_invocable_v<Method, Target*, Args...> || std::is_invocable_v<Method, Target*> Callback(
        BoundMethod<Target, Method> bound)
        : Callback(bound.target, MethodCall<Target, Method>{bound.target, bound.method}) {}

    template <CallableWithAllOrNone<Args...> Function>
    Callback(OwnedFunction<Function> owned) : Callback(owned.owner, std::move(owned.function)) {}

    /// A plain function equals itself wherever it is named.
    template <class Result, class... Params>
    requires CallableWithAllOrNone<Result (*)(Params...), Args...> Callback(Result (*function)(Params...))
        : Callback(nullptr, function) {}

    /// A lambda that captures nothing needs no owner.
    template <class Function>
    requires std::is_empty_v<Function> && CallableWithAllOrNone<Function, Args...> Callback(Function function)
        : Callback(nullptr, function) {}

    void operator()(Args... args) const {
        if (!*this) return;
        const std::shared_ptr<Body> body = body_;
        const auto pin = body->owner ? body->owner->Pin() : nullptr;
        body->Call(std::forward<Args>(args)...);
    }

    /// True while a call would reach a function.
    explicit operator bool() const { return body_ && !body_->life.HasEnded(); }
    /// True when there was a function but its owner is gone.
    bool IsOrphaned() const { return body_ && body_->life.HasEnded(); }
    bool IsOwnedBy(const Object* owner) const { return body_ && body_->life == owner->GetLife(); }

    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.body_ == b.body_) return true;
        return a.body_ && b.body_ && a.body_->life == b.body_->life && a.body_->CallsSameAs(*b.body_);
    }

private:
    struct Body {
        virtual ~Body() = default;
        virtual void Call(Args... args) = 0;
        virtual bool CallsSameAs(const Body& other) const = 0;

        const Object* owner = nullptr;
        Life life;
    };

    template <class Target, class Method>
    struct MethodCall {
        using Comparable = void;

        void operator()([[maybe_unused]] Args... args) const {
            if constexpr (std::is_invocable_v<Method, Target*, Args...>) {
                (target->*method)(std::forward<Args>(args)...);
            } else {
                (target->*method)();
            }
        }
        bool operator==(const MethodCall&) const = default;

        Target* target;
        Method method;
    };

    template <class Function>
    struct BodyOf final : Body {
        explicit BodyOf(Function&& f) : function(std::move(f)) {}

        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Function&, Args...>) {
                function(std::forward<Args>(args)...);
            } else {
                function();
            }
        }
        bool CallsSameAs([[maybe_unused]] const Body& other) const override {
            if constexpr (std::is_pointer_v<Function> || requires { typename Function::Comparable; }) {
                const auto* same = dynamic_cast<const BodyOf*>(&other);
                return same && same->function == function;
            } else {
                return false;
            }
        }

        Function function;
    };

    // Adopting a Body* keeps one control-block type for each signature instead of one for each
    // lambda, which is most of what a callback costs to compile.
    template <class Function>
    Callback(const Object* owner, Function function)
        : body_(static_cast<Body*>(new BodyOf<Function>(std::move(function)))) {
        if (!owner) return;
        body_->owner = owner;
        body_->life = owner->GetLife();
    }

    std::shared_ptr<Body> body_;
};

using Action = Callback<>;

/// A list of callbacks, called in the order they were added. A call goes to those that were on the
/// list when it began, so a listener may change the list or destroy its holder.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& other) { return other.IsOrphaned(); });
        listeners_.push_back(std::move(listener));
    }
    /// Makes `listener` the only one.
    void Set(Callback<Args...> listener) { listeners_.assign(1, std::move(listener)); }
    /// Removes every listener that equals this one.
    void Remove(const Callback<Args...>& listener) { std::erase(listeners_, listener); }
    void Clear() { listeners_.clear(); }
    bool IsEmpty() const { return listeners_.empty(); }

    void operator()(Args... args) const {
        if (listeners_.empty()) return;
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};
