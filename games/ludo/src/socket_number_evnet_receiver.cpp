/*
 * Turns each inner message into a stored record and a call on the table or a manager. The
 * constructor gives the router one handler per event name; ReciveData reads the name and routes
 * the whole text to it. Where a record is kept, parse stores it before the table is called, since
 * calls such as TokenMove and ScoreCheck carry no data of their own. A tie-break takes longer:
 * TieBreaker checks the record, then drawLines plays one line after another through completion
 * callbacks.
 */
#include "socket_number_evnet_receiver.h"

#include "heart_beat_manager.h"
#include "ludo_connection_recipe.h"
#include "ludo_host_config.h"
#include "ludo_numbers_acknowledgement_handler.h"
#include "socket_connection.h"
#include "tolvi/core/log.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace json = tolvi::json;

namespace {

constexpr const char* kTag = "SocketNumberEvnetReceiver || ";

}  // namespace

SocketNumberEvnetReceiver::SocketNumberEvnetReceiver()
    : envelope_(tolvi::gamenet::EnvelopeSettings{.keyName = "en"}), router_("SocketNumberEvnetReceiver") {
  using E = LudoNumberEventList;
  auto add = [this](E e, tolvi::gamenet::MessageRouter::Handler handler) {
    router_.add(std::string(eventName(e)), std::move(handler));
  };
  // Every handler below reaches the table only through `table`; without one the message is kept.
  auto withTable = [this](std::string_view name) {
    // The table is looked up when a message arrives, not when the handlers are built, so it can be
    // assigned after construction.
    if (table == nullptr) core::logWarning(std::string(kTag) + std::string(name) + " || no table to show it");
    return table;
  };
  add(E::CONNECTION_SUCCESS, [](std::string_view) {
    if (auto* connection = SocketConnection::instance()) connection->OnSocketConnected();
  });
  // The raw text goes to the table and no record is kept here; USER_EXTRA_TIME_START works the
  // same way.
  add(E::GAME_TIMER_START, [withTable](std::string_view text) {
    if (auto* t = withTable("GAME_TIMER_START")) t->GameTimerStart(text);
  });
  add(E::MAIN_GAME_TIMER_START, [this, withTable](std::string_view text) {
    if (!parse("MAIN_GAME_TIMER_START", text, gameMainTimer)) return;
    if (auto* t = withTable("MAIN_GAME_TIMER_START")) t->MainTimer(gameMainTimer.data.waitingTimer);
  });
  add(E::USER_TURN_START, [this, withTable](std::string_view text) {
    if (!parse("USER_TURN_START", text, userTurnStart)) return;
    // Unlike the four values copied below, the turn count is already new when the table's
    // UserTurnStart runs, and so is the record it receives.
    userTurnCount = userTurnStart.data.userTurnCount;
    if (auto* t = withTable("USER_TURN_START")) t->UserTurnStart(userTurnStart);
    // These copies are made even without a table, so the turn values keep up with the server.
    userStartIndex = userTurnStart.data.startTurnSeatIndex;
    diceValue = userTurnStart.data.diceValue;
    moveNumberAlltime = userTurnStart.data.movesLeft;
    isExtraTurn = userTurnStart.data.isExtraTurn;
  });
  add(E::DICE_ANIMATION_STARTED, [this](std::string_view text) {
    if (!parse("DICE_ANIMATION_STARTED", text, diceAnimationResponce)) return;
    // Both values are stored before DiceStart, which may return early when there is no table.
    isSix = diceAnimationResponce.data.isSix;
    sixCount = diceAnimationResponce.data.sixCount;
    DiceStart();
  });
  add(E::MOVE_TOKEN, [this, withTable](std::string_view text) {
    if (!parse("MOVE_TOKEN", text, moveToken)) return;
    if (auto* t = withTable("MOVE_TOKEN")) t->TokenMove();
  });
  add(E::SCORE_CHECK, [this, withTable](std::string_view text) {
    if (!parse("SCORE_CHECK", text, scoreViewRes)) return;
    if (auto* t = withTable("SCORE_CHECK")) t->ScoreCheck();
  });
  add(E::LEAVE_TABLE, [this, withTable](std::string_view text) {
    if (!parse("LEAVE_TABLE", text, leaveTableEvent)) return;
    if (auto* t = withTable("LEAVE_TABLE")) t->LeaveTable(leaveTableEvent);
  });
  add(E::USER_EXTRA_TIME_START, [withTable](std::string_view text) {
    if (auto* t = withTable("USER_EXTRA_TIME_START")) t->ExtraTimer(text);
  });
  add(E::ALERT_POPUP, [this, withTable](std::string_view text) {
    if (!parse("ALERT_POPUP", text, alertMessage)) return;
    if (auto* t = withTable("ALERT_POPUP")) t->Alert();
  });
  add(E::TURN_MISSED, [this, withTable](std::string_view text) {
    if (!parse("TURN_MISSED", text, turnMiss)) return;
    if (auto* t = withTable("TURN_MISSED")) t->TurnMiss(turnMiss);
  });
  add(E::SHOW_POPUP, [this, withTable](std::string_view text) {
    if (!parse("SHOW_POPUP", text, popUp)) return;
    if (auto* t = withTable("SHOW_POPUP")) t->ShowPopUp(popUp);
  });
  add(E::EMOJI, [this, withTable](std::string_view text) {
    if (!parse("EMOJI", text, emojiResponse)) return;
    if (auto* t = withTable("EMOJI")) t->EmojiSet(emojiResponse);
  });
  add(E::BATTLE_FINISH, [this, withTable](std::string_view text) {
    if (!parse("BATTLE_FINISH", text, battleFinish)) return;
    if (auto* t = withTable("BATTLE_FINISH")) t->Battle();
  });
  add(E::JOIN_TABLE, [this](std::string_view text) {
    if (!parse("JOIN_TABLE", text, joinTableResponce)) return;
    // TieBreaker later uses this count to choose between its two-line and four-seat forms. A
    // message that fails to parse leaves the count alone and is not passed on to the
    // acknowledgement handler.
    maxPlayer = joinTableResponce.data.maxPlayerCount;
    if (auto* answers = LudoNumbersAcknowledgementHandler::instance()) answers->JoinTableAcknowledged(text);
  });
  add(E::HEART_BEAT, [](std::string_view text) {
    auto value = json::Value::parse(text);
    // A heartbeat that is not valid JSON is dropped without a log line, unlike the messages that
    // go through parse.
    if (!value) return;
    if (auto* heartbeat = HeartBeatManager::instance()) heartbeat->OnReceiveHB(*value);
  });
  add(E::HEART_BEAT_CLIENT, [](std::string_view text) {
    auto value = json::Value::parse(text);
    if (!value) return;
    if (auto* heartbeat = HeartBeatManager::instance()) heartbeat->OnReceiveHBClient(*value);
  });
  add(E::TIE_BREAKER, [this](std::string_view text) { TieBreaker(text); });
  for (E e : {E::EXTRA_TIMER_STOPPED, E::FLASH_TURN, E::SCORE_BREAKDOWN, E::FRAUD_DATA}) router_.ignore(std::string(eventName(e)));
  router_.on_unknown = [](std::string_view, std::string_view) {};
}

