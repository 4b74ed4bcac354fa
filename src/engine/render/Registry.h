#pragma once

#include <cstddef>
#include <vector>

/// The enabled components of one kind, so that drawing never walks the scene and an undrawn frame costs nothing.
template <class T>
class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry() { Leave(); }

    template <class Visit>
    static void ForEach(Visit visit) {
        for (Registry* member : List()) visit(static_cast<T&>(*member));
    }

protected:
    void Join() {
        if (place_ != kOut) return;
        place_ = List().size();
        List().push_back(this);
    }

    void Leave() {
        if (place_ == kOut) return;
        List().back()->place_ = place_;
        List()[place_] = List().back();
        List().pop_back();
        place_ = kOut;
    }

private:
    static constexpr size_t kOut = ~size_t{0};

    /// Never destroyed: components may outlive any static at exit.
    static std::vector<Registry*>& List() {
        static union Immortal {
            std::vector<Registry*> list{};
            ~Immortal() {}
        } immortal;
        return immortal.list;
    }

    size_t place_ = kOut;
};
