/*
 * Turns type information into readable names and gives each Object, copies included, a life flag
 * of its own, which its destructor clears for every Life that still shares it.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Ref.h"

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; on failure it returns null and the mangled
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first "<" ignores namespaces inside template arguments:
    // a::Box<b::Item> becomes Box<b::Item>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Object::Object() { life_.alive_ = std::make_shared<bool>(true); }

Object::Object(const Object& other) : std::enable_shared_from_this<Object>(other) {
    life_.alive_ = std::make_shared<bool>(true);
}

Object::~Object() { Retire(); }

void ThrowDeadRef(const std::type_info& pointerType, bool wasSet) {
    std::string target = TypeName(pointerType);
    // Drops the "*" of the pointer type.
    target.pop_back();
    throw std::logic_error("followed a Ref<" + target + "> that " + (wasSet ? "has lost its target" : "is empty"));
}
