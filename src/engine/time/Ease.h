#pragma once

#include <string_view>

namespace vz {

// Easing curves of a tween, named the way animators know them.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// Eased progress for linear progress t in [0, 1]. The ends are exact (0 → 0, 1 → 1) for every curve,
// so a finished tween lands on its end value; Elastic and Back overshoot in between.
float EvaluateEase(Ease ease, float t);

// "OutQuad" and so on; "" for a value outside the enum.
std::string_view NameOfEase(Ease ease);

}  // namespace vz
