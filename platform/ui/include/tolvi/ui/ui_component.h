#pragma once
// Base of every component of the UI layer. Creating one moves the UI epoch on, which tells the
// tree walk of the UI system to look at components again (it caches what each node carries).

#include <cstdint>

#include "tolvi/core/component.h"

namespace tolvi::ui {

class UiComponent : public core::Component {
 public:
  UiComponent() { ++epoch_; }
  static std::uint64_t epoch() { return epoch_; }
  static void touchEpoch() { ++epoch_; }

 private:
  static inline std::uint64_t epoch_ = 1;
};

}  // namespace tolvi::ui
