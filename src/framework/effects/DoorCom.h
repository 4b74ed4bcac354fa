#pragma once

#include "engine/scene/Component.h"

class TweenAnimation;

inline namespace CFramework {

/// A door that opens for whatever enters the TriggerBox beside it, and closes by itself.
class DoorCom final : public Component {
public:
    std::vector<Ref<TweenAnimation>> OpenTween;
    std::vector<Ref<TweenAnimation>> CloseTween;
    /// Closes by playing `OpenTween` backwards instead.
    bool CloseIsBackwards = false;
    /// Counted from the first entry; later ones do not hold the door.
    float CloseDoorTime = 2;
    QUELLAN_FIELDS(OpenTween, CloseTween, CloseIsBackwards, CloseDoorTime);

    bool IsOpen() const { return isOpen_; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Open();
    void Close();

    float time_ = 0;
    bool isOpen_ = false;
};

}  // namespace CFramework
