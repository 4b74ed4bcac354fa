#pragma once

#include <memory>
#include <string>
#include <typeinfo>

/// The name of a class as it is written in the source, with its namespaces.
std::string FullTypeName(const std::type_info& type);
/// The name of a class without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}

/// Tells whether one particular object still exists. It outlives the object.
class Life {
public:
    Life() = default;

    bool IsAlive() const { return alive_ && *alive_; }
    /// True when this watched an object that has since gone; an empty Life never ends.
    bool HasEnded() const { return alive_ && !*alive_; }
    bool operator==(const Life&) const = default;

private:
    friend class Object;
    std::shared_ptr<bool> alive_;
};

/// The base of everything that a Ref can point at and that can own a callback, routine or tween:
/// scene objects, components, panels, models, states and managers.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    /// A copy is another object: what referred to the original does not refer to it.
    Object(const Object& other);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    const Life& GetLife() const { return life_; }
    std::string ClassName() const { return TypeName(typeid(*this)); }

    /// Keeps an object that is held by shared_ptr alive for the length of a call into it.
    /// Empty for any other object.
    [[nodiscard]] std::shared_ptr<const Object> Pin() const { return weak_from_this().lock(); }

protected:
    /// Ends the object's life ahead of its destructor.
    void Retire() { *life_.alive_ = false; }

private:
    Life life_;
};

/// The shared_ptr that holds `object`. Throws when none does.
template <class T>
std::shared_ptr<T> SharedFrom(T* object) {
    return std::shared_ptr<T>(object->shared_from_this(), object);
}
