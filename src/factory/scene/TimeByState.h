#pragma once

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Enum.h"

/// The game seconds that something has spent in each of its states, counted at each change of state: cheap enough for
/// every machine and vehicle of a chapter. Tools read it to see where the time went; the game never does, and it is
/// not saved.
template <NamedEnum State>
class TimeByState {
public:
    /// From now on the time counts to `state`. Setting the state it is in changes nothing.
    void Set(State state) {
        if (state == current_) return;
        Settle();
        current_ = state;
    }
    State Current() const { return current_; }

    /// The seconds spent in `state` so far, the present stretch included.
    double Seconds(State state) const {
        const double past = seconds_.at(Index(state));
        return state == current_ ? past + (Clock::Time() - since_) : past;
    }

private:
    static size_t Index(State state) { return static_cast<size_t>(state); }

    void Settle() {
        const double now = Clock::Time();
        seconds_.at(Index(current_)) += now - since_;
        since_ = now;
    }

    /// The states number from 0, one after another.
    std::vector<double> seconds_ = std::vector<double>(EnumValues<State>().size());
    State current_{};
    double since_ = Clock::Time();
};
