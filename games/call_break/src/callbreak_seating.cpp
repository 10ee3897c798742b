// The player controller's seating: the panels get their seats from the own seat (the game manager
// numbers them), and the players of the sign-up answer, a JOIN_TABLE message or a rejoin snapshot
// sit on the panels showing their seats.

#include <algorithm>
#include <exception>

#include "callbreak_card_deal.h"
#include "callbreak_game_manager.h"
#include "callbreak_gs.h"
#include "callbreak_player_controller.h"
#include "callbreak_received_records.h"
#include "callbreak_show.h"
#include "callbreak_users.h"
#include "tolvi/core/log.h"

namespace core = tolvi::core;
using CallBreak_Socketmanager::CallBreak_ReceivedRecords;
using MarloGamesCallBreak::CallBreak_CardDeal;
using MarloGamesCallBreak::CallBreak_GameManager;
using MarloGamesCallBreak::CallBreak_GS;

// Both panel fields are cleared before anything is numbered:
// SetOtherPlayerSitPositionBasedOnMySeatIndex skips panels whose isSitIndexProvided is set, and
// SeatPlayer accepts a panel only while it is Empty. Leftovers from an earlier table would
// therefore keep old numbers or turn players away. An exception anywhere in the sequence is logged
// and ends it.
void CallBreak_PlayerController::SitUserOnExistingTable() {
  try {
    for (CallBreak_Users* panel : Panels()) {
      panel->isSitIndexProvided = false;
      panel->SeatStatus = CallBreak_SeatStatus::Empty;
    }
    auto* gs = CallBreak_GS::Inst();
    auto* manager = CallBreak_GameManager::Inst();
    if (gs != nullptr && manager != nullptr) {
      if (gs->isRejoinOrNot) {
        manager->SetMyRejoinSeatIndex();
      } else {
        manager->SetMySeatIndex();
      }
    }
    SetOtherPlayerSitPositionBasedOnMySeatIndex();
  } catch (const std::exception& e) {
    core::logError(std::string("Sit on existing Table Error>>>>>>") + e.what());
  }
}

// Numbers the panels so that panel 0 shows the own seat and the following panels show the next
// seats in turn, wrapping round to 0. It expects the isSitIndexProvided flags to be clear on
// entry, then seats the players from the list that matches the way the table was entered.
void CallBreak_PlayerController::SetOtherPlayerSitPositionBasedOnMySeatIndex() {
  auto* gs = CallBreak_GS::Inst();
  auto* received = CallBreak_ReceivedRecords::Inst();
  if (gs == nullptr || received == nullptr) return;
  const std::vector<CallBreak_Users*> panels = Panels();
  const int n = static_cast<int>(panels.size());
  const int s = gs->userinfo.UserSeatIndex;
  // An own seat outside 0 to n - 1 would make the loop below start at an index outside the panel
  // list, so nothing is numbered or seated.
  if (s < 0 || s >= n) {
    core::logError("CallBreak_PlayerController || the own seat " + std::to_string(s) + " is not one of the " +
                   std::to_string(n) + " panels; nobody is seated");
    return;
  }
  // The last s panels take seats 0 to s - 1 and the second loop gives the rest s to n - 1. With
  // four panels and own seat 2, panels 2 and 3 get seats 0 and 1, then panels 0 and 1 get seats 2
  // and 3. With own seat 0 this loop does nothing and the panels count 0, 1, 2, 3.
  int seat = 0;
  for (int i = n - s; i < n; ++i) {
    panels[static_cast<std::size_t>(i)]->playerSitedWithIndex = seat++;
    panels[static_cast<std::size_t>(i)]->isSitIndexProvided = true;
  }
  for (CallBreak_Users* panel : panels) {
    if (panel->isSitIndexProvided) continue;
    panel->playerSitedWithIndex = seat++;
    panel->isSitIndexProvided = true;
  }
  // The players come from the rejoin snapshot or from the sign-up answer, never from both. An
  // entry with an empty userId stands for a free seat and is passed over.
  if (gs->isRejoinOrNot) {
    for (const auto& entry : received->getRejoinData.playarDetail) {
      if (!entry.userId.empty()) SetAndSitPlayerOnRejoinTable(entry);
    }
  } else {
    for (const auto& entry : received->signUpResponseHandler.data.GAME_TABLE_INFO.seats) {
      if (!entry.userId.empty()) SetAndSitPlayerOnTable(entry);
    }
  }
}

