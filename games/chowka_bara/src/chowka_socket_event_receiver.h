#pragma once
// Chowka Bara's event receiver: the game connection hands it the text of every message that
// arrives on "res"; it reads the name, reads the text into the record of that name, keeps the
// record (the last of each name) and drives the table through one handler per message.
//
// Rules:
// - "en" must be spelt exactly and name a member of `SocketEvents`; a text without it, or with
//   another name, is logged and dropped. A text that does not fit its record is logged and
//   dropped whole; the table is unchanged.
// - Nothing is logged for a text that holds "HEART_BEAT"; every other message gets its time, name
//   and object in the log.
// - Handlers run guarded: a failure is logged and the next message is handled as usual.
// - Outside numbers are checked before anything acts: a "diseRolledCount" outside its throw list,
//   a seat no profile carries, a token the seat does not have, a finished token or a
//   "pawnPositionNew" off the path drop the message with a log line. In a rejoin snapshot a bad
//   "diseRolledCount" only skips the cowrie display.
// - WINNER_DECLARE sends exactly one WIN_CONFIRMATION before the result screen fills.

#include <string>
#include <string_view>
#include <vector>

#include "chowka_message_records.h"
#include "chowka_table.h"
#include "tolvi/core/random.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/message_router.h"

namespace Quelvar::Chowka_Bara {

class SocketHandler;
class SocketEventManager;

class SocketEventReceiver
    : public tolvi::core::SingleComponent<SocketEventReceiver, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  // The alert texts that open the alert popup instead of a toast.
  static constexpr const char* kTurnSkippedLimit = "You have reached turn skipped limit.";
  static constexpr const char* kGameGone = "The last game that you played doesn't exist anymore.";

  SocketEventReceiver();

  static SocketEventReceiver* Instance() { return current(); }

  void SocketResponseHandling(std::string_view text);
  void RejoinDataset(const RejoinResponse& rejoin);
  void DiceSpriteSetting(int seatIndex, int diceRolledCount, const std::vector<int>& diceIntList);
  // The turn-pass check of the local player's offered throws: `positions` are the tile indices of
  // the profile's tokens, `profileSeat` its seat. Sends TURN_PASS for a non-empty list whose throws
  // are all made (`rolled` of them) when none of them moves any token.
  void TurnPassEvent(const std::vector<int>& intList, int rolled, const std::vector<int>& positions, int profileSeat,
                     int seatIndex);

  // The last record of each message; empty until the first of its name.
  SignupResponse signupResponse;
  TableResponse tableResponse;
  NewUserResponse newUserResponse;
  GameTimerResponse gameTimerResponse;
  CollectBootValueResponse collectBootValueResponse;
  TurninfoResponse turninfoResponse;
  MoveResponse moveResponse;
  ExtraTimeResponse extraTimeResponse;
  TurnMissedResponse turnMissedResponse;
  AlertResponse alertResponse;
  LeaveResponse leaveResponse;
  WinnerResponse winnerResponse;
  RejoinResponse rejoinResponse;
  DiceAnimationResponse diceAnimationResponse;
  ErrorResponse errorResponse;

  SocketHandler* socketHandler = nullptr;
  SocketEventManager* socketEventManager = nullptr;
  Table* table = &Table::none();
  // Picks the open cowries of a shown throw (tests seed it).
  tolvi::core::Random random{0x63686f776b61ull};

  // The turn's "currentTurn" as the dice button reads it: the last TURN_INFO's, or the last
  // EXTRA_TIME's; a message that has not arrived matches no seat.
  bool isCurrentTurn(int seat) const;

 private:
  void SIGNUP(std::string_view text);
  void HEART_BEAT(std::string_view text);
  void CREATE_TABLE(std::string_view text);
  void JOIN_TABLE(std::string_view text);
  void NEW_USER(std::string_view text);
  void GAME_START(std::string_view text);
  void COLLECT_BOOT(std::string_view text);
  void TURN_INFO(std::string_view text);
  void MOVE(std::string_view text);
  void TABLE_LOCK(std::string_view text);
  void EXTRA_TIME(std::string_view text);
  void TURN_MISSED(std::string_view text);
  void ALERT(std::string_view text);
  void REJOIN_TABLE(std::string_view text);
  void WINNER_DECLARE(std::string_view text);
  void LEAVE_TABLE(std::string_view text);
  void TURN_PASS(std::string_view text);
  void DICE_ANIMATION_STARTED(std::string_view text);
  void WIN_CONFIRMATION(std::string_view text);
  void ERROR_POPUP(std::string_view text);

  void send(std::string_view name, const std::string& text);
  std::string winAmountText() const;
  bool rolledFits(std::string_view name, int rolled, std::size_t throws, bool throwMade) const;
  bool seated(std::string_view name, std::string_view field, int seat) const;

  tolvi::gamenet::Envelope envelope_;
  tolvi::gamenet::MessageRouter router_;
  bool turnInfoArrived_ = false;
  bool extraTimeArrived_ = false;
};

}  // namespace Quelvar::Chowka_Bara
