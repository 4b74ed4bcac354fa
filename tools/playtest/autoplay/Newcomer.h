#pragma once

#include <functional>
#include <string>

#include "../Play.h"
#include "engine/scene/SceneObject.h"

/// A keen new player, who reads the models to decide but acts by taps alone. This class is the reflexes: obeying the
/// guide and getting back to the HUD. What to do from there is in Habits.h.
///
/// A habit is written as if nothing could interrupt it: once the guide speaks or the play is over, its taps just fail.
class Newcomer {
public:
    Newcomer(Play& play, std::function<bool()> isOver) : play_(play), isOver_(std::move(isOver)) {}

    void PlayUntilOver();

    /// Taps an enabled control and sits through any advert or reveal that follows. False when there is none to reach.
    bool Tap(const std::string& path);
    bool Tap(const Ref<SceneObject>& object);
    /// Taps, and waits for that panel to stand on top.
    bool Open(const std::string& path, const std::string& panel);
    bool Open(const Ref<SceneObject>& object, const std::string& panel);
    bool BackTo(const std::string& panel);

    /// Something was bought or learnt, which ends a wait.
    void NoteProgress();

private:
    bool IsFree() const;
    void FollowGuide();
    void Dismiss(const std::string& panel);
    void SitThroughRewards();

    Play& play_;
    std::function<bool()> isOver_;
    double lastProgress_ = play_.progress.playedSeconds;
};
