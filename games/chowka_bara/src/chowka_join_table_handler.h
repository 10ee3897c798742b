#pragma once
// Seating from the table messages: seat numbers, names, pictures and token sets on the seat
// profiles, and the matchmaking slots.
//
// Rules:
// - Four seats: view k shows seat ((mySeatIndex - 1 + k) mod 4) + 1, the local player first (a view
//   that already has its number keeps it until the reset). Two seats: the local player's entry
//   fills the local view, the first other entry the first free view.
// - A table is full when every seat is counted: the cancel button hides and takes no touch. A
//   NEW_USER for a seat no view carries is logged and not counted.

#include <string>
#include <vector>

#include "chowka_message_records.h"
#include "tolvi/core/component.h"

namespace Quelvar::Chowka_Bara {

class GameManager;
class UIManager;
class MatchMakingHandler;

class JoinTableHandler : public tolvi::core::Component {
 public:
  GameManager* gameManager = nullptr;
  UIManager* uIManager = nullptr;
  MatchMakingHandler* matchMakingHandler = nullptr;

  void CreateTableDataSetup(const std::vector<PlayersArrays>& playersArrays, const SignupResponse& signupResponse,
                            const std::string& tableID, int playerCount);
  void JoinTabeleDatasetup(const std::vector<PlayersArrays>& playersArrays, const SignupResponse& signupResponse,
                           const std::string& tableID);
  void FourPlayerSetting(const std::vector<PlayersArrays>& players);
  void TwoPlayerSetting(const std::vector<PlayersArrays>& players);
  void NewUserDataSetup(int seat, const std::string& name, const std::string& id, const std::vector<PawnsArray>& pawnsArrays,
                        const std::string& profile);

 private:
  void tableFull();
};

}  // namespace Quelvar::Chowka_Bara
