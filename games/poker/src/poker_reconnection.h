#pragma once
// The running hand rebuilt from the stored rejoin snapshot, after the receiver has seated the
// players: the board without movement, the dealer and blind markers, the pots, each player's cards
// and last action, the turn with its legal or automatic buttons and its ring, and a showdown under
// way.
//
// Rules:
// - The board, markers, pots, players, turn and showdown steps run under one guard: a failing step
//   is logged and the rest skipped; the preloader is hidden afterwards unless a winner shows.
// - Players are found by their entry's seat index; an entry naming a seat no position shows is
//   logged and skipped.
// - Blind markers show only while no community card is placed.
// - A folded seat of a restored showdown takes its status and cards from its own entry.

namespace Merge_Poker {

class Poker_TableState;
struct REJOIN;

class Poker_Reconnection {
 public:
  explicit Poker_Reconnection(Poker_TableState& table) : table_(table) {}

  void ReconnectionDataSet();
  void SetDataOfPlayerDuringWinner(const REJOIN& rejoinData);

 private:
  void restoreTurn(const REJOIN& r);
  Poker_TableState& table_;
};

}  // namespace Merge_Poker
