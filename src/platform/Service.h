#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

/// One small interface for each service outside the game. The program provides a form of each at start-up, and a
/// test provides its own. Results always arrive on a later frame, on the main thread.
namespace platform {

/// The base of every interface here.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

namespace detail {
template <class Interface>
inline std::unique_ptr<Interface> provided;
}

/// Replaces the form in use and gives the new one back.
template <class Interface, std::derived_from<Interface> Form>
Form& Provide(std::unique_ptr<Form> form) {
    Form& result = *form;
    detail::provided<Interface> = std::move(form);
    return result;
}

/// Ends the form in use, which lets go of whatever it holds.
template <class Interface>
void Withdraw() {
    detail::provided<Interface>.reset();
}

/// For a service that the game can do without; null when there is none.
template <class Interface>
Interface* Find() {
    return detail::provided<Interface>.get();
}

template <class Interface>
Interface& Get() {
    if (!detail::provided<Interface>) {
        throw std::logic_error(std::string("No platform service was provided for ") + typeid(Interface).name());
    }
    return *detail::provided<Interface>;
}

}  // namespace platform
