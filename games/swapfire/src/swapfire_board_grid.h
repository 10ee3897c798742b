#pragma once
// The board as the server sends it: rows of piece values, row 0 at the top. The cells are one flat
// block, so an answer's board is read, owner-swapped, held through a wait and handed to the table
// with one allocation at most instead of one a row.
//
// A board whose rows differ in length keeps its row count but no cells (each of its rows reads as
// empty): such a board never fits the table and is never laid out. The reader (the JSON field
// type below) takes every row and value as the record reader takes a list of lists of integers:
// the same wrong-type, null and range rules, the same error paths ("data.updatedBoard[2][3]: ...").

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

#include "tolvi/json/codec.h"

namespace Swapfire {

class Board {
 public:
  using Row = std::span<int>;
  using ConstRow = std::span<const int>;

  // Rows one after another, each a span of the board's cells.
  template <class Cell>
  class RowIterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::span<Cell>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::span<Cell>;

    RowIterator() = default;
    RowIterator(Cell* cells, std::size_t columns, std::size_t row) : cells_(cells), columns_(columns), row_(row) {}
    std::span<Cell> operator*() const { return {cells_ + row_ * columns_, columns_}; }
    std::span<Cell> operator[](difference_type n) const { return *(*this + n); }
    RowIterator& operator++() { return ++row_, *this; }
    RowIterator operator++(int) { RowIterator old = *this; ++row_; return old; }
    RowIterator& operator--() { return --row_, *this; }
    RowIterator operator--(int) { RowIterator old = *this; --row_; return old; }
    RowIterator& operator+=(difference_type n) { return row_ += n, *this; }
    RowIterator& operator-=(difference_type n) { return row_ -= n, *this; }
    friend RowIterator operator+(RowIterator i, difference_type n) { return i += n; }
    friend RowIterator operator+(difference_type n, RowIterator i) { return i += n; }
    friend RowIterator operator-(RowIterator i, difference_type n) { return i -= n; }
    friend difference_type operator-(const RowIterator& a, const RowIterator& b) {
      return static_cast<difference_type>(a.row_) - static_cast<difference_type>(b.row_);
    }
    friend bool operator==(const RowIterator& a, const RowIterator& b) { return a.row_ == b.row_; }
    friend auto operator<=>(const RowIterator& a, const RowIterator& b) { return a.row_ <=> b.row_; }

   private:
    Cell* cells_ = nullptr;
    std::size_t columns_ = 0;
    std::size_t row_ = 0;
  };
  using iterator = RowIterator<int>;
  using const_iterator = RowIterator<const int>;

  Board() = default;
  Board(std::size_t rows, std::size_t columns, int value = 0);
  Board(const Board&) = default;
  Board& operator=(const Board&) = default;
  // A board moved from is empty (its sizes go with its cells).
  Board(Board&& other) noexcept;
  Board& operator=(Board&& other) noexcept;
  // {{row 0}, {row 1}, ...}; rows of different lengths make an uneven board.
  Board(std::initializer_list<std::initializer_list<int>> rows);

  std::size_t size() const { return rows_; }  // rows
  bool empty() const { return rows_ == 0; }
  std::size_t columns() const { return columns_; }  // 0 for an uneven board
  bool uneven() const { return uneven_; }

  // The caller keeps `row` below size(), as with any list.
  Row operator[](std::size_t row) { return {cells_.data() + row * columns_, columns_}; }
  ConstRow operator[](std::size_t row) const { return {cells_.data() + row * columns_, columns_}; }
  Row front() { return (*this)[0]; }
  ConstRow front() const { return (*this)[0]; }

  iterator begin() { return {cells_.data(), columns_, 0}; }
  iterator end() { return {cells_.data(), columns_, rows_}; }
  const_iterator begin() const { return {cells_.data(), columns_, 0}; }
  const_iterator end() const { return {cells_.data(), columns_, rows_}; }

  // Every cell, row after row.
  std::span<int> cells() { return cells_; }
  std::span<const int> cells() const { return cells_; }

  friend bool operator==(const Board& a, const Board& b) {
    return a.rows_ == b.rows_ && a.columns_ == b.columns_ && a.uneven_ == b.uneven_ && a.cells_ == b.cells_;
  }

  // Building row by row (the reader): `clear` keeps the storage; each row is `startRow`, its
  // values `add`ed, then `endRow`.
  void clear();
  void reserve(std::size_t cells) { cells_.reserve(cells); }
  void startRow() { rowStart_ = cells_.size(); }
  void add(int value) {
    if (!uneven_) cells_.push_back(value);
  }
  void endRow();

 private:
  std::vector<int> cells_;
  std::size_t rows_ = 0;
  std::size_t columns_ = 0;
  bool uneven_ = false;
  std::size_t rowStart_ = 0;
};

}  // namespace Swapfire

// The board as a record field: a list of lists of integers on the wire.
namespace tolvi::json {
template <>
bool readValue<Swapfire::Board>(Swapfire::Board& board, ReadContext& cx);
template <>
void writeValue<Swapfire::Board>(const Swapfire::Board& board, WriteContext& cx);
}  // namespace tolvi::json
