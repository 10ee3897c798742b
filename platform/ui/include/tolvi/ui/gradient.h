#pragma once
// Colour gradients over 0..1 (particle colour over lifetime and by speed, line colours): keys in
// time order, linear between keys, the end keys held outside them.

#include <utility>
#include <vector>

#include "tolvi/ui/geometry.h"

namespace tolvi::ui {

struct Gradient {
  std::vector<std::pair<float, Color>> keys;
  static Gradient constant(Color c) { return {{{0.0f, c}}}; }
  static Gradient between(Color a, Color b) { return {{{0.0f, a}, {1.0f, b}}}; }
  Color evaluate(float t) const {
    if (keys.empty()) return Color::white();
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      if (t <= keys[i].first) {
        float span = keys[i].first - keys[i - 1].first;
        float f = span > 0 ? (t - keys[i - 1].first) / span : 1;
        return Color::lerp(keys[i - 1].second, keys[i].second, f);
      }
    }
    return keys.back().second;
  }
};

}  // namespace tolvi::ui
