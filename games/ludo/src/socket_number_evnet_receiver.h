#pragma once
// The Ludo event receiver: every inner message is dispatched on its "en" (exact), its record
// parsed and kept, the turn values updated, and exactly one handler called on the table. It also
// plays the tie-breaker chain.
//
// Rules:
// - A text that is no JSON object, or has no "en", is logged and dropped. EXTRA_TIMER_STOPPED,
//   FLASH_TURN, SCORE_BREAKDOWN, FRAUD_DATA and unknown names are dropped silently. A member of
//   the wrong type keeps its default (logged).
// - USER_TURN_START: inside the table's `UserTurnStart` the turn values are still the previous
//   turn's; they are copied right after it returns.
// - DICE_ANIMATION_STARTED: outside "NUMBER" every plain token of every seat view stops catching
//   touches; the dice of the view showing the turn seat rolls.
// - TIE_BREAKER: a record with fewer than two entries, or naming a seat that no seat view shows, is
//   logged and ignored. A four-seat table with three or more entries draws every line and
//   announces `winnerIndex`; otherwise entries 1 and 2, the winner chosen on the client (a
//   further end point wins; equal end points give entry 2). An end point of -1 draws nothing.

#include <string>
#include <string_view>

#include "ludo_message_records.h"
#include "ludo_table.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/gamenet/message_router.h"

namespace LudoClassic {

class SocketNumberEvnetReceiver
    : public tolvi::core::SingleComponent<SocketNumberEvnetReceiver, tolvi::core::InstancePolicy::LastWins> {
 public:
  SocketNumberEvnetReceiver();

  static SocketNumberEvnetReceiver* instance() { return current(); }

  // The table side; none until the game state is in place (messages for it are then logged).
  LudoTable* table = nullptr;

  SignUpResponce signUpResponce;
  JoinTableResponce joinTableResponce;
  UserTimeStart userTurnStart;
  DiceAnimationResponce diceAnimationResponce;
  TokenMove moveToken;
  LeaveTableEvent leaveTableEvent;
  AlertMessage alertMessage;
  TurnMiss turnMiss;
  GameMainTimer gameMainTimer;
  TieBreakerModel tieBreaker;
  BattleFinish battleFinish;
  ScoreViewRes scoreViewRes;
  PopUp popUp;
  EmojiResponse emojiResponse;

  int userStartIndex = 0;
  int diceValue = 0;
  bool isExtraTurn = false;
  int moveNumberAlltime = 0;
  int userTurnCount = 0;
  bool isSix = false;
  int sixCount = 0;
  int maxPlayer = 0;

  void ReciveData(std::string_view responseJsonString);
  void TieBreaker(std::string_view data);

  // The side flag of a line from home `homeName` to `endPoint`.
  static bool lineOnTheRight(std::string_view homeName, int endPoint);

 private:
  template <class T>
  bool parse(std::string_view name, std::string_view text, T& into);
  void DiceStart();
  // The seat view showing `seat`, or -1.
  int viewOfSeat(int seat) const;
  void drawLines(std::vector<TieBreakerUser> entries, std::size_t index, int winnerView);

  tolvi::gamenet::Envelope envelope_;
  tolvi::gamenet::MessageRouter router_;
};

}  // namespace LudoClassic
