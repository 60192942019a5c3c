#pragma once
#include <optional>
#include <string_view>

namespace mirel {

// The standard easing curves (Robert Penner's), by the names tables and code use.
enum class Ease : unsigned char {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in 0..1; exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween always
// lands on its end value. Back and Elastic overshoot in between.
float EvaluateEase(Ease ease, float t);

std::string_view EaseName(Ease ease);
// "OutQuad" → Ease::OutQuad; nothing for a name that is not an easing.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace mirel
