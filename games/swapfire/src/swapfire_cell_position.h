#pragma once
// A cell as the server names it, [row, column]. The two values of a well-formed cell are held in
// place, so a list of cells (an answer's cleared cells, the rockets' targets) makes no allocation
// a cell; a list of any other length is kept whole, so its fault is logged as it was sent. It
// reads and writes as the list of integers it is on the wire, by the same rules.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "tolvi/json/codec.h"

namespace Swapfire {

class CellPosition {
 public:
  CellPosition() = default;
  CellPosition(std::initializer_list<int> values);
  CellPosition(const CellPosition& other);
  CellPosition& operator=(const CellPosition& other);
  // A cell moved from is empty.
  CellPosition(CellPosition&& other) noexcept;
  CellPosition& operator=(CellPosition&& other) noexcept;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The caller keeps `i` below size(), as with any list.
  int operator[](std::size_t i) const { return data()[i]; }
  int& operator[](std::size_t i) { return data()[i]; }
  const int* begin() const { return data(); }
  const int* end() const { return data() + size_; }

  void clear();
  void push_back(int value);

  friend bool operator==(const CellPosition& a, const CellPosition& b);

 private:
  const int* data() const { return more_ ? more_->data() : pair_.data(); }
  int* data() { return more_ ? more_->data() : pair_.data(); }

  std::array<int, 2> pair_{};
  std::uint32_t size_ = 0;
  std::unique_ptr<std::vector<int>> more_;  // every value, once there are more than two
};

}  // namespace Swapfire

namespace tolvi::json {
template <>
bool readValue<Swapfire::CellPosition>(Swapfire::CellPosition& cell, ReadContext& cx);
template <>
void writeValue<Swapfire::CellPosition>(const Swapfire::CellPosition& cell, WriteContext& cx);
}  // namespace tolvi::json
