#include "swapfire_board_grid.h"

#include <string_view>
#include <utility>

#include "swapfire_integer_list.h"

namespace Swapfire {

namespace {

// Room for the largest board the scene lays out by default (9 by 9): one allocation a fresh board.
constexpr std::size_t kUsualCells = 81;

// One row of the list, its values added to `board`.
bool readRow(Board& board, tolvi::json::ReadContext& cx) {
  board.startRow();
  if (!wire::readIntegerList(cx, [&board](int value) { board.add(value); })) return false;
  board.endRow();
  return true;
}

// The board as the server writes it, with no white space ("[[1,4,5],[6,3,4]]"), read straight
// from the text: rows of one to nine-digit integers. Anything else (white space, an empty row or
// board, another kind of value, a number in another form, a fault) leaves the scanner where it was
// and gives false, and the checked path reads the board from the start. The board holds two
// levels of lists only, so no nesting limit is reached here.
bool readCompactBoard(Board& board, tolvi::json::Scanner& scanner) {
  const std::size_t from = scanner.offset();
  const std::string_view text = scanner.slice(from, std::string_view::npos);
  const char* p = text.data();
  const char* const end = p + text.size();
  // Every byte is looked at once, after checking that it is there.
  if (end - p < 3 || p[0] != '[' || p[1] != '[') return false;
  board.clear();
  p += 2;
  board.startRow();
  while (true) {
    // A value: an optional sign, then 0 or up to nine digits without a leading zero.
    const bool negative = *p == '-';
    if (negative && ++p == end) return false;
    unsigned digit = static_cast<unsigned char>(*p) - '0';
    if (digit > 9) return false;
    int value = static_cast<int>(digit);
    const char* const first = p++;
    if (digit != 0) {
      while (p != end && (digit = static_cast<unsigned char>(*p) - '0') <= 9) {
        if (p - first == 9) return false;
        value = value * 10 + static_cast<int>(digit);
        ++p;
      }
    }
    board.add(negative ? -value : value);
    // Then ",value", "],[row" or "]]": anything else (a fraction, an exponent, a digit after a
    // leading zero, white space) is the checked path's.
    if (p == end) return false;
    if (*p == ',') {
      if (++p == end) return false;
      continue;
    }
    if (*p != ']') return false;
    board.endRow();
    if (++p == end) return false;
    if (*p == ']') break;
    if (*p != ',' || end - p < 3 || p[1] != '[') return false;
    p += 2;
    board.startRow();
  }
  ++p;
  scanner.rewind(from + static_cast<std::size_t>(p - text.data()));
  return true;
}

}  // namespace

Board::Board(std::size_t rows, std::size_t columns, int value)
    : cells_(rows * columns, value), rows_(rows), columns_(rows > 0 ? columns : 0) {}

Board::Board(std::initializer_list<std::initializer_list<int>> rows) {
  for (const auto& row : rows) {
    startRow();
    for (int value : row) add(value);
    endRow();
  }
}

Board::Board(Board&& other) noexcept
    : cells_(std::move(other.cells_)),
      rows_(std::exchange(other.rows_, 0)),
      columns_(std::exchange(other.columns_, 0)),
      uneven_(std::exchange(other.uneven_, false)),
      rowStart_(std::exchange(other.rowStart_, 0)) {
  other.cells_.clear();
}

Board& Board::operator=(Board&& other) noexcept {
  if (this != &other) {
    cells_ = std::move(other.cells_);
    other.cells_.clear();
    rows_ = std::exchange(other.rows_, 0);
    columns_ = std::exchange(other.columns_, 0);
    uneven_ = std::exchange(other.uneven_, false);
    rowStart_ = std::exchange(other.rowStart_, 0);
  }
  return *this;
}

void Board::clear() {
  cells_.clear();
  rows_ = 0;
  columns_ = 0;
  uneven_ = false;
  rowStart_ = 0;
}

void Board::endRow() {
  ++rows_;
  if (uneven_) return;
  const std::size_t length = cells_.size() - rowStart_;
  if (rows_ == 1) {
    columns_ = length;
  } else if (length != columns_) {
    uneven_ = true;
    cells_.clear();
    columns_ = 0;
  }
}

}  // namespace Swapfire

namespace tolvi::json {

template <>
bool readValue<Swapfire::Board>(Swapfire::Board& board, ReadContext& cx) {
  board.reserve(Swapfire::kUsualCells);
  if (!cx.scanner.failed() && Swapfire::readCompactBoard(board, cx.scanner)) return true;
  bool isNull = false;
  if (!enterList(isNull, cx)) return false;
  board.clear();
  if (isNull) return true;
  bool first = true;
  while (cx.scanner.nextElement(first)) {
    const std::size_t row = board.size();
    if (!Swapfire::readRow(board, cx)) {
      cx.pathParts.push_back(ReadContext::indexPart(row));
      return false;
    }
  }
  return !cx.scanner.failed();
}

template <>
void writeValue<Swapfire::Board>(const Swapfire::Board& board, WriteContext& cx) {
  cx.out += '[';
  for (std::size_t r = 0; r < board.size(); ++r) {
    if (r > 0) cx.out += ',';
    cx.out += '[';
    bool first = true;
    for (int value : board[r]) {
      if (!first) cx.out += ',';
      first = false;
      writeInt(value, cx);
    }
    cx.out += ']';
  }
  cx.out += ']';
}

}  // namespace tolvi::json
