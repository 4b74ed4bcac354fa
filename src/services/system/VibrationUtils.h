#pragma once

/// Short vibrations, while the player has them switched on.
struct VibrationUtils {
    static inline bool vibrate = false;

    /// Takes the switch from the saved settings.
    static void Init();
    /// A light tap, however long it is asked to be.
    static void Vibrate(float seconds = 0);
    static void Vibrate(int preset);
};
