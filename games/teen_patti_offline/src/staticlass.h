#pragma once
// The table's shared helpers: the status texts, amounts as "K", "L" and "Cr" texts, showing and
// hiding scene objects, enumeration names, and the in-place shuffle on the table's own generator
// (seeded from the clock when first used).
//
// Amount text: above 10,000,000 in crores, above 100,000 in lakhs, above 1,000 in thousands, each
// with two decimals and its suffix ("1.50K", "2.50L", "2.50Cr"); the bounds themselves and every
// smaller amount as the plain number ("1000", "999", "-250").

#include <chrono>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"
#include "tolvi/json/enum_names.h"

namespace OfflineTeenPatti {

class Staticlass {
 public:
  static constexpr const char* Blind = "Blind";
  static constexpr const char* Chall = "Chal";
  static constexpr const char* Seen = "Seen";
  static constexpr const char* Pack = "Pack";

  static std::string GetString(float amount);

  static void Show(tolvi::core::Object* object);
  static void Hide(tolvi::core::Object* object);
  template <class T>
  static void Show(T* component) {
    if (component == nullptr) {
      tolvi::core::logWarning("Trying to show a null object.");
      return;
    }
    component->object().setActive(true);
  }
  template <class T>
  static void Hide(T* component) {
    if (component == nullptr) {
      tolvi::core::logError("Trying to hide a null object.");
      return;
    }
    component->object().setActive(false);
  }

  template <class E>
  static std::string EnumToString(E value) {
    return std::string(tolvi::json::enumName(value));
  }
  template <class E>
  static std::optional<E> StringToEnum(std::string_view name) {
    return tolvi::json::enumFromName<E>(name);
  }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::size_t n = list.size();
    while (n > 1) {
      const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng());
      --n;
      std::swap(list[k], list[n]);
    }
  }

  static std::mt19937& rng();
};

}  // namespace OfflineTeenPatti
