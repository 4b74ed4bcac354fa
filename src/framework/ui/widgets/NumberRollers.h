#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

inline namespace CFramework {

/// One option of a roller and its chance in percent.
struct Percentage {
    std::string txt;
    float percent = 0;
};

/// What the two rollers share: they run through their options, on real time, and stop on a chosen one.
class NumberRoller : public Component {
public:
    virtual void SetRandOptions(std::vector<Percentage> options) { percents_ = std::move(options); }
    /// Has it stop on `txt`, or on a weighted draw when that is empty, and then call back.
    void Select(Callback<const std::string&> callback, std::string txt = {});

protected:
    bool HasOptions() const { return !percents_.empty(); }
    std::string AnyOption() const;

    Callback<const std::string&> onSelectCb_;
    std::string selectedTxt_;
    bool canFinish_ = false;

private:
    std::vector<Percentage> percents_;
};

/// On a Text: flickers through the options.
class JumpNumCom final : public NumberRoller {
public:
    float rollGap = 0.05f;
    QUELLAN_FIELDS(rollGap);

private:
    void OnUpdate() override;

    double lastRollTime_ = 0;
    bool stoped_ = false;
};

enum class eRollNumState { Wait, Start, WaitToStop, ReadyToStop, StartToStop, Stop };

/// Scrolls the options upwards past a window, speeding up and slowing down.
class RollNumCom final : public NumberRoller {
public:
    static constexpr float MAX_ROLL_SPEED = 800;
    /// How many options pass while it slows down.
    static constexpr int STOP_ID = 3;

    /// The original of the two scrolling cells, with a child "TextNum".
    Ref<SceneObject> cell;
    QUELLAN_FIELDS(cell);

    /// Starts it.
    void SetRandOptions(std::vector<Percentage> options) override;
    eRollNumState CurrentState() const { return currentState_; }

private:
    void OnUpdate() override;
    void PassOption(SceneObject& leaving);
    void ChangeSpeed();
    void Land();

    eRollNumState currentState_ = eRollNumState::Wait;
    std::vector<Ref<SceneObject>> textObjs_;
    float cellHeight_ = 0;
    float currentSpeed_ = 0;
    /// Options are counted as they leave the window.
    int currentId_ = 0;
    int selectedId_ = 0;
};

}  // namespace CFramework
