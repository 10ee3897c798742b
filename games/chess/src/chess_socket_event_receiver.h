#pragma once
// Chess's event receiver: the connection hands it every message text. It reads the dispatch key
// "en" (whatever Socket.IO event carried the message), reads the message into its record, keeps
// the latest record of each kind, writes the game manager's table state and calls the table, one
// handler per message, in the orders of the game.
//
// Rules:
// - A text that is no JSON object, or has no "en", is logged and dropped. "PLAYER_INFO",
//   "WINRES", "GAME_SETTING_MENU_HELP" and "RETRY" are dropped silently; any other unknown name is
//   logged and dropped.
// - Every message but "HB" is logged with its local arrival time (the log layer hides the token).
// - A field of the wrong type keeps its default and is logged; the rest of the message is used.
//   Handlers run under a guard: an exception is logged and the handler stops where it failed.
// - The server's "ACTION" replaces the stored turn information and does nothing else.

#include <string>
#include <string_view>

#include "chess_message_records.h"
#include "chess_table.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/message_router.h"
#include "tolvi/gamenet/server_popup.h"

namespace Quick_Classic {

class ChessGameManager;

using ShowPopUpData = Envelope<tolvi::gamenet::ServerPopupData>;

class SocketEventReceiver
    : public tolvi::core::SingleComponent<SocketEventReceiver, tolvi::core::InstancePolicy::SetIfEmpty> {
 public:
  SocketEventReceiver();

  static SocketEventReceiver* instance() { return current(); }

  // The latest record of each kind.
  SignUpResponse signUpResponse;
  SelectableResponse selectTableResponse;
  GameStartResponse gameStartResponse;
  CollectentryFeeResponse collectEntryFeeResponse;
  TurnInfoResponse turnInfoResponse;  // also replaced by the server's ACTION
  NoPlayerResponse noPlayerResponse;
  MoveResponse moveResponse;
  RematchResponse rematchResponse;
  CheakMoveResponse CheckMoveResponse;
  LeaveTableResponse leaveTableResponse;
  NoChipsResponse noChipsResponse;
  WinnerResponse winningResponse;
  AlertResponse alertResponse;
  ReasonResponse reasonResponse;
  ExchangeResponse exchangeResponse;
  ShowPopUpData showPopUpData;
  RejoinResponse rejoinResponse;
  MissTurnResponse missTurnResponse;
  UpdateProfileResponse updateProfileResponse;
  EmojiResponse emojiResponse;

  ChessGameManager* chessGameManager = nullptr;
  std::string imageUrl;
  std::string selfUserColorString = "WHITE";

  ChessTable* table = &ChessTable::none();

  void ReceiveDataFromServer(std::string_view decryptedString);

  void SignUpHandler(std::string_view message);
  void SelectTableHandler(const std::vector<PlayerList>& playerLists, const std::string& tableId);
  void GameStartHandler(std::string_view message);
  void NoPlayerHandler(std::string_view message);
  void TurnInfoHandlerClassic(std::string_view message);
  void TurnInfoHandlerQuick(std::string_view message);
  void TunInfoCommonDetails(const TurnInfoResponse& turn);
  void CheckMoveHandler(std::string_view message);
  void WinningTableHandler(std::string_view message);
  void LeaveTableHandler(std::string_view message);
  void UpdateBothUserProfileData(std::string_view message);
  void MissTurnPopUpOpen(std::string_view message);
  void EmojiSet(std::string_view message);

  void VibrationOnTurn();
  void ClassicBothTimer(float greenTimer, int mainTimer);
  void CloseAllObjectRelatedToClassicTimer();

 protected:
  void onStart() override;

 private:
  void routes();
  void SelectTable(std::string_view message);
  void TurnInfo(std::string_view message);
  void Move(std::string_view message);
  void Rejoin(std::string_view message);
  // The game manager, or an error line.
  ChessGameManager* manager();

  tolvi::gamenet::MessageRouter router_{"SocketEventReceiver"};
};

}  // namespace Quick_Classic
