#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

inline namespace CFramework {

/// The values that travel with an event. A listener reads each by position, as the type it was raised with;
/// every kind of text is read as std::string.
class Payload {
public:
    struct Value {
        template <class T>
        Value(T value) {
            if constexpr (std::is_convertible_v<T, std::string_view>) {
                held = std::string(value);
            } else {
                held = std::move(value);
            }
        }
        std::any held;
    };

    Payload() = default;
    Payload(std::initializer_list<Value> values) : values_(values) {}

    int Count() const { return static_cast<int>(values_.size()); }

    /// Null when the position is absent or holds another type.
    template <class T>
    const T* TryGet(int position) const {
        return position >= 0 && position < Count() ? std::any_cast<T>(&values_[position].held) : nullptr;
    }

    template <class T>
    const T& Get(int position) const {
        if (const T* value = TryGet<T>(position)) return *value;
        ThrowMismatch(position, typeid(T));
    }

private:
    [[noreturn]] void ThrowMismatch(int position, const std::type_info& wanted) const;

    std::vector<Value> values_;
};

}  // namespace CFramework
