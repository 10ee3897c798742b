#pragma once
// One cell of the board: the pawns standing on it in order of arrival, laid out side by side by
// their count, the snakes whose head it is (one per board number) and how a pawn tilts while it
// steps onto it. A cell takes part in the three board broadcasts only while it is enabled, and
// in the removal broadcast only while it lists a pawn (a removal from an empty list does
// nothing, so the hundred empty cells are left out of every step's broadcast).
//
// Rules:
// - A pawn added twice is listed once (and plays no sound); the cell is re-arranged either way. A
//   pawn that joins a pawn of its own colour plays `tokenEnterSafePlace`.
// - Removal drops the given pawn (by object name) and every pawn that no longer exists, then
//   re-arranges what is left; a removal without a pawn changes nothing.
// - Arrangement by count n: scale 1, 0.9, 0.8, 0.7, 0.7, 0.65, then 0.45 from 7 to 12; offsets from
//   the table of each count; more than 12 pawns are left where they are at scale 1.

#include <string_view>
#include <vector>

#include "duz_types.h"
#include "tolvi/core/component.h"
#include "tolvi/core/math.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_Token;
class DUZ_MARLO_TOLVI_Snake;

class DUZ_MARLO_TOLVI_BoxProperty : public tolvi::core::Component {
 public:
  tolvi::ui::Image* trail = nullptr;
  tolvi::ui::Image* blink = nullptr;
  std::vector<tolvi::core::Ref<DUZ_MARLO_TOLVI_Token>> tokensOnThisBox;
  // Entry b: the snake of board b whose head is this cell (null where there is none).
  std::vector<DUZ_MARLO_TOLVI_Snake*> snakes;
  TokenRotateSide tokenRotateSide = TokenRotateSide::None;

  void AddTokenToThisBox(DUZ_MARLO_TOLVI_Token* token);
  void AddTokenToList(std::string_view boxName, DUZ_MARLO_TOLVI_Token* token);
  void RemoveTokenFromList(DUZ_MARLO_TOLVI_Token* token);
  void ResetWhenReconnect();
  bool IsSafeZoneGenerated(const DUZ_MARLO_TOLVI_Token* token) const;
  void ResetTokenScaleAndPosition();
  float ReturnTokenScaleValue() const;
  void SetTokenPositions();
  // The snake of board `board` whose head is this cell, or null.
  DUZ_MARLO_TOLVI_Snake* SnakeOn(int board) const;

  static float ScaleFor(int count);
  // The offset of list index `index` among `count` pawns (no arrangement past 12: none).
  static bool OffsetFor(int count, int index, tolvi::core::Vec2& offset);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  // Joins or leaves the removal broadcast as the list fills or empties.
  void ListenForRemovals();
  bool enabled_ = false;
  bool listening_ = false;
};

}  // namespace DUZ_MARLO_TOLVI
