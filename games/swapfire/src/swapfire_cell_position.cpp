/*
 * Keeps a short list of integers, the first two values in the object itself and a longer list on
 * the heap. Values from an initializer list and from the JSON reader both enter through push_back,
 * which decides the storage. Comparing and writing use indexed access, so they work the same in
 * either form.
 */
#include "swapfire_cell_position.h"

#include <utility>

#include "swapfire_integer_list.h"

namespace Swapfire {

CellPosition::CellPosition(std::initializer_list<int> values) {
  for (int v : values) push_back(v);
}

CellPosition::CellPosition(const CellPosition& other)
    : pair_(other.pair_), size_(other.size_), more_(other.more_ ? std::make_unique<std::vector<int>>(*other.more_) : nullptr) {}

CellPosition& CellPosition::operator=(const CellPosition& other) {
  // The copy is made in full before it is moved in, so an allocation that throws leaves this cell
  // unchanged.
  if (this != &other) *this = CellPosition(other);
  return *this;
}

// The source's size must drop to 0 along with its vector: a size of 3 with more_ gone would read
// past the pair.
CellPosition::CellPosition(CellPosition&& other) noexcept
    : pair_(other.pair_), size_(std::exchange(other.size_, 0)), more_(std::move(other.more_)) {}

CellPosition& CellPosition::operator=(CellPosition&& other) noexcept {
  if (this != &other) {
    pair_ = other.pair_;
    size_ = std::exchange(other.size_, 0);
    more_ = std::move(other.more_);
  }
  return *this;
}

void CellPosition::clear() {
  size_ = 0;
  // Without this, push_back and data() would go on using the old vector, since both choose by
  // more_.
  more_.reset();
}

void CellPosition::push_back(int value) {
  if (!more_ && size_ < pair_.size()) {
    pair_[size_++] = value;
    return;
  }
  // The third value copies the pair out first: 3, 4 and then 5 gives {3, 4, 5} in more_, which
  // holds the whole list from then on.
  if (!more_) more_ = std::make_unique<std::vector<int>>(pair_.begin(), pair_.end());
  more_->push_back(value);
  ++size_;
}

bool operator==(const CellPosition& a, const CellPosition& b) {
  if (a.size_ != b.size_) return false;
  for (std::size_t i = 0; i < a.size_; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace Swapfire

namespace tolvi::json {

template <>
bool readValue<Swapfire::CellPosition>(Swapfire::CellPosition& cell, ReadContext& cx) {
  // The cell is emptied first because the reader only appends: null leaves it empty, and a failure
  // leaves the values read before it.
  cell.clear();
  return Swapfire::wire::readIntegerList(cx, [&cell](int value) { cell.push_back(value); });
}

template <>
void writeValue<Swapfire::CellPosition>(const Swapfire::CellPosition& cell, WriteContext& cx) {
  cx.out += '[';
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (i > 0) cx.out += ',';
    writeInt(cell[i], cx);
  }
  cx.out += ']';
}

}  // namespace tolvi::json
