#pragma once
// The request builder: every request the client sends, as the JSON text of its envelope
// {"data": {fields}}, with the fields in the order and the JSON types the server reads.
//
// Rules:
// - Counts and amounts of the host configuration that the server reads as text ("minPlayer",
//   "noOfPlayer", "entryFee", "winningAmount", "latitude", "longitude") are written as plain
//   decimal text in the invariant culture: the shortest digits that read back as the same
//   number, never an exponent ("10", "10.5", "0.0001"). "totalRound" stays a JSON integer.
// - A text the configuration leaves out is sent as "".
// - The table id of "SHOW_SCORE_BOARD" and "LEAVE_TABLE" is the one of the last sign-up answer.

#include <string>

namespace CallBreak_Socketmanager {

class CallBreak_SocketEventManager {
 public:
  // Sent under SIGNUP and REJOIN_OR_NEW_GAME: built afresh from the configuration and the game
  // state at every call.
  static std::string SignUp_New();
  static std::string HEART_BEAT();
  static std::string USER_BID(int seatIndex, int amount);
  // The own seat and the card code.
  static std::string ThrowCard(const std::string& throwCard);
  static std::string SHOW_SCORE_BOARD();
  static std::string LEAVE_TABLE(bool isLeaveFromScoreBoard);
  static std::string BACK_IN_GAME_PLAYING();
  static std::string TABLE_INFO();
  static std::string HELP();
};

}  // namespace CallBreak_Socketmanager
