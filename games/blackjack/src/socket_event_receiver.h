#pragma once
// Blackjack's event receiver: every message enters through the static action `SocketResponse` as
// JSON text; the receiver dispatches on its "eventName" (not on the Socket.IO event name), keeps
// the last record of each event and hands it to the event's one handler.
//
// Rules:
// - The name is read and the message routed by the game kit's envelope and router
//   (platform/gamenet) with Blackjack's settings (connection_recipe.h).
// - A text that is no JSON object, has no "eventName" or an unknown one is logged and dropped;
//   so is a record with a member of the wrong JSON type (message_records.h). FOLD, AUTO_CHECK and
//   SWITCH_TABLE are logged and dropped.
// - Every message but HEART_BEAT is logged by name and text; the SIGNUP answer, which carries the
//   access token, by its name only.
// - HIT and HIT_ACTION share one kept record; each still runs its own handler.
// - Handlers run under the router's guard: an exception is logged and the next message routes
//   as usual. Seats and lists from the server are checked where they index the table.

#include <string>
#include <string_view>

#include "message_records.h"
#include "tolvi/core/hub.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/message_router.h"

namespace Blackjack {

class SocketEventReceiver
    : public tolvi::core::SingleComponent<SocketEventReceiver, tolvi::core::InstancePolicy::LastWins> {
 public:
  SocketEventReceiver();

  static SocketEventReceiver* instance() { return current(); }

  // Every received message text.
  static inline tolvi::core::Hub<const std::string&> SocketResponse;

  // The last record of each event.
  SignupResponse signupResponse;
  JointableResponse jointableResponse;
  RoundTimerData roundTimerData;
  CollectBootValue collectBootValue;
  CardDistributeData cardDistributeData;
  GlobalRoundTimer globalRoundTimer;
  ShowCardResponse showCardResponse;
  UserTurnTimer userTurnTimer;
  ActionResponse hitResponse;  // HIT and HIT_ACTION
  ActionResponse standResponse;
  ActionResponse bustResponse;
  ActionResponse standActionResponse;
  WinData winData;
  LeaveTableResponse leaveTableResponse;
  RejoinData rejoinData;
  ActivePlayerResponse activePlayerResponse;
  AlertPopup errorPopup;
  AlertPopup alertPopup;
  UserWalletResponse userWallet;
  PreviousHistoryResponse previousHistory;
  EmojiResponse emojiResponse;
  CardSelection cardSelection;

  void SocketResponseData(std::string_view jsondata);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  template <class Record>
  bool take(std::string_view text, std::string_view name, Record& into);

  void OnSignup(std::string_view text);
  void OnJoinTable(std::string_view text);
  void OnRoundTimerStarted(std::string_view text);
  void OnCollectBootValue(std::string_view text);
  void OnCardDistribute(std::string_view text);
  void OnGlobalRoundTimerStart(std::string_view text);
  void OnShowOneCard(std::string_view text);
  void OnUserTurnTimer(std::string_view text);
  void OnHit(std::string_view text);
  void OnStand(std::string_view text);
  void OnWinning(std::string_view text);
  void OnLeaveTable(std::string_view text);
  void OnBust(std::string_view text);
  void OnHeartBeat(std::string_view text);
  void OnRejoin(std::string_view text);
  void OnTableLock(std::string_view text);
  void OnActivePlayer(std::string_view text);
  void OnErrorPopup(std::string_view text);
  void OnAlertPopup(std::string_view text);
  void OnUserWallet(std::string_view text);
  void OnPreviousHistory(std::string_view text);
  void OnEmojies(std::string_view text);
  void OnHitAction(std::string_view text);
  void OnStandAction(std::string_view text);
  void OnSelectedCard(std::string_view text);

  tolvi::gamenet::Envelope envelope_;
  tolvi::gamenet::MessageRouter router_;
};

}  // namespace Blackjack
