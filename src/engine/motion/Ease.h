#pragma once

#include "engine/core/Enum.h"

// clang-format off
/// The standard easing families.
QUELLAN_ENUM(Ease, Linear,
             InSine, OutSine, InOutSine,
             InQuad, OutQuad, InOutQuad,
             InCubic, OutCubic, InOutCubic,
             InQuart, OutQuart, InOutQuart,
             InQuint, OutQuint, InOutQuint,
             InExpo, OutExpo, InOutExpo,
             InCirc, OutCirc, InOutCirc,
             InBack, OutBack, InOutBack,
             InElastic, OutElastic, InOutElastic,
             InBounce, OutBounce, InOutBounce);
// clang-format on

/// Maps progress in 0..1 through a curve. Exactly 0 and 1 at the ends; may overshoot between them.
float ApplyEase(Ease ease, float progress);
