#pragma once
// The event receiver: every message and acknowledgement arrives here as one JSON text. It reads
// the dispatch key "en", decodes the record, rewrites piece values for the player in seat 1 and
// drives the table, the popups and the screens.
//
// Rules:
// - No "en" (or no JSON object): the error line, dropped. "en" converts by exact member name or
//   by a member's decimal value; a failed conversion is logged with the SWITCH CASE error; a value
//   above 15 is dropped without a line; `none` logs the SWITCH CASE error; ENIMATION_COMPLETED is
//   dropped. Every other message but HEART_BEAT is logged with its name and text.
// - Seat 1: values 1<->2, 11<->12, 21<->22, 31<->32, 41<->42 on boards and value lists before
//   anything reads them; positions never change.
// - Outside sizes are checked before use: a `gameBoard` outside 1 to `maxBoardSize`, a board that
//   is not `gameBoard` square, a missing `arrowData`, `bombData`, `sparkData` or
//   `playBoosterDetails` are logged and that part is skipped; the rest of the message is handled.
// - A failing handler is logged; the next message is handled as usual.
// - SHOW_POPUP sets the sign-up flag first.
// - The tools' answers: timers stopped and covers set at once; the hammer's removal and panel 1 s
//   later, the play booster's 0.9 s later, the reshuffle's rebuild 0.2 s after the scatter. These
//   waits are the receiver's own routines, which its reset drops (the board then stays as it is).
//   A tool board of the wrong size is logged and not shown; the rest of the answer is handled.

#include <optional>
#include <string>
#include <string_view>

#include "swapfire_custom_events.h"
#include "swapfire_message_records.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/message_router.h"
#include "tolvi/tween/ease.h"

namespace Swapfire {

class Swapfire_SocketEventReceiver
    : public tolvi::core::SingleComponent<Swapfire_SocketEventReceiver, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  Swapfire_SocketEventReceiver();

  static Swapfire_SocketEventReceiver* Inst() { return current(); }

  // The largest board the scene lays out.
  int maxBoardSize = 9;

  SignUpResponseModel signUpRes;
  MovePieceResponse movePieceData;
  LeaveTableResponse leaveTableRes;
  WinnerResponse winnerResponse;
  ShowPopUpRecieverd showPopUpRecieverd;
  ReshuffleEventRecieved reshuffleResponse;
  HammerEventRecieved hammerEventRecieved;
  HammerPreEventResponse hammerPreEventResponse;
  BoosterActivateEventRecieved boosterActivateEventRecieved;
  HintEventRecieved hintEventRecieved;
  // The easing of the reshuffle's moves.
  tolvi::tween::Ease ease = tolvi::tween::Ease::OutQuad;
  static constexpr double kHammerWait = 1.0, kBoosterWait = 0.9, kReshuffleWait = 0.2;

  void ReceiveDataFromServerEnd(std::string_view recivedJson);

  // The owner swap; both return what they were given.
  static Board& ChangeBoardArrayForOppennetPlayer(Board& board);
  static std::vector<int>& ChangeValidMovePieceList(std::vector<int>& list);
  static int SwappedOwner(int value);

  // The event a message's "en" names; none when it is to be dropped (`silent`: without a line).
  static std::optional<Swapfire_CustomEvents> Convert(std::string_view en, bool& silent);

  // True when the board is `size` by `size` and `size` is within 1 to `maxBoardSize`.
  bool BoardFits(const Board& board, int size, std::string_view what) const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void route();
  void HandleSignupReponse(std::string_view text);
  void HandleMovePieceData(std::string_view text);
  void HandleJoinTableData(std::string_view text);
  void HandleRoundTimerData(std::string_view text);
  void HandleUserTurnData(std::string_view text);
  void HandleLeaveTableData(std::string_view text);
  void HandleWinnerData(std::string_view text);
  void HandleShowPopUpResponse(std::string_view text);
  void HandleReShuffleCardResponseData(std::string_view text);
  void HandleHammerResponseData(std::string_view text);
  void HandleBoosterResponseData(std::string_view text);
  void HandlePreHammerEventData(std::string_view text);
  void HamndleHintResponse(std::string_view text);
  tolvi::core::Routine DoScaleOneAfterShuffle(ReshuffleEventRecievedData answer);
  tolvi::core::Routine WaitForHammerAnimationComplete(HammerEventRecievedData answer);
  tolvi::core::Routine WaitForAnimationComplete(BoosterActivateEventRecievedData answer);
  void ResetGame();

  tolvi::gamenet::Envelope envelope_;
  std::string line_;
  tolvi::gamenet::MessageRouter router_{"Swapfire_SocketEventReceiver"};
};

}  // namespace Swapfire
