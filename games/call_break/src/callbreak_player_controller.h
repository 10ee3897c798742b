#pragma once
// The player controller: the list of panels in screen order and the list of own cards in row
// order; it maps server seats onto panels (the own seat at the bottom, the others following in
// seat order) and seats players from the sign-up answer, a JOIN_TABLE message or a rejoin
// snapshot.
//
// Rules:
// - Panel i shows seat (s + i) mod n, with s the own seat of the rotation and n the panels in the
//   list. An own seat outside the list is logged and leaves the panels without seats.
// - A seat is seated once: a record for a seat whose panel is already `Allowed` changes nothing.
// - The controller joins the reset hub while it is enabled.
//
// The lists are here, below the panels and cards they hold; the seating, which reaches the game
// manager and the dealer, is in callbreak_seating.cpp.

#include <string>
#include <vector>

#include "callbreak_message_records.h"
#include "tolvi/core/single_component.h"
#include "tolvi/core/ref.h"

class CallBreak_Users;

namespace MarloGamesCallBreak {
class CallBreak_MyCard;
}

class CallBreak_PlayerController
    : public tolvi::core::SingleComponent<CallBreak_PlayerController, tolvi::core::InstancePolicy::LastWins> {
 public:
  static CallBreak_PlayerController* Inst() { return current(); }

  std::vector<tolvi::core::Ref<CallBreak_Users>> playerList;
  std::vector<tolvi::core::Ref<MarloGamesCallBreak::CallBreak_MyCard>> _myCardList;

  void SitUserOnExistingTable();
  void SetOtherPlayerSitPositionBasedOnMySeatIndex();
  void SetAndSitPlayerOnTable(const CallBreak_Socketmanager::Seat& seat);
  void SetAndSitPlayerOnJoinTable(const CallBreak_Socketmanager::PlayarDetail& player);
  void SetAndSitPlayerOnRejoinTable(const CallBreak_Socketmanager::PlayarRoundDetail& player);
  void SeatPlayerOnRejoin();
  void ResetAllUserDetailsWhenAppBackground();
  void ResetAllAfterNewGame();

  // The live panels of the list, in order.
  std::vector<CallBreak_Users*> Panels() const;
  // The card leaves the list.
  void RemoveMyCard(const MarloGamesCallBreak::CallBreak_MyCard* card);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  // Seats one player on the empty panels showing `seat`; false when none took it.
  void SeatPlayer(int seat, const std::string& userId, const std::string& username, const std::string& picture,
                  const char* failureLog);
};
