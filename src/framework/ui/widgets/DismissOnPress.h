#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

inline namespace CFramework {

/// A tip that the next press, anywhere, takes away.
class DismissOnPress final : public Component {
public:
    void Show();

private:
    void OnUpdate() override;

    /// A quick tap goes down and comes up within one frame, and must not hide the tip that it asked for.
    std::int64_t shownFrame_ = 0;
};

}  // namespace CFramework
