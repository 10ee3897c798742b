#pragma once
// The request builder: every request's JSON text, written in its keys' order and logged (all but
// HEART_BEAT; the sign-up without its token), and the acknowledgement callbacks.
//
// Rules:
// - The sign-up takes the host's configuration in host mode and the sample values in developer
//   mode (the device's identity, the token of the developer setting). "latitude", "longitude",
//   "winningAmount" and "rake" are decimal texts; `entryFee` a number.
// - Every other request but HEART_BEAT carries the own user id and the table id of the game's
//   configuration.
// - The SIGNUP and MOVE acknowledgements set the sign-up flag and go to the receiver; the
//   HEART_BEAT one goes to the receiver without a line.

#include <string>

#include "swapfire_message_records.h"

namespace Swapfire {

class Swapfire_SocketEventManager {
 public:
  static SignUpRequestModelData SignUpBody(bool hostMode);
  static std::string SignUpData();
  static std::string SendHeartBeatData();
  static std::string SendMovePieceData(int selectedPieceNo, const MoveData& fromBox, const MoveData& toBox);
  static std::string SendLeaveTableRequest();
  static std::string SendReShuffleEvent();
  static std::string SendHammerEvent(int row, int col);
  static std::string SendPreHammerEvent(bool isClickHammer);
  static std::string SendBoosterAvtivateEvent();
  static std::string SendHintEvent();
  static std::string SendAnimationCompete();

  static void SignUpAcknowledgement(const std::string& answer);
  static void PieceMoveAcknowledgement(const std::string& answer);
  static void RecievedHeartBeat(const std::string& answer);
};

}  // namespace Swapfire