// The text is read into a separate result and moved into the target only on success, so a failed
// read leaves the previous record whole. Warnings are logged but do not fail the message. The
// template is defined in this source file, so its uses belong here too.
template <class T>
bool SocketNumberEvnetReceiver::parse(std::string_view name, std::string_view text, T& into) {
  auto read = json::read<T>(text, kInboundReadOptions);
  if (!read) {
    core::logError(std::string(kTag) + std::string(name) + " || the message does not read: " + read.error());
    return false;
  }
  for (const std::string& warning : read.warnings()) {
    core::logWarning(std::string(kTag) + std::string(name) + " || " + warning);
  }
  into = std::move(*read);
  return true;
}

void SocketNumberEvnetReceiver::ReciveData(std::string_view responseJsonString) {
  const auto name = envelope_.name(responseJsonString);
  if (!name) {
    core::logError(std::string(kTag) + "ReciveData || a message without \"en\" is dropped");
    return;
  }
  // The handler gets the full message, "en" included, so the record types describe the whole
  // envelope and are read through their data member.
  router_.route(*name, responseJsonString);
}

void SocketNumberEvnetReceiver::DiceStart() {
  if (table == nullptr) {
    core::logWarning(std::string(kTag) + "DICE_ANIMATION_STARTED || no table to show it");
    return;
  }
  const bool number = hostConfig().lobbyData.gameModeName == kNumber;
  // Seat and dice value come from this message's record; the diceValue member is set only by
  // USER_TURN_START. If view 0 shows seat 2 and the record names seat 2, the call is
  // DiceAnimationStart(0, value, 2).
  const int seat = diceAnimationResponce.data.startTurnSeatIndex;
  for (int view = 0; view < kMaxSeats; ++view) {
    if (!number) table->StopTokenTouches(view);
    if (table->seatOfView(view) == seat) table->DiceAnimationStart(view, diceAnimationResponce.data.diceValue, seat);
  }
}