// Puts one player on the Empty panel that carries the seat number. Once seated, the panel is
// Allowed, so a repeated entry for the same seat changes nothing and adds no second list entry.
void CallBreak_PlayerController::SeatPlayer(int seat, const std::string& userId, const std::string& username,
                                            const std::string& picture, const char* failureLog) {
  auto* manager = CallBreak_GameManager::Inst();
  for (CallBreak_Users* panel : Panels()) {
    if (panel->playerSitedWithIndex != seat || panel->SeatStatus != CallBreak_SeatStatus::Empty) continue;
    try {
      if (panel->ProfileGlow) MarloGamesCallBreak::setScaled(panel->ProfileGlow, true);
      panel->PlayerID = userId;
      core::logInfo("CallBreak_PlayerController || PlayerID " + userId);
      if (panel->UserName) panel->UserName->setText(username, true);
      if (panel->PlayerProfile) panel->PlayerProfile->LoadIMG(picture, false);
      panel->MakeActive();
      // The status changes only after the panel is filled. If a step above throws, the panel stays
      // Empty and out of ActivePlayerList, and a later call can try it again.
      panel->SeatStatus = CallBreak_SeatStatus::Allowed;
      if (manager != nullptr) manager->ActivePlayerList.emplace_back(panel);
    } catch (const std::exception& e) {
      core::logError(std::string(failureLog) + e.what());
    }
  }
}

void CallBreak_PlayerController::SetAndSitPlayerOnTable(const CallBreak_Socketmanager::Seat& seat) {
  SeatPlayer(seat.seatIndex, seat.userId.str(), seat.username.str(), seat.profilePicture.str(), "JT Error>>>>>>>>>");
}

void CallBreak_PlayerController::SetAndSitPlayerOnJoinTable(const CallBreak_Socketmanager::PlayarDetail& player) {
  core::logInfo("Set Player Data Here");
  core::logInfo("ID:" + player.userId.str() + " Name:" + player.username.str());
  SeatPlayer(player.seatIndex, player.userId.str(), player.username.str(), player.profilePicture.str(), "JT Error>>>>>>>>>");
}

void CallBreak_PlayerController::SetAndSitPlayerOnRejoinTable(const CallBreak_Socketmanager::PlayarRoundDetail& player) {
  SeatPlayer(player.seatIndex, player.userId.str(), player.username.str(), player.profilePicture.str(), "JT Error>>>>>>>>>");
}

// Works in two passes over the snapshot: first it seats players on panels that are still Empty,
// then it clears panels whose seat has no named player. The panels must already have their seat
// numbers.
void CallBreak_PlayerController::SeatPlayerOnRejoin() {
  auto* received = CallBreak_ReceivedRecords::Inst();
  auto* gs = CallBreak_GS::Inst();
  auto* manager = CallBreak_GameManager::Inst();
  if (received == nullptr || gs == nullptr) return;
  const auto& rejoin = received->getRejoinData;
  const std::vector<CallBreak_Users*> panels = Panels();
  const std::size_t entries = rejoin.playarDetail.size();
  for (std::size_t i = 0; i < panels.size() && i < entries; ++i) {
    for (const auto& entry : rejoin.playarDetail) {
      if (panels[i]->playerSitedWithIndex != entry.seatIndex || panels[i]->SeatStatus != CallBreak_SeatStatus::Empty) continue;
      SeatPlayer(entry.seatIndex, entry.userId.str(), entry.username.str(), entry.profilePicture.str(),
                 "Seat Player on bg/fb rejoin error::>>>>>>>>>");
      // Taken from the list after each seating, so the count follows what SeatPlayer really added.
      if (manager != nullptr) gs->ActivePlayer = static_cast<int>(manager->ActivePlayerList.size());
    }
  }
  std::vector<int> occupied;
  for (const auto& entry : rejoin.playarDetail) {
    if (!entry.userId.empty()) occupied.push_back(entry.seatIndex);
  }
  // A snapshot that names nobody clears no panel; without this return the pass below would treat
  // each seat it visits as vacated.
  if (occupied.empty()) return;
  for (std::size_t i = 0; i < panels.size() && static_cast<int>(i) < rejoin.noOfPlayer; ++i) {
    const int seat = panels[i]->playerSitedWithIndex;
    if (std::find(occupied.begin(), occupied.end(), seat) != occupied.end()) continue;
    if (manager != nullptr) {
      // The lookup by seat can give no panel, in which case only MakeSeatEmpty runs for this seat.
      if (CallBreak_Users* shown = manager->GetPlayerSeatIndex(seat)) shown->PlayerLeft();
    }
    panels[i]->MakeSeatEmpty(seat);
  }
}

// SeatPlayer only appends to ActivePlayerList, so the list is emptied here; otherwise the same
// panels would be listed twice after the next seating.
void CallBreak_PlayerController::ResetAllUserDetailsWhenAppBackground() {
  for (CallBreak_Users* panel : Panels()) panel->ResetAllAfterNewGame();
  playerList.clear();
  // The connection resets the game state right after this.
  if (auto* manager = CallBreak_GameManager::Inst()) manager->ActivePlayerList.clear();
  if (auto* dealer = CallBreak_CardDeal::Inst()) dealer->DisCardedCardDestroyImmediate();
}
