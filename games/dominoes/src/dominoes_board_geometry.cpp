/*
 * Turns the chain and the spinner's arm tiles into targets by first settling which tiles form the
 * row, then walking a cursor down the left column, along the row and down the right column. A
 * Layout works on a copy of the chain: order_ holds indices into store_, and the split lists hold
 * pointers into store_ and board_.arms, which are not resized while in use. run() splits once to
 * judge the spinner's place, settles the row extension and splits again. The arms are laid when
 * the walk meets the spinner, so yvs_ has to be right by then.
 */
#include "dominoes_board_geometry.h"

#include <algorithm>
#include <numeric>

#include "dominoes_board_layout.h"

namespace Dominoes {

namespace {

using List = std::vector<LayoutTile*>;

void removeTile(List& list, const LayoutTile* tile) { list.erase(std::remove(list.begin(), list.end(), tile), list.end()); }

// One layout's working state: the chain in its current order and the split lists.
class Layout {
 public:
  explicit Layout(LayoutBoard& board) : board_(board), store_(board.chain) {
    order_.resize(store_.size());
    std::iota(order_.begin(), order_.end(), 0);
  }

  LayoutResult run();

 private:
  LayoutTile& at(std::size_t i) { return store_[static_cast<std::size_t>(order_[i])]; }
  int count() const { return static_cast<int>(order_.size()); }
  int arms() const { return static_cast<int>(board_.arms.size()); }
  int total() const { return count() + arms(); }

  void distance() {
    // Outside the bands D keeps its value. run() starts it at 0, so with more than 28 tiles all
    // steps are 0 and the targets fall on the board's own position.
    if (auto band = sizeBand(total())) {
      dist_ = board_.highRatio ? band->dist - band->dist / 10 : band->dist;
      width_ = band->width;
    }
  }
  RowCount rowCount() {
    distance();
    const RowCount c = firstRowCount(total(), extension_, arms(), columnMode_, board_.highRatio, dist_);
    dist_ = c.dist;
    return c;
  }

  void split(int r);
  void elbow(List& ownRow, List& ownColumn, List& otherRow, List& otherColumn);
  int rowExtension();
  // `to` is a position after the erase. rowExtension() moves tiles from r or later to r, so the
  // erase does not shift the destination.
  void moveTo(std::size_t from, std::size_t to) {
    const int id = order_[from];
    order_.erase(order_.begin() + static_cast<long>(from));
    order_.insert(order_.begin() + static_cast<long>(to), id);
  }
  std::size_t indexOf(const LayoutTile* tile) const {
    for (std::size_t i = 0; i < order_.size(); ++i) {
      if (&store_[static_cast<std::size_t>(order_[i])] == tile) return i;
    }
    return order_.size();
  }

  void place(LayoutTile& tile, float x, float y, float rotation) {
    tile.x = x;
    tile.y = y;
    tile.rotation = rotation;
    tile.placed = true;
    scale(tile);
  }
  void scale(LayoutTile& tile) {
    const auto s = tileScale(total(), dist_, board_.highRatio);
    tile.scale = s ? *s : 0;
  }
  float mirror(float x) const { return 2 * board_.x0 - x; }
  // The spinner's arms, laid from its own target position.
  void spinnerArms(float xs, float ys);

