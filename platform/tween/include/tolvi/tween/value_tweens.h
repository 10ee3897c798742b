#pragma once
// Tweens of any value through a getter and a setter. The UI layer builds its shortcuts (fades of
// images, texts and canvas groups, fill amounts, anchored positions, size deltas) on these, with
// the component as the target, so that a destroyed component stops its tweens.
//
// Value types: float, double, int (whole steps, rounded to nearest), core::Vec2, core::Vec3 and
// core::Color (no clamping: an alpha above 1 is a valid value, clamped where it is drawn).
// Snapping rounds every component to whole units.

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "tolvi/core/math.h"
#include "tolvi/core/random.h"
#include "tolvi/tween/target.h"
#include "tolvi/tween/tween.h"

namespace tolvi::tween {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(const T&)>;

// From the current value to `end`.
template <class T>
Tween to(Getter<T> get, Setter<T> set, T end, double duration, TweenTarget target = {});
// Blendable: adds `by` over the duration to whatever the value is, so several add up.
template <class T>
Tween blendBy(Getter<T> get, Setter<T> set, T by, double duration, TweenTarget target = {});

// A value from `from` to `to`, handed to `onValue` at every update.
template <class T>
Tween value(T from, T to, double duration, std::type_identity_t<std::function<void(T)>> onValue,
            TweenTarget owner = {});

// The alpha of a colour, leaving its other channels as they are at each update.
Tween fade(Getter<core::Color> get, Setter<core::Color> set, float alpha, double duration,
           TweenTarget target = {});

// Reveals `text` from the current one ("PLEASE WAIT" -> "PLEASE WAIT..." adds the dots; another
// text is overwritten from its start), by visible characters.
Tween text(Getter<std::string> get, Setter<std::string> set, std::string text, double duration,
           TweenTarget target = {}, bool richText = true);

// Punch: swings from the start towards `amount` and back, `vibrato` times, ending where it began.
Tween punch(Getter<core::Vec3> get, Setter<core::Vec3> set, core::Vec3 amount, double duration,
            int vibrato = 10, float elasticity = 1, TweenTarget target = {});

// Shake around the start, `vibrato` shakes per second, ending where it began. Uses `random`
// (the shared seedable source by default), drawn when the shake is made.
Tween shake(Getter<core::Vec3> get, Setter<core::Vec3> set, double duration, core::Vec3 strength,
            int vibrato = 10, float randomness = 90, bool fadeOut = true, TweenTarget target = {},
            core::Random* random = nullptr);

// Jump to `end` in `jumps` arcs of height `power` along +y.
Tween jump(Getter<core::Vec3> get, Setter<core::Vec3> set, core::Vec3 end, float power, int jumps,
           double duration, TweenTarget target = {});

// Through `waypoints` in straight segments from the current point, at an even speed.
Tween path(Getter<core::Vec3> get, Setter<core::Vec3> set, std::vector<core::Vec3> waypoints,
           double duration, TweenTarget target = {});

// A progress from 0 to 1 (Incremental loops go on past 1), for values with their own
// interpolation; `begin` runs when the tween starts (read the start there).
Tween progress(std::function<void()> begin, std::function<void(float)> apply, double duration,
               TweenTarget target = {});

}  // namespace tolvi::tween
