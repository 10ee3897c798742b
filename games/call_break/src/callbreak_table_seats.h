#pragma once
// The seats: the game manager, the player controller and the panel of each seat.
// One of the table's narrow interfaces; their common rules are in callbreak_table.h.

#include <string>

// The record an operation takes (callbreak_message_records.h).
namespace CallBreak_Socketmanager {
struct PlayarDetail;
}  // namespace CallBreak_Socketmanager

namespace MarloGamesCallBreak {

class CallBreak_TableSeats {
 public:
  virtual ~CallBreak_TableSeats() = default;
  // The part of the table that does nothing (of `CallBreak_Table::none()`).
  static CallBreak_TableSeats& none();

  virtual void RemovePlayerToPlayerList(int maxPlayer) = 0;
  virtual void StopTimerAndMakePlayerINWatingState(int maxPlayer) = 0;
  virtual void setseatindex(int seat) = 0;
  virtual void SitUserOnExistingTable() = 0;
  virtual void SetAndSitPlayerOnJoinTable(const CallBreak_Socketmanager::PlayarDetail& player) = 0;
  virtual void ResetAllUserDetailsWhenAppBackground() = 0;
  // Panels in the game manager's `ActivePlayerList` (none: 0), and the seat's panel leaving it.
  virtual int ActivePlayerCount() = 0;
  virtual void RemoveFromActivePlayerList(int seat) = 0;
  virtual void StartTurnTimer(int seat) = 0;
  // The panel's own `StopTurnTimer()`.
  virtual void StopPlayerTurnTimer(int seat) = 0;
  // Every panel's timer background hidden / every panel's timer background and dark overlay.
  virtual void HideAllTimerBackgrounds() = 0;
  virtual void HideAllTimerAndOverlay() = 0;
  virtual void HideTimerAndOverlay(int seat) = 0;
  // The bid badge "<color=#FEEDA8>Bid</color>" + line break + bid, `MyBidSelected` = true,
  // `MyBidValue` = bid and the bid-and-hands text "0/" + bid.
  virtual void ShowBid(int seat, int bid) = 0;
  // `MyHandCollect` = handCount and the bid-and-hands text handCount + "/" + `MyBidValue`.
  virtual void SetHandCollect(int seat, int handCount) = 0;
  // Every dealer mark hidden at once and the seat's shown.
  virtual void ShowDealerIcon(int seat) = 0;
  // The shown name of the seat's panel (none: "").
  virtual std::string PlayerName(int seat) = 0;
  // Whether the seat's panel is the own one, "Player1" (none: false).
  virtual bool IsOwnPanel(int seat) = 0;
  virtual void PlayerLeft(int seat) = 0;
  virtual void MakeSeatEmpty(int seat) = 0;
  virtual void MakeEmptyUserdata(int seat) = 0;
  virtual void MakeInActive(int seat, const std::string& msg) = 0;
  virtual void MakeActive(int seat) = 0;
};

}  // namespace MarloGamesCallBreak