  LayoutBoard& board_;
  std::vector<LayoutTile> store_;
  std::vector<int> order_;
  List leftRow_, leftColumn_, rightRow_, rightColumn_, upperArm_, lowerArm_;
  float dist_ = 0, width_ = 0;
  int extension_ = 0;
  bool columnMode_ = false;
  bool spinnerLeft_ = false;
  float yvs_ = 0, xvs_ = 0;
  int armCapacity_ = 0;
};

void Layout::split(int r) {
  leftRow_.clear();
  leftColumn_.clear();
  rightRow_.clear();
  rightColumn_.clear();
  upperArm_.clear();
  lowerArm_.clear();
  // Walking backwards puts each side's far end at front() and the tile nearest the start at
  // back(). With r = 5 and seven left tiles, leftColumn_ holds tiles 6 and 5, and back() is the
  // corner tile.
  for (int i = count() - 1; i >= 0; --i) {
    LayoutTile& t = at(static_cast<std::size_t>(i));
    const bool inRow = i < r;
    t.vertical = !inRow;
    (inRow ? (t.left ? leftRow_ : rightRow_) : (t.left ? leftColumn_ : rightColumn_)).push_back(&t);
  }
  if (board_.spinnerFixed) {
    for (LayoutTile& t : board_.arms) (t.left ? upperArm_ : lowerArm_).push_back(&t);
  }
  // Tile r is the first past the row. If it went to the other side than a corner spinner, elbow()
  // trades one tile across the row, which keeps the row's length and puts a tile between spinner
  // and corner.
  if (r >= 0 && r < count()) {
    const bool nextLeft = at(static_cast<std::size_t>(r)).left;
    if (!leftColumn_.empty() && leftColumn_.back()->spinner && !nextLeft) {
      elbow(leftRow_, leftColumn_, rightRow_, rightColumn_);
    } else if (!rightColumn_.empty() && rightColumn_.back()->spinner && nextLeft) {
      elbow(rightRow_, rightColumn_, leftRow_, leftColumn_);
    }
  }
}

// A spinner at the lowest place of its column: the row's end on that side goes down into the
// column and the other column's top comes up into the row.
void Layout::elbow(List& ownRow, List& ownColumn, List& otherRow, List& otherColumn) {
  if (count() == 0) return;
  LayoutTile* first = &at(0);
  const auto columnTopIntoRow = [&] {
    if (otherColumn.empty()) return;
    LayoutTile* top = otherColumn.back();
    otherColumn.pop_back();
    top->vertical = false;
    otherRow.insert(otherRow.begin(), top);
  };
  if (!ownRow.empty()) {
    LayoutTile* end = ownRow.front();
    ownRow.erase(ownRow.begin());
    end->vertical = true;
    ownColumn.push_back(end);
    columnTopIntoRow();
  } else {
    // With no row tile on this side, the start tile becomes the corner. removeTile() ignores an
    // absent tile, so all three lists can be tried; a tile left in two lists would be placed
    // twice.
    removeTile(otherRow, first);
    removeTile(otherColumn, first);
    removeTile(ownColumn, first);
    columnTopIntoRow();
    first->vertical = true;
    ownColumn.push_back(first);
  }
  if (ownColumn.size() >= 2) {
    // The start tile takes the half that the previous corner tile does not join by: a 3/5 next to
    // a tile joined by 3 gets 5, otherwise 3.
    const LayoutTile* before = ownColumn[ownColumn.size() - 2];
    first->attachedTO = before->attachedTO == first->upper ? first->lower : first->upper;
  }
}

// Returns the change in row length and may reorder the chain so that the right tiles enter the
// row. It reads the lists of a split made with extension_ 0.
int Layout::rowExtension() {
  const int r = rowCount().rowLength;
  int s = 0;
  if (r >= count()) return s;
  LayoutTile *last = nullptr, *lastRight = nullptr, *nextLeft = nullptr, *nextRight = nullptr;
  for (int i = 0; i < r; ++i) {
    LayoutTile& t = at(static_cast<std::size_t>(i));
    if (t.armTile) continue;
    (t.left ? last : lastRight) = &t;
  }
  if (last == nullptr && count() > 0) last = &at(0);
  for (int i = r; i < count(); ++i) {
    LayoutTile& t = at(static_cast<std::size_t>(i));
    if (t.left && nextLeft == nullptr) nextLeft = &t;
    if (!t.left && nextRight == nullptr) nextRight = &t;
  }
  // Pointers survive a reorder but positions do not, hence the fresh lookup. If both ends need a
  // tile, the second pushes the first to r + 1, still inside a row of r + 2.
  const auto toRow = [&](const LayoutTile* t) { moveTo(indexOf(t), static_cast<std::size_t>(r)); };
  if (last != nullptr && last->spinner) {
    // With no right tile remaining, tile r is already a left one and needs no move.
    if (nextRight == nullptr) {
      s = 1;
    } else if (nextLeft != nullptr) {
      toRow(nextLeft);
      s = 1;
    }
  }
  if (lastRight != nullptr && lastRight->spinner) {
    if (nextLeft == nullptr) return s + 1;
    if (nextRight != nullptr) {
      toRow(nextRight);
      s += 1;
    }
  }
  // split() has already resolved a corner spinner whose next tile was on the other side, so here
  // the spinner is tile r itself. In a row one shorter, tile r - 1 either stands between it and
  // the corner or makes the next split() call elbow().
  if (s == 0 && board_.spinnerFixed) {
    if ((!leftColumn_.empty() && leftColumn_.back()->spinner) || (!rightColumn_.empty() && rightColumn_.back()->spinner)) {
      s = -1;
    }
  }
  return s;
}

LayoutResult Layout::run() {
  dist_ = 0;
  extension_ = 0;
  columnMode_ = false;
  split(rowCount().rowLength);
  extension_ = rowExtension();
  int r = rowCount().rowLength;
  split(r);

  const float x0 = board_.x0, y0 = board_.y0;
  bool inColumn = false;
  LayoutTile* spinner = nullptr;
  for (int i = 0; i < count(); ++i) {
    if (at(static_cast<std::size_t>(i)).spinner) spinner = &at(static_cast<std::size_t>(i));
    if (i >= r && at(static_cast<std::size_t>(i)).spinner) inColumn = true;
  }
  int up = static_cast<int>(upperArm_.size());
  int down = static_cast<int>(lowerArm_.size());
  // place() sets the scale again with the final D, which the second rowCount() below may still
  // change.
  for (LayoutTile* t : upperArm_) scale(*t);
  for (LayoutTile* t : lowerArm_) scale(*t);

  float xs = x0;
  spinnerLeft_ = spinner != nullptr && spinner->left;
  if (inColumn && up >= 1) {
    // Set before the next rowCount(), which can lower D for it: 0.9 becomes 0.7 with eight tiles,
    // one of them on the arms, and no extension. The row length does not depend on it.
    columnMode_ = true;
    xs = spinnerLeft_ ? x0 + dist_ / 2 : x0 - dist_ / 2;
  }
  xvs_ = xs;
  yvs_ = y0;

  const RowCount rc = rowCount();
  r = rc.rowLength;
  armCapacity_ = rc.armCapacity;
  float D = dist_;
  const int k = arms();
  int c = r;
  // A part-filled row is centred on the tiles it has. If the arms overflow by more than that, room
  // is kept for their sideways part: 2 tiles and an overflow of 3 give 3 steps, never more than r.
  if (r >= count()) {
    c = count();
    if (armCapacity_ < k) {
      const int e = k - armCapacity_;
      c = e >= r ? r : std::max(e, count());
    }
  }
  // X starts at the right end and moves left. Five plain tiles at D 1 start at xs + 2. Each double
  // saves half a step, half of it taken off here: with a double in the middle the centres are
  // 1.75, 0.75, 0, -0.75 and -1.75 from xs.
  float X = xs + D * static_cast<float>(c - 1) / 2;
  int f = 0;
  for (int i = 0; i < std::min(r, count()); ++i) f += at(static_cast<std::size_t>(i)).isDouble() ? 1 : 0;
  X -= static_cast<float>(f) * D / 4;

  int regLeft = 0, regRight = 0, doublesPast = 0;
  for (int i = r; i < count(); ++i) {
    const LayoutTile& t = at(static_cast<std::size_t>(i));
    doublesPast += t.isDouble() ? 1 : 0;
    if (t.armTile) continue;
    (t.left ? regLeft : regRight) += 1;
  }
  // Counts from the far end, so it gives the tiles beyond the spinner, or the whole column when it
  // has no spinner.
  const auto before = [](const List& column) {
    int n = 0;
    for (const LayoutTile* t : column) {
      if (t->spinner) break;
      ++n;
    }
    return n;
  };
  const int beforeLeft = before(leftColumn_);
  const int beforeRight = before(rightColumn_);
  int lefts = 0, rights = 0;
  // Only the sum of lefts and rights is used, as the height in steps. With the spinner in the row,
  // each is the longer of an arm and the column on its side.
  if (columnMode_ && spinnerLeft_) {
    rights = std::max(down - r, regLeft);
    lefts = std::max(up - beforeLeft - 2, regRight);
  } else if (columnMode_) {
    rights = std::max(up - beforeRight - 2, regLeft);
    lefts = std::max(down - r, regRight);
  } else {
    // Overflowing arm tiles turn sideways and add no height, so they come off the longer arm, the
    // lower one on a tie, as in spinnerArms().
    if (armCapacity_ < k && k + count() >= 11) {
      (down >= up ? down : up) -= k - armCapacity_;
    }
    rights = std::max(down, regRight);
    lefts = std::max(up, regLeft);
  }
  const int h = lefts + rights;

  float Y = 0;
  if (count() <= r) {
    if (!board_.spinnerFixed) {
      Y = y0;
    } else {
      // With D 1, two upper tiles and one lower, h is 3: the arm's top starts at y0 + 1.5 and the
      // row lies at y0 - 0.5.
      yvs_ = y0 + D * static_cast<float>(h) / 2;
      Y = yvs_ - D * static_cast<float>(up);
    }
  } else {
    // Left column and upper arm must reach the row together, so the shorter starts lower: with
    // three arm tiles and one column tile, Y begins two steps below yvs_.
    Y = yvs_ = y0 + D * static_cast<float>(h) / 2;
    if (columnMode_) {
      yvs_ -= D * static_cast<float>(beforeLeft);
    } else if (regLeft < up) {
      Y -= D * static_cast<float>(up - regLeft);
    } else if (up < regLeft) {
      yvs_ -= D * static_cast<float>(regLeft - up);
    }
  }
  // A double shortens the height by half a step; lowering the top by a quarter keeps the figure
  // centred.
  Y -= static_cast<float>(doublesPast) * D / 4;
  yvs_ -= static_cast<float>(doublesPast) * D / 4;
  if (!columnMode_) {
    for (const LayoutTile* t : upperArm_) Y += t->isDouble() ? D / 4 : 0;
  }
  // A flat row tile sits three quarters of a step below the column's last tile, not a whole one;
  // this quarter is added back after the left column.
  Y -= D / 4;

  // The row is centred on xs, half a step off x0, and mirror() doubles that to a whole step. The
  // shift cancels it.
  const float shift = columnMode_ ? (spinnerLeft_ ? -D : D) : 0;
  const auto withArms = [&](LayoutTile& t, float x, float y) {
    if (t.spinner) spinnerArms(x, y);
  };

  // The left column, from its top down to the row.
  for (LayoutTile* t : leftColumn_) {
    // With x0 0, D 1 and X 2 this gives -2.25: half a step wide, the column spans -2.5 to -2,
    // flush with the end of a row tile centred at -2.
    const float x = mirror(X + shift + D / 4);
    if (t->isDouble()) {
      Y += D / 4;
      // A double here lifts the row by half a step, so yvs_ rises with Y to keep the upper arm
      // meeting it.
      yvs_ += D / 4;
      withArms(*t, x, Y);
      place(*t, x, Y, 90);
      yvs_ += D / 4;
      Y += D / 4 - D;
    } else {
      place(*t, x, Y, t->joinsUpper() ? 180 : 360);
      Y -= D;
    }
  }
  // Without left tiles the row's left end is the right tile nearest the start. An upright double
  // there reaches higher than a flat tile, so the row drops a further quarter.
  const LayoutTile* rowLeftEnd = !leftRow_.empty() ? leftRow_.front() : (!rightRow_.empty() ? rightRow_.back() : nullptr);
  if (!leftColumn_.empty() && rowLeftEnd != nullptr && rowLeftEnd->isDouble()) {
    Y -= D / 4;
    yvs_ -= D / 4;
  }
  Y += D / 4;

  const auto rowTile = [&](LayoutTile& t, float upperRotation) {
    if (t.isDouble()) {
      withArms(t, X + D / 4, Y);
      place(t, X + D / 4, Y, 0);
      X -= D / 2;
    } else {
      place(t, X, Y, t.joinsUpper() ? upperRotation : -upperRotation);
      X -= D;
    }
  };
  for (LayoutTile* t : rightRow_) rowTile(*t, 90);
  for (auto it = leftRow_.rbegin(); it != leftRow_.rend(); ++it) rowTile(**it, -90);

  // Undoes the last step, which leaves X half a step inside the row's outer edge whether the last
  // tile was a double or not.
  X += D;
  Y += D / 4;
  X += shift;
  if (!rightRow_.empty() && !rightColumn_.empty() && rightRow_.front()->isDouble()) Y -= D / 4;

  // The right column, from the row down to the chain's right end.
  for (auto it = rightColumn_.rbegin(); it != rightColumn_.rend(); ++it) {
    LayoutTile& t = **it;
    const float x = mirror(X - D / 4);
    if (t.isDouble()) {
      Y -= 3 * D / 4;
      withArms(t, x, Y);
      place(t, x, Y, 90);
      Y += D / 4;
    } else {
      Y -= D;
      place(t, x, Y, t.joinsUpper() ? 360 : 180);
    }
  }

  // The arm tiles were filled in place, but the chain's results are in store_ and have to be
  // copied back.
  board_.chain.clear();
  for (int id : order_) board_.chain.push_back(store_[static_cast<std::size_t>(id)]);
  LayoutResult out;
  out.order = order_;
  out.dist = dist_;
  out.width = width_;
  out.extension = extension_;
  out.rowLength = r;
  out.armCapacity = armCapacity_;
  out.spinnerInColumn = inColumn;
  out.columnMode = columnMode_;
  out.xvalForSpinner = xvs_;
  // The arms use yvs_ up as they are laid: with the spinner in the row and three plain lower tiles
  // it ends three steps below the spinner.
  out.yvalForSpinner = yvs_;
  return out;
}

void Layout::spinnerArms(float xs, float ys) {
  const float D = dist_;
  const int U = static_cast<int>(upperArm_.size());
  const int L = static_cast<int>(lowerArm_.size());
  if (!columnMode_) {
    for (const LayoutTile* t : upperArm_) yvs_ -= t->isDouble() ? D / 4 : 0;
  } else {
    // The first upper tile lines up with the spinner's edge: a quarter step below ys on the left,
    // where the arm runs down, or a quarter above on the right, where it runs up.
    if (spinnerLeft_) yvs_ -= D / 2;
    else yvs_ = ys + D / 4;
    float x = xs > board_.x0 ? xs + 3 * D / 4 : xs - 3 * D / 4;
    if (spinnerLeft_) {
      for (LayoutTile* t : upperArm_) {
        if (t->isDouble()) {
          yvs_ += D / 4;
          place(*t, x, yvs_, 90);
          yvs_ += D / 4 - D;
        } else {
          place(*t, x, yvs_, t->joinsUpper() ? 360 : 180);
          yvs_ -= D;
        }
      }
      // From 0.75 outside the spinner, 1.75 leads to one step inside it, where the lower arm
      // starts towards the board's centre.
      x += 1.75f * D;
      yvs_ = ys;
      for (LayoutTile* t : lowerArm_) {
        if (t->isDouble()) {
          x -= D / 4;
          place(*t, x, yvs_, 180);
          x += 3 * D / 4;
        } else {
          place(*t, x, yvs_, t->joinsUpper() ? 90 : -90);
          x += D;
        }
      }
    } else {
      for (LayoutTile* t : upperArm_) {
        if (t->isDouble()) {
          yvs_ -= D / 4;
          place(*t, x, yvs_, 90);
          yvs_ += D - D / 4;
        } else {
          place(*t, x, yvs_, t->joinsUpper() ? 180 : 360);
          yvs_ += D;
        }
      }
      x -= 1.75f * D;
      yvs_ = ys;
      for (LayoutTile* t : lowerArm_) {
        if (t->isDouble()) {
          x += D / 4;
          place(*t, x, yvs_, 180);
          x -= 3 * D / 4;
        } else {
          place(*t, x, yvs_, t->joinsUpper() ? -90 : 90);
          x -= D;
        }
      }
    }
    return;
  }

  // The spinner in the row: the arms run up and down, their ends past the capacity turned.
  float x = xs;
  int up = U, down = L;
  const int k = U + L;
  if (k > armCapacity_ && k + count() >= 11) {
    const int e = k - armCapacity_;
    // Turned upper tiles are laid from the far end. Arms of 9 and 8 with capacity 15 give e = 2:
    // up is 7, down is 6, and x starts two steps right, so it is back over the spinner for the
    // upright part.
    x += D * static_cast<float>(e);
    if (U > L) {
      up = U - e;
      if (L > e) down = L - e;
    } else {
      down = L - e;
      if (U > e) up = U - e;
    }
  }
  // Above 28 tiles the capacity is 0, so arms of 10 and 9 give e = 19 and up = -9; without the
  // clamp that would index before the list.
  up = std::clamp(up, 0, U);
  down = std::clamp(down, 0, L);

  if (up < U) {
    // A double at the bend lies crosswise, so the turned tiles run straight on from its end.
    // Beside an upright tile they move in a quarter step to touch its side.
    const bool straight = up > 0 && upperArm_[static_cast<std::size_t>(up - 1)]->isDouble();
    yvs_ += D / 4;
    if (!straight) x -= D / 4;
    for (int i = U - 1; i >= up; --i) {
      LayoutTile& t = *upperArm_[static_cast<std::size_t>(i)];
      if (t.isDouble()) {
        x += D / 4;
        place(t, x, yvs_, 180);
        x += D / 4 - D;
      } else {
        place(t, x, yvs_, t.joinsUpper() ? 90 : -90);
        x -= D;
      }
    }
    yvs_ -= D / 4;
    if (!straight) x += D / 4;
  }
  for (int i = up - 1; i >= 0; --i) {
    LayoutTile& t = *upperArm_[static_cast<std::size_t>(i)];
    if (t.isDouble()) {
      yvs_ += D / 4;
      place(t, x, yvs_, 90);
      yvs_ += D / 4 - D;
    } else {
      place(t, x, yvs_, t.joinsUpper() ? 180 : 360);
      yvs_ -= D;
    }
  }
  // yvs_ has come down the upper arm to the spinner's height, so each lower tile steps first and
  // is placed after.
  for (int i = 0; i < down; ++i) {
    LayoutTile& t = *lowerArm_[static_cast<std::size_t>(i)];
    if (t.isDouble()) {
      yvs_ -= 3 * D / 4;
      place(t, x, yvs_, 90);
      yvs_ += D / 4;
    } else {
      yvs_ -= D;
      place(t, x, yvs_, t.joinsUpper() ? 360 : 180);
    }
  }
  // The lower arm bends to the left, opposite to the upper, and is walked outwards from the bend.
  if (down < L) {
    const bool straight = down > 0 && lowerArm_[static_cast<std::size_t>(down - 1)]->isDouble();
    yvs_ -= D / 4;
    if (!straight) x += D / 4;
    for (int i = down; i < L; ++i) {
      LayoutTile& t = *lowerArm_[static_cast<std::size_t>(i)];
      if (t.isDouble()) {
        x -= 3 * D / 4;
        place(t, x, yvs_, 180);
        x += D / 4;
      } else {
        x -= D;
        place(t, x, yvs_, t.joinsUpper() ? 90 : -90);
      }
    }
    yvs_ += D / 4;
    if (!straight) x -= D / 4;
  }
}

}  // namespace

LayoutResult layOutBoard(LayoutBoard& board) { return Layout(board).run(); }

}  // namespace Dominoes