int SocketNumberEvnetReceiver::viewOfSeat(int seat) const {
  // A missing table and an unknown seat both give -1, so a caller that must tell them apart checks
  // table first, as TieBreaker does.
  if (table == nullptr) return -1;
  for (int view = 0; view < kMaxSeats; ++view) {
    if (table->seatOfView(view) == seat) return view;
  }
  return -1;
}

bool SocketNumberEvnetReceiver::lineOnTheRight(std::string_view homeName, int endPoint) {
  // Both bounds are included: for home "1", end point 13 gives true and 14 gives false. An
  // unlisted home name gives false.
  auto within = [endPoint](int from, int to) { return endPoint >= from && endPoint <= to; };
  if (homeName == "1") return within(9, 13);
  if (homeName == "2") return within(48, 51);
  if (homeName == "3") return within(35, 39);
  if (homeName == "4") return within(22, 26);
  return false;
}

void SocketNumberEvnetReceiver::TieBreaker(std::string_view data) {
  // Read into a local, so a message rejected by a later check leaves the tieBreaker member as it
  // was.
  TieBreakerModel record;
  if (!parse("TIE_BREAKER", data, record)) return;
  if (table == nullptr) {
    core::logWarning(std::string(kTag) + "TIE_BREAKER || no table to show it");
    return;
  }
  const auto& users = record.data.userData;
  if (users.size() < 2) {
    core::logError(std::string(kTag) + "TIE_BREAKER || fewer than two players: ignored");
    return;
  }
  // With maxPlayer 4, three users give three lines and five are cut to four, but two users take
  // the two-line form. With maxPlayer 2, or 0 before any JOIN_TABLE, only the first two users
  // count.
  const bool fourSeats = maxPlayer == 4 && users.size() >= 3;
  std::vector<TieBreakerUser> entries(users.begin(), users.begin() + (fourSeats ? std::min<std::size_t>(users.size(), 4) : 2));
  // All seats are checked before anything on the table changes, so a bad record cannot leave a
  // half-drawn tie-break. This also guarantees a valid view for each line drawLines draws while
  // the seating stays the same.
  for (const TieBreakerUser& entry : entries) {
    if (viewOfSeat(entry.seatIndex) < 0) {
      core::logError(std::string(kTag) + "TIE_BREAKER || seat " + std::to_string(entry.seatIndex) + " is at no seat view: ignored");
      return;
    }
  }
  int winnerView = -1;
  if (fourSeats) {
    winnerView = viewOfSeat(record.data.winnerIndex);
    if (winnerView < 0) {
      core::logError(std::string(kTag) + "TIE_BREAKER || the winner's seat is at no seat view: ignored");
      return;
    }
  }
  tieBreaker = record;
  table->ShowTieBreakerBackground();
  for (int view = 0; view < kMaxSeats; ++view) table->ClearTurnDisplay(view);
  if (!fourSeats) {
    if (record.data.isCancelToken) table->ShowTokenHomeAnim();
    // End points 30 and 12 make the first entry the winner, and an end point of -1 loses to any
    // from 0 up. The winner is a reference into entries, so its view is worked out before entries
    // is moved away below.
    const TieBreakerUser& winner = entries[0].furthestToken > entries[1].furthestToken ? entries[0] : entries[1];
    winnerView = viewOfSeat(winner.seatIndex);
  }
  drawLines(std::move(entries), 0, winnerView);
}

void SocketNumberEvnetReceiver::drawLines(std::vector<TieBreakerUser> entries, std::size_t index, int winnerView) {
  // Lines finish over time, so the table is checked again at each step; if it has been cleared,
  // the chain ends without announcing a winner.
  if (table == nullptr) return;
  if (index >= entries.size()) {
    // The blink's callback keeps using the table captured here, even if the member is reassigned
    // before the blink ends.
    LudoTable* t = table;
    t->BlinkLine(winnerView, [t, winnerView] { t->ShowExtraScoreAnim(t->shownUserName(winnerView)); });
    return;
  }
  const TieBreakerUser entry = entries[index];
  // The table may call this long after the current call has returned, so the watch is tested
  // before any member is touched. The lambda moves its copy of entries out, which makes it good
  // for one call only.
  auto next = [this, watch = watch(), entries, index, winnerView]() mutable {
    if (!watch.alive()) return;
    drawLines(std::move(entries), index + 1, winnerView);
  };
  // Nothing is animated, so no completion would ever arrive; the next step is called directly to
  // keep the chain going. If every entry has -1, the winner's blink follows at once.
  if (entry.furthestToken == -1) {
    next();
    return;
  }
  const int view = viewOfSeat(entry.seatIndex);
  table->AnimateLine(view, entry.furthestToken, entry.tokenIndex, lineOnTheRight(table->homeName(view), entry.furthestToken),
                     std::move(next));
}

}  // namespace LudoClassic
