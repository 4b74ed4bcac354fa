#pragma once

#include <algorithm>
#include <utility>

#include "framework/services/Singleton.h"

inline namespace CFramework {

/// Three chained clocks (app, game, enemy) that count from their first use, and the switch that pauses the game.
class TimeScaleStatic final : public MonoSingleton<TimeScaleStatic> {
public:
    static void PauseGame() { Inst().SetGameTimeScale(0); }
    /// Always back to normal speed.
    static void ResumeGame() { Inst().SetGameTimeScale(1); }
    static bool IsGamePause() { return isGamePause_; }

    float GetAppTime() const { return app_.time; }
    float GetGameTime() const { return game_.time; }
    float GetEnemyTime() const { return enemy_.time; }

    float GetAppTimeDeltaTime() const { return app_.delta; }
    // Capped, so that one long frame never makes their users jump.
    float GetGameTimeDeltaTime() const { return std::min(game_.delta, kLongestStep); }
    float GetEnemyTimeDeltaTime() const { return std::min(enemy_.delta, kLongestStep); }

    float GetAppTimeScale() const { return app_.scale; }
    float GetGameTimeScale() const { return game_.scale; }
    float GetEnemyTimeScale() const { return enemy_.scale; }
    // What each scale was before its last change.
    float GetLastAppTimeScale() const { return app_.lastScale; }
    float GetLastGameTimeScale() const { return game_.lastScale; }
    float GetLastEnemyTimeScale() const { return enemy_.lastScale; }

    void SetAppTimeScale(float scale) { app_.SetScale(scale); }
    // These two also set the engine's time scale.
    void SetGameTimeScale(float scale);
    void SetEnemyTimeScale(float scale);

private:
    static constexpr float kLongestStep = 0.03f;

    struct ScaledClock {
        float scale = 1;
        float time = 0;
        float delta = 0;
        float lastScale = 0;

        void SetScale(float value) { lastScale = std::exchange(scale, value); }
        float Advance(float elapsed);
    };

    void OnUpdate() override;

    static inline bool isGamePause_ = false;

    ScaledClock app_;
    ScaledClock game_;
    ScaledClock enemy_;
};

}  // namespace CFramework
