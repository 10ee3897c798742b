#pragma once
// The event receiver of Snakes and Ladders: every message the game connection receives is
// dispatched on its "en" (outer double quotes removed), its payload "Data" read into its record,
// and the table driven through the game manager, the seat views, the pawns and the toasts. It
// also runs the game-start countdown and the result screen.
//
// Rules:
// - Unknown names change nothing (the receive line is written); every message but HEART_BEAT is
//   logged with its name. A payload member of the wrong type keeps its default and is logged.
// - Seats, pawns and kill targets from the server are checked: a message naming no seat view or a
//   pawn outside the seat's pawns is logged and changes nothing further.
// - GAME_START needs "timer" as a JSON integer; any other value is logged and the message is
//   ignored (no countdown starts).
// - WINNER_DECLARE without the local player's row still opens the result screen (without the
//   banner); tables of three show the four-player rows.
// - The countdown runs on real time and shows the seconds left rounded up; a second GAME_START
//   starts a second routine on the same end time.

#include <string>
#include <string_view>

#include "duz_message_records.h"
#include "tolvi/core/routine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/message_router.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_SocketEventReceiver
    : public tolvi::core::SingleComponent<DUZ_MARLO_TOLVI_SocketEventReceiver, tolvi::core::InstancePolicy::LastWins> {
 public:
  DUZ_MARLO_TOLVI_SocketEventReceiver();

  static constexpr char trimCharArray = '"';

  double gameStartTimerEnd = 0;
  ServerPopUpData serverPopUp;

  // One message text (quotes already trimmed by the connection).
  void ReceiveData(std::string_view message);

  void HandleSignUp(const SignUpModel& data);
  void HandleCreateTable(const CreateTableModel& data);
  void HandleJoinTable(const JoinTableModel& data);
  void HandleNewUser(const NewUserModel& data);
  void HandleTableLock();
  void HandleGameStart(const GameStartModel& data);
  void HandleTurnInfo(const TurnInfoModel& data);
  void HandleExtraTimer(const ExtraTimerInfoModel& data);
  void HandleMoveToken(const MoveTokenModel& data);
  void HandleTurnMissed(const TurnMissedModel& data);
  void HandleTurnPass(const TurnPassModel& data);
  void HandleWinnerDeclare(const WinnerDeclareModel& data);
  void HandleLeaveTable(const LeaveTableModel& data);
  void HandleAlert(std::string_view message);
  void HandleRejoinTable(const RejoinTableModel& data);
  void ShowServerPopup(std::string_view message);

  tolvi::core::Routine StartCountDown(int seconds);
  tolvi::core::Routine ShowResultScreen(WinnerDeclareModel record);

 private:
  template <class T>
  void route(const char* name, void (DUZ_MARLO_TOLVI_SocketEventReceiver::*handler)(const T&),
             const tolvi::json::RecordOptions& options = kPayloadReadOptions);
  void SetupTable(const CreateTableModel& data);
  void FillSeat(int seatIndex, const Player& player);
  void OfferPawns(int diceValue);

  tolvi::gamenet::MessageRouter router_;
};

}  // namespace DUZ_MARLO_TOLVI
