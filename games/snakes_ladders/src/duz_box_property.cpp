/*
 * Keeps the list of pawns on one board cell in step with the game manager's broadcasts and lays
 * those pawns out around the cell's centre. An add or a removal arrives through a broadcast
 * handler, which edits tokensOnThisBox, lets ListenForRemovals match the removal subscription to
 * the list, then rescales and repositions the pawns that remain. The place in the list picks the
 * offset, so erasing one entry moves the pawns behind it to new spots. AddTokenToThisBox does not
 * touch the list itself; it hands the pawn and this cell's name to the game manager.
 */
#include "duz_box_property.h"

#include <array>

#include "duz_game_manager.h"
#include "duz_player_controller.h"
#include "duz_snake.h"
#include "duz_token.h"
#include "tolvi/ui/rect_transform.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;

namespace {

using Offsets = std::array<core::Vec2, 12>;

// Offsets from the cell's centre by count (row n-1) and index; the rows keep their orders.
constexpr std::array<Offsets, 12> kOffsets = {{
    {{{0, 0}}},
    {{{-24, 0}, {24, 0}}},
    {{{-29, -22}, {29, -22}, {0, 21}}},
    {{{-24, 25}, {24, 25}, {-24, -25}, {24, -25}}},
    {{{-30, 25}, {30, 25}, {-30, -25}, {30, -25}, {0, 0}}},
    {{{-34, 25}, {0, 25}, {34, 25}, {-34, -25}, {0, -25}, {34, -25}}},
    {{{-30, 32}, {0, 32}, {30, 32}, {0, 0}, {-30, -32}, {0, -32}, {30, -32}}},
    {{{-30, 32}, {0, 32}, {30, 32}, {-16, 0}, {16, 0}, {-30, -32}, {0, -32}, {30, -32}}},
    {{{-30, 32}, {0, 32}, {30, 32}, {-30, 0}, {30, 0}, {0, 0}, {-30, -32}, {0, -32}, {30, -32}}},
    {{{-36, 32}, {-12, 32}, {12, 32}, {36, 32}, {-24, 0}, {24, 0}, {-36, -32}, {-12, -32}, {12, -32}, {36, -32}}},
    {{{-36, 32}, {-12, 32}, {12, 32}, {36, 32}, {-24, 0}, {24, 0}, {-36, -32}, {-12, -32}, {12, -32}, {36, -32}, {0, 0}}},
    {{{-36, 32}, {-12, 32}, {12, 32}, {36, 32}, {-36, -32}, {-12, -32}, {12, -32}, {36, -32}, {-36, 0}, {-12, 0}, {12, 0},
      {36, 0}}},
}};

// True for a reference that resolves to null and also for a pawn that can still be reached while
// its object is being destroyed, so a pawn on its way out neither counts for the colour match nor
// survives the next removal.
bool gone(const core::Ref<DUZ_MARLO_TOLVI_Token>& ref) {
  DUZ_MARLO_TOLVI_Token* token = ref.get();
  return token == nullptr || token->object().destroying();
}

}  // namespace

void DUZ_MARLO_TOLVI_BoxProperty::onEnable() {
  DUZ_MARLO_TOLVI_GameManager::OnAddToken.join(this, [this](std::string_view name, DUZ_MARLO_TOLVI_Token* token) {
    AddTokenToList(name, token);
  });
  DUZ_MARLO_TOLVI_GameManager::ResetBoxPropertyOnRejoin.join(this, [this] { ResetWhenReconnect(); });
  // Must be set before ListenForRemovals, which reads it. If the list kept pawns through a
  // disable, that call is what joins the removal broadcast again.
  enabled_ = true;
  ListenForRemovals();
}

void DUZ_MARLO_TOLVI_BoxProperty::onDisable() {
  DUZ_MARLO_TOLVI_GameManager::OnAddToken.leave(this);
  DUZ_MARLO_TOLVI_GameManager::OnRemoveToken.leave(this);
  DUZ_MARLO_TOLVI_GameManager::ResetBoxPropertyOnRejoin.leave(this);
  enabled_ = false;
  // onDisable leaves the broadcast directly, so the flag is cleared by hand; a stale true would
  // make ListenForRemovals see no change after the next enable and skip the join.
  listening_ = false;
}

void DUZ_MARLO_TOLVI_BoxProperty::ListenForRemovals() {
  const bool wanted = enabled_ && !tokensOnThisBox.empty();
  // listening_ mirrors the actual subscription, so repeated calls with an unchanged state neither
  // join twice nor leave twice.
  if (wanted == listening_) return;
  listening_ = wanted;
  if (wanted) {
    DUZ_MARLO_TOLVI_GameManager::OnRemoveToken.join(this, [this](DUZ_MARLO_TOLVI_Token* token) { RemoveTokenFromList(token); });
  } else {
    DUZ_MARLO_TOLVI_GameManager::OnRemoveToken.leave(this);
  }
}

void DUZ_MARLO_TOLVI_BoxProperty::AddTokenToThisBox(DUZ_MARLO_TOLVI_Token* token) {
  DUZ_MARLO_TOLVI_GameManager::AddTokenToBox(object().name(), token);
}

