#pragma once
// The request builder of Snakes and Ladders: every request the client sends, each as the envelope
// {"en": name, "data": {...}} with "en" first, sent through the game connection.
//
// Rules:
// - Host-mode sign-up: 17 members in a fixed order from the configuration; "acessToken" keeps its
//   spelling, "entryFee" is the fee's decimal text read back as a float, "winningAmount",
//   "latitude" and "longitude" are invariant decimal texts, "mode" is false only for the game mode
//   name "1 NUMBER", "isBot" is always false. An empty player list sends the own display name.
// - Developer-mode sign-up: sample values; "isGameStartFresh" is true only while the int
//   preference "isGameStartFresh" reads 0, and building it sets the preference to 1.
// - MOVE carries the 1-based pawn and the dice value of the latest turn message; HEART_BEAT always
//   carries the table id "cfdsff".

#include <string>

#include "tolvi/core/component.h"
#include "tolvi/core/single_component.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_EventManager
    : public tolvi::core::SingleComponent<DUZ_MARLO_TOLVI_EventManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr const char* kSignUp = "SIGNUP";
  static constexpr const char* kMove = "MOVE";
  static constexpr const char* kLeaveTable = "LEAVE_TABLE";
  static constexpr const char* kWinConfirmation = "WIN_CONFIRMATION";
  static constexpr const char* kHeartBeat = "HEART_BEAT";
  // The placeholder the server expects in "token".
  static constexpr const char* kTokenPlaceholder = "1";

  // Developer mode: a sample first name with a number 0..899, drawn when the component starts.
  std::string userName;

  std::string SignUp(int playerCount);
  void SendSignUp(int playerCount);
  static bool IsGameStartFresh();
  std::string MoveToken(int pawn) const;
  void SendMoveToken(int pawn);
  void SendLeaveTable();
  void SendWinConfirmationEvent();
  void SendHeartBeatEvent();
  static std::string HeartBeat();

 protected:
  void onStart() override;

 private:
  void Send(const std::string& envelope, const char* name);
};

}  // namespace DUZ_MARLO_TOLVI
