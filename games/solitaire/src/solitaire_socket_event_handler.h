#pragma once
// Solitaire's event receiver: the connection hands it every message text. It reads the dispatch
// key "EVENT" (whatever Socket.IO event carried the text), reads the text into the event's
// record, keeps the last record of each kind, and runs the event's handler, which writes the game
// manager's state and calls the table.
//
// Rules:
// - A text that is no JSON object, has no "EVENT", or names no member of `SolitaireEvents`
//   (exactly, letter case included) is dropped with an error line. A member of the wrong JSON type
//   where the client reads it drops the message with an error line naming its path. Nothing else
//   changes and the connection stays.
// - The request-only names (AUTO_MOVE_CARD, PLAYING_CARD, LEAVE_TABLE, AUTO_PLAY_BUTTON,
//   SUBMIT_SCORE_POPUP, SAVE_USER_POPUP, SINGLE_USER_POPUP) are dropped without a line.
// - Every text but the heartbeat's is logged with its local arrival time (the log layer hides
//   the token).
// - Handlers run under a guard: an exception is logged and the handler stops where it failed.
// - A join's record is kept after the module reset that it runs, so the join's players stay
//   readable to the table.

#include <string>
#include <string_view>

#include "solitaire_message_records.h"
#include "solitaire_table.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/message_router.h"

namespace Solitaire {

class SolitarireGameManager;

class SolitaireSocketEventHandler
    : public tolvi::core::SingleComponent<SolitaireSocketEventHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  SolitaireSocketEventHandler();

  static SolitaireSocketEventHandler* instance() { return current(); }

  // The last record of each kind.
  SignUpResponse signUpRicived;
  GameSetUpResponse gameSetUpRecived;
  JoinTableResponse joinTableReciver;
  ScreenTimerResponse screenTimerResponse;
  GameTimerResponse gameTimerResponse;
  CardValidationResponse cardValidationResponse;
  BootValueResponse bootValueResponse;
  ShuffleResponse shuffleResponse;
  ScoreEventResponse scoreEventResponse;
  RejoinResponse rejoinResponse;
  ToastPopupResponse toastPopupResponse;
  LeaveTableResponse leaveTableResponse;
  GameTimerFinished gameTimerFinished;
  ScoreResponse scoreResponse;
  WaitForOtherPlayerResponse waitForOtherPlayerResponse;
  WaitForAnotherPlayerPopupResponse waitingAnotherPlayerPopupResponse;
  AutoPlayButtonResponse autoPlayButtonResponse;
  AllCardAutoPlayResponse allCardAutoPlayResponse;
  AllCardSetResoponse allcardSetResponse;
  HeartBeatResponse heartBeatResponse;
  TimeBonusTimer bonusTimer;
  TimeBonusPopupResponse timeBonusPopupResponse;
  PopupRoomEventResponse popupRoomEventResponse;
  PopupRoomEventResponse exitPopupRoomEventResponse;
  EmojiDataClass::EmojiResponse emojiResponse;
  ThemeDataClass::ThemeResponse themeResponse;

  SolitaireTable* table = &SolitaireTable::none();

  void EndOfSocketReceiver(std::string_view jsonData);

  void SettingPanelOff();
  void TimeBonusPopupOpen(double baseScore, double timeBonus, double finalScore, double bonusTime);
  // The part of the auto-play offer 0.45 s (game time) after it.
  void Raycast();
  // The receiver's part of the module reset.
  void ResetGame();

 protected:
  void onWake() override;

 private:
  void routes();
  void Rejoin(std::string_view message);
  void AutoPlayOffer();
  void Emoji();
  SolitarireGameManager& gm();

  tolvi::gamenet::MessageRouter router_{"SolitaireSocketEventHandler"};
};

}  // namespace Solitaire
