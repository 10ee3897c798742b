#pragma once
// The object tags the play's contacts are told apart by.

namespace Slicewave {

struct AllTags {
  static constexpr const char* Blade = "Blade";
  static constexpr const char* DownCol = "DownCol";
  static constexpr const char* Fruit = "Fruit";
  static constexpr const char* Bomb = "Bomb";
  static constexpr const char* Sliced = "Sliced";
};

}  // namespace Slicewave
