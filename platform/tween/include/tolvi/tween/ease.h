#pragma once
// Easing curves: f(t) for t in [0, 1], f(0) = 0 and f(1) = 1 exactly; Back and Elastic leave
// [0, 1] on the way.
//
// Rules of the facility:
// - The default ease of a tween is OutQuad; a sequence's own timeline defaults to Linear.
// - Back eases take the overshoot (default 1.70158). Elastic eases read the same parameter as
//   their amplitude (below 1 counts as 1) and a period in seconds (0: 0.3 x the pass's duration,
//   0.45 x for InOutElastic).
// - The Flash family has no flash count here: Flash is Linear, InFlash is InQuad, OutFlash is
//   OutQuad and InOutFlash is InOutQuad.

#include <optional>
#include <string_view>

namespace tolvi::tween {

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
  Flash, InFlash, OutFlash, InOutFlash,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

struct EaseParams {
  float overshoot = kDefaultOvershoot;  // Back: overshoot; Elastic: amplitude
  float period = 0;                     // Elastic: seconds; 0 = the default
};

// The eased value of `t` (clamped to [0, 1]) for a pass lasting `duration` seconds.
float evaluate(Ease ease, float t, EaseParams params = {}, double duration = 1);

// Scene settings name eases by their enumerator name ("OutBack"); unknown names give nullopt.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace tolvi::tween