void DUZ_MARLO_TOLVI_BoxProperty::AddTokenToList(std::string_view boxName, DUZ_MARLO_TOLVI_Token* token) {
  // The broadcast names its target cell, and the other enabled cells drop out here. Cells are told
  // apart by object name alone, so the names must be unique.
  if (boxName != object().name()) return;
  const bool listed = std::any_of(tokensOnThisBox.begin(), tokensOnThisBox.end(), [token](const auto& r) { return r == token; });
  if (token != nullptr && !listed) {
    // Runs before the pawn is listed; afterwards the pawn would match its own colour and the sound
    // would play even on an empty cell.
    if (IsSafeZoneGenerated(token)) {
      if (auto* manager = gameManager()) manager->PlaySound(manager->sounds.tokenEnterSafePlace);
    }
    tokensOnThisBox.emplace_back(token);
    // The layout writes local positions, so the pawn has to be a child of this cell before it is
    // arranged.
    token->object().setParent(&object(), true);
    ListenForRemovals();
  }
  ResetTokenScaleAndPosition();
}

void DUZ_MARLO_TOLVI_BoxProperty::RemoveTokenFromList(DUZ_MARLO_TOLVI_Token* token) {
  if (token == nullptr) return;
  const std::string& name = token->object().name();
  // The gone test stands first so that the short circuit keeps a dead reference from being
  // followed for its name.
  std::erase_if(tokensOnThisBox, [&](const core::Ref<DUZ_MARLO_TOLVI_Token>& r) { return gone(r) || r->object().name() == name; });
  ListenForRemovals();
  ResetTokenScaleAndPosition();
}

void DUZ_MARLO_TOLVI_BoxProperty::ResetWhenReconnect() {
  // Only forgets the pawns: their objects keep their parent, scale and position until something
  // else moves them.
  tokensOnThisBox.clear();
  ListenForRemovals();
}

bool DUZ_MARLO_TOLVI_BoxProperty::IsSafeZoneGenerated(const DUZ_MARLO_TOLVI_Token* token) const {
  if (token == nullptr || token->playerController == nullptr) return false;
  const TokenColor colour = token->playerController->tokenColor;
  // A pawn without a player controller has no colour to compare, so it never matches, whether it
  // is the arriving one or a listed one.
  return std::any_of(tokensOnThisBox.begin(), tokensOnThisBox.end(), [&](const core::Ref<DUZ_MARLO_TOLVI_Token>& r) {
    return !gone(r) && r->playerController != nullptr && r->playerController->tokenColor == colour;
  });
}

float DUZ_MARLO_TOLVI_BoxProperty::ScaleFor(int count) {
  switch (count) {
    case 1: return 1;
    case 2: return 0.9f;
    case 3: return 0.8f;
    case 4:
    case 5: return 0.7f;
    case 6: return 0.65f;
    default: return count >= 7 && count <= 12 ? 0.45f : 1;
  }
}

bool DUZ_MARLO_TOLVI_BoxProperty::OffsetFor(int count, int index, core::Vec2& offset) {
  // The row is count - 1, so count 3 with index 2 reads the third entry of the third row, (0, 21).
  // Shorter rows are padded with zeros up to twelve entries, so without the index test a bad index
  // would quietly return the centre.
  if (count < 1 || count > 12 || index < 0 || index >= count) return false;
  offset = kOffsets[static_cast<std::size_t>(count - 1)][static_cast<std::size_t>(index)];
  return true;
}

float DUZ_MARLO_TOLVI_BoxProperty::ReturnTokenScaleValue() const { return ScaleFor(static_cast<int>(tokensOnThisBox.size())); }

void DUZ_MARLO_TOLVI_BoxProperty::ResetTokenScaleAndPosition() {
  if (tokensOnThisBox.empty()) return;
  const float scale = ReturnTokenScaleValue();
  for (const auto& ref : tokensOnThisBox) {
    if (DUZ_MARLO_TOLVI_Token* token = ref.get()) token->object().transform().setLocalScale({scale, scale, scale});
  }
  SetTokenPositions();
}

void DUZ_MARLO_TOLVI_BoxProperty::SetTokenPositions() {
  // Counts list entries, not living pawns: a reference that has gone keeps its slot, and its share
  // in the scale, until a removal sweeps it out.
  const int count = static_cast<int>(tokensOnThisBox.size());
  for (int i = 0; i < count; ++i) {
    DUZ_MARLO_TOLVI_Token* token = tokensOnThisBox[static_cast<std::size_t>(i)].get();
    core::Vec2 offset;
    if (token == nullptr || !OffsetFor(count, i, offset)) continue;
    token->object().transform().setLocalPosition({offset.x, offset.y, 0});
  }
}

DUZ_MARLO_TOLVI_Snake* DUZ_MARLO_TOLVI_BoxProperty::SnakeOn(int board) const {
  // A board number outside the vector gives the same null as a board with no snake here, so
  // callers need one check for both.
  if (board < 0 || board >= static_cast<int>(snakes.size())) return nullptr;
  return snakes[static_cast<std::size_t>(board)];
}

}  // namespace DUZ_MARLO_TOLVI
