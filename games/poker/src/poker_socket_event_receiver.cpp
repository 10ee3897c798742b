/*
 * Turns the server's messages and the table acknowledgement into state changes and table calls. A
 * message is unwrapped to an event name and a record, filtered while the game is disconnected,
 * given its first effect on the shared `Poker_GS` state, and then routed by name to a handler that
 * parses the record and drives the table. Handlers share the user's id and seat through that
 * state, so the sign-up must be handled before the table record, and the table record or rejoin
 * snapshot before messages that compare seats.
 */
#include "poker_socket_event_receiver.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "poker_enums.h"
#include "poker_event_manager.h"
#include "poker_exit.h"
#include "poker_game_manager.h"
#include "poker_generic_error_popup.h"
#include "poker_host_config.h"
#include "poker_gs.h"
#include "poker_socket_connection.h"
#include "poker_table_texts.h"
#include "poker_ui_manager.h"
#include "poker_wire.h"
#include "tolvi/core/log.h"
#include "tolvi/device/device.h"
#include "tolvi/prefs/store.h"

namespace Merge_Poker {

namespace core = tolvi::core;

namespace {

constexpr const char* kPrefix = "Poker_SocketEventReceiver || ";

// Parses into a temporary and moves it to `out` only on success, so after a failed read `out`
// still holds the previous record. `SHOW_POPUP` relies on this.
template <class T>
bool readInto(T& out, std::string_view text, std::string_view name,
              const json::RecordOptions& options = kMessageReadOptions) {
  auto read = json::read<T>(text, options);
  if (!read) {
    core::logError(std::string(kPrefix) + std::string(name) + " || the record does not read: " + read.error());
    return false;
  }
  out = std::move(*read);
  return true;
}

tolvi::prefs::Store* store() { return tolvi::prefs::Store::current(); }

// A whole number of a decimal text ("15"); none for anything else.
std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "15" gives 15, while "15s" and "15.5" stop early and give
  // none. `from_chars` skips no leading blanks and reports overflow through `ec`, so " 15" and too
  // large a number also give none.
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Seconds of a decimal text with an optional fraction ("15", "12.5"); none for anything else.
std::optional<float> seconds(std::string_view text) {
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` accepts "inf" and "nan" as floats, so the finite check is needed to keep them out
  // of the turn timer.
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Throws for handlers that cannot go on without the state. Handlers with a try block log the
// exception; from the others it leaves the handler, and the steps after it do not run.
Poker_GS& gs() {
  auto* state = Poker_GS::instance();
  if (state == nullptr) throw std::runtime_error("no Poker_GS");
  return *state;
}

Poker_GameManager& gm() {
  auto* manager = Poker_GameManager::instance();
  if (manager == nullptr) throw std::runtime_error("no Poker_GameManager");
  return *manager;
}

// May be null, unlike the results of `gs()` and `gm()`, so callers must test it before use.
Poker_UIManager* ui() { return Poker_UIManager::instance(); }

void hidePreloader(std::string_view from) {
  if (auto* u = ui()) u->ShowPreloader(false, std::string(from), "");
}

// The requests of the protocol: ignored when received.
bool requestOnly(Poker_CustomEvents e) {
  using E = Poker_CustomEvents;
  return e == E::Done || e == E::CHECK || e == E::FOLD || e == E::ALLIN || e == E::CALL || e == E::RAISE ||
         e == E::AUTO_CHECKMARK || e == E::SWITCH_TABLE;
}

// For these events the message itself is the record, even if it also has an inner "data" member;
// the remaining events with a record take it from that member.
bool recordFirst(Poker_CustomEvents e) {
  return e == Poker_CustomEvents::SIGNUP || e == Poker_CustomEvents::GAME_TABLE_INFO || e == Poker_CustomEvents::REJOIN ||
         e == Poker_CustomEvents::PREVIOUS_GAME_HISTORY || e == Poker_CustomEvents::AUTO_TURN;
}

}  // namespace

Poker_SocketEventReceiver::Poker_SocketEventReceiver() { routes(); }

void Poker_SocketEventReceiver::onEnable() {
  // `this` identifies the subscription, so `onDisable` must leave with the same pointer. The reset
  // reaches this object only between the two calls.
  Poker_EventManager::ResetAll.join(this, [this] { ResetAllAfterNewGame(); });
}

void Poker_SocketEventReceiver::onDisable() { Poker_EventManager::ResetAll.leave(this); }

void Poker_SocketEventReceiver::routes() {
  using E = Poker_CustomEvents;
  // Binds an event's wire name to a member function that takes the record's text. A handler
  // without that parameter, such as `BACK_IN_GAME_PLAYING`, needs its own lambda.
  auto add = [this](E e, void (Poker_SocketEventReceiver::*handler)(std::string_view)) {
    router_.add(std::string(eventName(e)), [this, handler](std::string_view m) { (this->*handler)(m); });
  };
  add(E::SIGNUP, &Poker_SocketEventReceiver::SetSignUpdata);
  add(E::GAME_TABLE_INFO, &Poker_SocketEventReceiver::SetGameTableInfoData);
  add(E::JOIN_TABLE, &Poker_SocketEventReceiver::SetJoinTableData);
  add(E::SHOW_POPUP, &Poker_SocketEventReceiver::SHOW_POPUP);
  add(E::CHOOSE_DEALER, &Poker_SocketEventReceiver::OnCHOOSE_DEALER);
  add(E::LOCK_IN_PERIOD, &Poker_SocketEventReceiver::OnLOCK_IN_PERIOD);
  add(E::COLLECT_BOOT_VALUE, &Poker_SocketEventReceiver::OnCOLLECT_BOOT_VALUE);
  add(E::ROUND_TIMER_STARTED, &Poker_SocketEventReceiver::OnROUND_TIMER_STARTED);
  add(E::SHOW_MY_CARDS, &Poker_SocketEventReceiver::OnSHOW_MY_CARDS);
  add(E::USER_TURN_STARTED, &Poker_SocketEventReceiver::OnUSER_TURN_STARTED);
  add(E::SHOW_MY_PLAY_ACTION, &Poker_SocketEventReceiver::OnSHOW_MY_PLAY_ACTION);
  router_.add(std::string(eventName(E::BACK_IN_GAME_PLAYING)), [this](std::string_view) { BACK_IN_GAME_PLAYING(); });
  add(E::SHOW_COMMUNITY_CARD, &Poker_SocketEventReceiver::OnSHOW_COMMUNITY_CARD);
  add(E::COLLECT_POT, &Poker_SocketEventReceiver::OnCOLLECT_POT);
  add(E::WINNER_DECLARE, &Poker_SocketEventReceiver::OnWINNER_DECLARE);
  add(E::REJOIN, &Poker_SocketEventReceiver::OnREJOIN);
  add(E::LEAVE_TABLE, &Poker_SocketEventReceiver::OnLEAVE_TABLE);
  add(E::SHOW_BEST_COMBINATION_CARD, &Poker_SocketEventReceiver::OnSHOW_BEST_COMBINATION_CARD);
  add(E::AUTO_TURN, &Poker_SocketEventReceiver::OnAUTO_TURN);
  add(E::ACTIVE_PLAYER_LIST, &Poker_SocketEventReceiver::OnACTIVE_PLAYER_LIST);
  add(E::PREVIOUS_GAME_HISTORY, &Poker_SocketEventReceiver::OnPREVIOUS_GAME_HISTORY);
  add(E::SEND_MESSAGE_TABLE, &Poker_SocketEventReceiver::OnSEND_MESSAGE_TABLE);
  // These names are valid but have no handler. `HEART_BEAT` is among them because its work is done
  // in `dispatchEffect`, before routing.
  for (E quiet : {E::Done, E::HEART_BEAT, E::CHECK, E::FOLD, E::ALLIN, E::CALL, E::RAISE, E::AUTO_CHECKMARK,
                  E::SWITCH_TABLE}) {
    router_.ignore(std::string(eventName(quiet)));
  }
}

// ---- dispatch ----

void Poker_SocketEventReceiver::SocketResponse(std::string_view argument) {
  // The expected shape is {"data":{"en":"USER_TURN_STARTED","data":{...}}}: "en" names the event
  // and the inner "data" holds its record.
  const std::string_view text = trimQuotes(argument);
  std::optional<std::string> data = memberText(text, "data");
  if (!data) {
    core::logError(std::string(kPrefix) + "SocketResponse || no JSON object with \"data\": the message is dropped");
    return;
  }
  // A missing inner "data" is no error yet, because some events need none; `deliver` decides that
  // once the event is known.
  auto [name, inner] = memberTexts(*data, "en", "data");
  if (!name) {
    core::logError(std::string(kPrefix) + "SocketResponse || no \"en\" in \"data\": the message is dropped");
    return;
  }
  const std::string_view eventName = trimQuotes(*name);
  // If trimming shortens "data", it arrived as quoted text and not as an object. It is then
  // unwrapped and searched again in `ReceiveDataFromServerEnd`, and the `inner` found here is not
  // used.
  if (trimQuotes(*data).size() != data->size()) {
    ReceiveDataFromServerEnd(*data, eventName);
    return;
  }
  // "data" was read whole above: an object, and its record found in the same walk.
  const std::optional<Poker_CustomEvents> event = eventByName(eventName);
  // An unknown name takes the other path only to fail the same lookup there, which logs it and
  // drops the message.
  if (!event) {
    ReceiveDataFromServerEnd(*data, eventName);
    return;
  }
  deliver(*event, eventName, std::move(*data), std::move(inner));
}

// Also the entry for acknowledgement parts, where the caller supplies the event name because the
// object need not contain "en".
void Poker_SocketEventReceiver::ReceiveDataFromServerEnd(std::string_view object, std::string_view eventName) {
  const std::optional<Poker_CustomEvents> event = eventByName(eventName);
  if (!event) {
    core::logError(std::string(kPrefix) + "ReceiveDataFromServerEnd || not an event: " +
                   std::string(eventName.substr(0, 80)) + ": the message is dropped");
    return;
  }
  std::string message(trimQuotes(object));
  std::optional<std::string> inner = memberText(message, "data");
  // A missing "data" is accepted as long as the text is an object. Otherwise "{}" stands in: a
  // record-first event then parses an empty object, while an event that needs an inner record is
  // dropped in `deliver`.
  if (!inner && !isObject(message)) {
    core::logError(std::string(kPrefix) + std::string(eventName) + " || the message does not parse: an empty object is used");
    message = "{}";
  }
  deliver(*event, eventName, std::move(message), std::move(inner));
}

// Filters, logs, picks the record, applies the state effect and routes, in that order. A message
// dropped on the way changes no state.
void Poker_SocketEventReceiver::deliver(Poker_CustomEvents event, std::string_view eventName, std::string message,
                                        std::optional<std::string> inner) {
  auto* state = Poker_GS::instance();
  // While disconnected only `HEART_BEAT` and `REJOIN` pass. Without a `Poker_GS` there is no flag
  // to test and the message goes on.
  if (state != nullptr && state->isDisconnected && event != Poker_CustomEvents::HEART_BEAT &&
      event != Poker_CustomEvents::REJOIN) {
    core::logInfo(std::string(kPrefix) + "RETURN >>> Disconnected || " + std::string(eventName));
    return;
  }
  // Must stay ahead of the record choice below, which moves `message` away.
  if (event != Poker_CustomEvents::HEART_BEAT) {
    core::logInfo(std::string(kPrefix) + std::string(eventName) + " || " + message);
  }
  std::string record;
  // The record is the message itself, an empty object, or the inner "data", depending on the
  // event. For example, USER_TURN_STARTED without "data" is dropped, while BACK_IN_GAME_PLAYING
  // goes on with "{}".
  if (recordFirst(event)) {
    record = std::move(message);
  } else if (event == Poker_CustomEvents::BACK_IN_GAME_PLAYING || event == Poker_CustomEvents::HEART_BEAT ||
             requestOnly(event)) {
    record = "{}";
  } else if (inner) {
    record = std::move(*inner);
  } else {
    core::logError(std::string(kPrefix) + std::string(eventName) + " || no \"data\" record: the message is dropped");
    return;
  }
  // The effect comes first so that the handler sees the new state: `isRejoin` is already true when
  // `OnREJOIN` starts. It also stays in force if the handler then fails to read its record.
  dispatchEffect(event);
  router_.route(eventName, record);
}

// Without a `Poker_GS` nothing here runs, not even the heartbeat call to the connection.
void Poker_SocketEventReceiver::dispatchEffect(Poker_CustomEvents event) {
  auto* state = Poker_GS::instance();
  if (state == nullptr) return;
  switch (event) {
    case Poker_CustomEvents::HEART_BEAT:
      if (auto* connection = Poker_SocketConnection::instance()) connection->SocketHeartBeat();
      break;
    case Poker_CustomEvents::GAME_TABLE_INFO: state->gameState = GameState::None; break;
    case Poker_CustomEvents::LOCK_IN_PERIOD: state->gameState = GameState::LOCK_IN_PERIOD; break;
    case Poker_CustomEvents::ROUND_TIMER_STARTED:
      state->gameState = GameState::ROUND_TIMER_STARTED;
      ++counter;
      table->SetVersionText(" GameCount:" + std::to_string(counter));
      break;
    case Poker_CustomEvents::SHOW_MY_CARDS: state->gameState = GameState::START_DEALING_CARD; break;
    case Poker_CustomEvents::USER_TURN_STARTED:
      state->gameState = GameState::ROUND_STARTED;
      // The first turn after a rejoin ends the rejoin phase that the `REJOIN` case below began.
      state->isRejoin = false;
      break;
    case Poker_CustomEvents::WINNER_DECLARE: state->gameState = GameState::WINNER_DECLARED; break;
    case Poker_CustomEvents::REJOIN: state->isRejoin = true; break;
    default: break;
  }
}

void Poker_SocketEventReceiver::ReceiveTableAcknowledgement(const std::string& ack, bool checkSuccess) {
  const std::optional<std::string> payload = memberText(trimQuotes(ack), "data");
  (void)checkSuccess;
  if (!payload) return;
  // The sign-up part goes first because `SetGameTableInfoData` finds the user's seat by the id
  // that `SetSignUpdata` stores.
  if (std::optional<std::string> signup = memberText(*payload, "SIGNUP")) {
    ReceiveDataFromServerEnd(*signup, eventName(Poker_CustomEvents::SIGNUP));
  }
  std::optional<std::string> tableObject = memberText(*payload, "GAME_TABLE_INFO");
  // The member's name does not decide the event; "isRejoin" inside the object does, under either
  // name.
  if (!tableObject) tableObject = memberText(*payload, "REJOIN_TABLE_INFO");
  if (!tableObject) return;
  const std::optional<std::string> isRejoin = memberText(*tableObject, "isRejoin");
  if (!isRejoin) {
    core::logInfo(std::string(kPrefix) + "the table object has no \"isRejoin\": nothing is shown");
    return;
  }
  // Both true and "true" count as a rejoin; any other value is handled as a fresh table.
  const bool rejoin = trimQuotes(*isRejoin) == "true";
  ReceiveDataFromServerEnd(*tableObject,
                           eventName(rejoin ? Poker_CustomEvents::REJOIN : Poker_CustomEvents::GAME_TABLE_INFO));
}

// Maps a server seat to the table position that shows it. None means that no position does, or
// that there is no game manager; it is logged here, so callers just skip the step that needed the
// seat.
std::optional<int> Poker_SocketEventReceiver::seatOf(int seatIndex, std::string_view handler) const {
  auto* manager = Poker_GameManager::instance();
  std::optional<int> position = manager != nullptr ? manager->GetPlayerSeatIndex(seatIndex) : std::nullopt;
  if (!position) {
    core::logWarning(std::string(kPrefix) + std::string(handler) + " || no seat shows server seat " +
                     std::to_string(seatIndex) + ": the step is skipped");
  }
  return position;
}

// Same contract as `seatOf`, but looked up by user id; the log shows at most 80 characters of the
// id.
std::optional<int> Poker_SocketEventReceiver::userSeat(std::string_view userId, std::string_view handler) const {
  auto* manager = Poker_GameManager::instance();
  std::optional<int> position = manager != nullptr ? manager->GetPlayerByUserId(userId) : std::nullopt;
  if (!position) {
    core::logWarning(std::string(kPrefix) + std::string(handler) + " || no seat holds user " +
                     std::string(userId.substr(0, 80)) + ": the step is skipped");
  }
  return position;
}

// ---- handlers ----

void Poker_SocketEventReceiver::SetSignUpdata(std::string_view m) {
  try {
    if (!readInto(getSignup, m, "SIGNUP")) return;
    // Without a store only the saved copy is lost; the id in `userinfo` is still set, and seat
    // matching uses that one.
    if (auto* s = store()) {
      s->setString("UID", getSignup.userId.str());
      s->setString("UN", getSignup.username.str());
    }
    gs().userinfo.ID = getSignup.userId.str();
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "SetSignUpdata || " + e.what());
  }
}

// An unreadable record is thrown into the catch below instead of returning, so that the preloader
// is hidden on failure too. Steps done before an exception stay done.
void Poker_SocketEventReceiver::SetGameTableInfoData(std::string_view m) {
  try {
    Poker_GS& state = gs();
    state.canLoadProfile = true;
    if (!readInto(getGameTableInfo, m, "GAME_TABLE_INFO")) throw std::runtime_error("the record does not read");
    const GAME_TABLE_INFO& info = getGameTableInfo;
    if (auto* device = tolvi::device::Device::current()) device->setNeverSleep(true);
    // `OnREJOIN` and `OnACTIVE_PLAYER_LIST` set this flag; a fresh table record clears it before
    // the players are seated.
    state.isAppKillRejoin = false;
    state.gameinfo.tabelId = info.tableId.str();
    if (auto* s = store()) s->setString("TableId", info.tableId.str());
    table->SetTableIdText(info.tableId.str());
    Poker_GameManager& manager = gm();
    manager.ApplyLobbyTableKind();
    state.ActivePlayer = info.totalPlayers;
    manager.maxPlayer_Count = info.maxPlayers;
    manager.RemovePlayerToPlayerList(info.maxPlayers);
    state.userinfo.Player_Seat = info.seatIndex;
    if (auto* s = store()) s->setInt("SpadesUserSeatIndex", info.seatIndex);
    // The user's own entry is found by user id. Without a match `setseatindex` is not called here,
    // although `Player_Seat` was already taken from the record.
    for (const Seat& seat : info.seats) {
      if (seat.userId.str() == state.userinfo.ID) manager.setseatindex(seat.seatIndex);
    }
    manager.SetMySeatIndex();
    table->SitUserOnExistingTable();
    if (state.ActivePlayer > 1) table->SetRoundStartObject(false, "");
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "Exception on GTI :" + e.what());
  }
  hidePreloader("SetGameTableInfoData");
}

void Poker_SocketEventReceiver::SetJoinTableData(std::string_view m) {
  Poker_GS& state = gs();
  state.canLoadProfile = true;
  JOIN_TABLE join;
  if (!readInto(join, m, "JOIN_TABLE")) return;
  state.ActivePlayer = join.totalPlayers;
  // With one player the button is switched on. With two, a joiner who plays switches it off, while
  // a joiner with status "watching" leaves it as it was.
  if (state.ActivePlayer < 2) {
    gm().SwitchButtonOnOff(true, "SetJoinTableData");
  } else if (join.playarDetail.userStatus.str() != "watching") {
    gm().SwitchButtonOnOff(false, "SetJoinTableData");
  }
  table->SetAndSitPlayerOnJoinTable(join.playarDetail);
  if (state.ActivePlayer <= 1) table->HideActionStatusMarks();
}

void Poker_SocketEventReceiver::SHOW_POPUP(std::string_view m) {
  try {
    // A failed read does not return: `getShowPopupData` still holds the last popup that was read,
    // and that one is shown.
    if (!readInto(getShowPopupData, m, "SHOW_POPUP", tolvi::gamenet::kServerPopupReadOptions)) {
      core::logError(std::string(kPrefix) + "SHOW_POPUP || the previous popup is shown");
    }
    Poker_GS& state = gs();
    // After the game's end the background flags are cleared; with `fromBack` false, a sign-up
    // built afterwards no longer reports a return from the background.
    if (state.isGameEnded) {
      state.isDisconnected = false;
      state.isMinimize = false;
      state.fromBack = false;
    }
    table->SetPopupFirstButtonInteractable(true);
    if (auto* popup = Poker_GenericErrorPopup::instance()) popup->Show_Server_Popup(getShowPopupData);
  } catch (const std::exception& e) {
    core::logError(std::string(kPrefix) + "SHOW_POPUP || " + e.what());
  }
}

void Poker_SocketEventReceiver::OnCHOOSE_DEALER(std::string_view m) {
  if (!readInto(getCHOOSE_DEALER, m, "CHOOSE_DEALER")) return;
  const CHOOSE_DEALER& d = getCHOOSE_DEALER;
  // The three marks are independent: an unknown or watching seat loses only its own mark, and one
  // seat may receive several.
  if (auto p = seatOf(d.dealerPlayer, "CHOOSE_DEALER"); p && table->SeatStatusText(*p) != "watching") {
    table->ShowDealerMark(*p);
  }
  if (auto p = seatOf(d.bigBlindPlayer, "CHOOSE_DEALER"); p && table->SeatStatusText(*p) != "watching") {
    table->SetBigBlindSprite(*p);
  }
  if (auto p = seatOf(d.smallBlindPlayer, "CHOOSE_DEALER"); p && table->SeatStatusText(*p) != "watching") {
    table->SetSmallBlindSprite(*p);
  }
}

void Poker_SocketEventReceiver::OnROUND_TIMER_STARTED(std::string_view m) {
  Poker_GS& state = gs();
  hidePreloader("ROUND_TIMER_STARTED");
  table->SetBackButtonInteractable(true);
  // Tested before the end of this method sets the state to playing, so for a user who was watching
  // this message leaves the button alone.
  if (state.myPlayingState != MyPlayingState::watching) gm().SwitchButtonOnOff(false, "ROUND_TIMER_STARTED");
  if (!readInto(getRTS, m, "ROUND_TIMER_STARTED")) return;
  state.isWinnerDeclared = false;
  if (auto* u = ui()) u->FooterToolTipOnOff(false, "ROUND_TIMER_STARTED");
  // "15" gives a wait of 15. "15.5" or an empty text throws, and then neither the countdown starts
  // nor the user becomes playing.
  const std::optional<int> wait = wholeNumber(getRTS.timer.str());
  if (!wait) throw std::runtime_error("\"timer\" is no whole number of seconds");
  // Must be set before `StartCountDown`, which is given no duration.
  state.RTS_waitTime = *wait;
  if (auto* u = ui()) u->StartCountDown();
  state.myPlayingState = MyPlayingState::playing;
}

void Poker_SocketEventReceiver::OnLOCK_IN_PERIOD(std::string_view m) {
  if (!readInto(lockInPeriod, m, "LOCK_IN_PERIOD")) return;
  // The back button stays off until a later message enables it, for example USER_TURN_STARTED. An
  // exit panel that is already open has to be closed as well, since disabling the button does not
  // do that.
  table->SetBackButtonInteractable(false);
  if (table->ExitPanelShowing()) table->CloseExitPanel();
}

void Poker_SocketEventReceiver::OnCOLLECT_BOOT_VALUE(std::string_view m) {
  if (!readInto(collectBootvalue, m, "COLLECT_BOOT_VALUE")) return;
  bool isBlindAction = false;
  for (const UserInfo& entry : collectBootvalue.userInfo) {
    // Any role other than "SmallBlind" is treated as the big blind.
    const bool small = entry.role.str() == "SmallBlind";
    // Stays true once set, so the order of entries matters: small then big gives false, true,
    // while big then small gives true for both.
    if (!small) isBlindAction = true;
    const std::optional<int> p = userSeat(entry.userId.str(), "COLLECT_BOOT_VALUE");
    if (p) {
      table->ChipsCollectAnimation(*p, entry.coin, small ? Poker_TurnAction::SMALLBLIND : Poker_TurnAction::BIGBLIND,
                                   isBlindAction, entry.coin);
    }
    // Outside the seat check, so the pot is updated even when an entry's user has no seat here. An
    // empty list leaves the pot as it was.
    table->MainPotAmountSet(collectBootvalue.totalAmount);
    if (p) table->UpdateMyBalance(*p, entry.remainingBalance);
  }
}

void Poker_SocketEventReceiver::OnSHOW_MY_CARDS(std::string_view m) {
  if (!readInto(showMyCardData, m, "SHOW_MY_CARDS")) return;
  table->PlayerCardLoader();
}

void Poker_SocketEventReceiver::OnUSER_TURN_STARTED(std::string_view m) {
  // Done before the read, so the button comes back even if the record is unreadable.
  table->SetBackButtonInteractable(true);
  if (!readInto(userTurnData, m, "USER_TURN_STARTED")) return;
  const USER_TURN_STARTED& turn = userTurnData;
  // Fractions are allowed here, so "12.5" runs a 12.5 second timer. A bad text throws before the
  // timer or any turn button changes.
  const std::optional<float> t = seconds(turn.time.str());
  if (!t) throw std::runtime_error("\"time\" is no number of seconds");
  if (auto p = seatOf(turn.seatIndex, "USER_TURN_STARTED")) table->StartTurnTimer(*p, *t, *t);
  Poker_GS& state = gs();
  Poker_GameManager& manager = gm();
  // Three outcomes: on the user's own turn the auto buttons give way to the turn data; on
  // another's turn a playing user gets the auto buttons, except in the all-in-or-fold variant; a
  // watching user gets neither.
  if (turn.seatIndex == state.userinfo.Player_Seat) {
    table->HideAutoButtons();
    table->CurrentPlayerTurnOver();
    table->GetCurrentPlayerTurnData(turn);
  } else if (state.myPlayingState != MyPlayingState::watching && manager.gameVariant != GameVariant::AIF) {
    table->AllButtonShowHide(false);
    table->ShowAutoButtons();
  }
  table->PanelsCloseAfterNewRound();
  if (table->AIFPanelShowing() && manager.gameVariant == GameVariant::AIF) table->SetAIFPanel(false);
}

void Poker_SocketEventReceiver::OnSHOW_MY_PLAY_ACTION(std::string_view m) {
  if (!readInto(showMyPlayAction, m, "SHOW_MY_PLAY_ACTION")) return;
  const SHOW_MY_PLAY_ACTION& a = showMyPlayAction;
  const Poker_GS& state = gs();
  const bool fold = a.playAction.str() == "FOLD";
  // Only the user's own fold switches the button on, whereas the raise popup below closes on
  // anyone's fold.
  if (fold && a.seatIndex == state.userinfo.Player_Seat) gm().SwitchButtonOnOff(true, "SHOW_MY_PLAY_ACTION");
  if (fold && table->RaisePopupOpen()) table->CloseRaisePopup();
  Poker_EventManager::action_ResetPlayerTurn();
  if (table->SeatChips(0) == 0) table->HideAutoButtons();
  table->AllButtonShowHide(false);
  // The text must match an enumerator's name. An unknown action returns only after the turn has
  // been reset and the buttons hidden, so the table does not stay in the old turn; the chips and
  // the balance are left unchanged.
  const std::optional<Poker_TurnAction> action = json::enumFromName<Poker_TurnAction>(a.playAction.str());
  if (!action) {
    core::logError(std::string(kPrefix) + "SHOW_MY_PLAY_ACTION || not an action: " + a.playAction.str().substr(0, 80));
    return;
  }
  if (auto p = seatOf(a.seatIndex, "SHOW_MY_PLAY_ACTION")) {
    table->ChipsCollectAnimation(*p, a.callAmount, *action, false, a.totalCallAmount);
    table->UpdateMyBalance(*p, a.remainingBalance);
  }
}

void Poker_SocketEventReceiver::BACK_IN_GAME_PLAYING() { table->SetAIFPanel(false); }

void Poker_SocketEventReceiver::OnSHOW_COMMUNITY_CARD(std::string_view m) {
  if (!readInto(showCommunityCard, m, "SHOW_COMMUNITY_CARD")) return;
  // Cards sent with a winner end the betting, so the turn, the auto buttons and the action buttons
  // are cleared before the cards are shown.
  if (showCommunityCard.isWinner) {
    Poker_EventManager::action_ResetPlayerTurn();
    table->HideAutoButtons();
    table->CurrentPlayerTurnOver();
    gm().SwitchButtonOnOff(false, "SHOW_COMMUNITY_CARD");
  }
  table->DeskCardLoader(true);
  // With a winner the back button goes off and an open exit panel closes; otherwise the button is
  // enabled.
  const bool interactable = !showCommunityCard.isWinner;
  table->SetBackButtonInteractable(interactable);
  if (!interactable && table->ExitPanelShowing()) table->CloseExitPanel();
}

void Poker_SocketEventReceiver::OnCOLLECT_POT(std::string_view m) {
  if (!readInto(collectPotData, m, "COLLECT_POT")) return;
  table->MainPotAmountSet(collectPotData.totalPot);
  // A second COLLECT_POT within the half second cancels the waiting routine, so the players' chips
  // are collected once and not twice.
  stopRoutine(collectPotCoRoutine);
  collectPotCoRoutine = startRoutine(CollectPot());
}

tolvi::core::Routine Poker_SocketEventReceiver::CollectPot() {
  co_await core::wait::seconds(0.5);
  table->CollectAddPotAmountFromUsers();
}

void Poker_SocketEventReceiver::OnWINNER_DECLARE(std::string_view m) {
  // These steps come before the read, so even an unreadable winner record ends the turn and closes
  // the exit panel.
  table->SetBackButtonInteractable(false);
  table->AllButtonShowHide(false);
  Poker_EventManager::action_ResetPlayerTurn();
  if (table->ExitPanelShowing()) table->CloseExitPanel();
  if (!readInto(winnerData, m, "WINNER_DECLARE")) return;
  table->WinningAnimationReset();
  table->OnReceiveWinner();
}

// Rebuilds the table from one snapshot: user and table ids first, then the table kind, the seats,
// and last the steps that depend on the game phase. The seating calls work from the values set
// above them, so the order matters.
void Poker_SocketEventReceiver::OnREJOIN(std::string_view m) {
  if (!readInto(rejoinData, m, "REJOIN")) return;
  const REJOIN& r = rejoinData;
  Poker_GS& state = gs();
  state.isAppKillRejoin = true;
  state.canLoadProfile = true;
  // An empty id keeps the one stored at sign-up.
  if (!r.myUserID.empty()) state.userinfo.ID = r.myUserID.str();
  state.userinfo.Player_Seat = r.seatIndex;
  state.gameinfo.tabelId = r.tableId.str();
  if (auto* s = store()) {
    s->setString("TableId", r.tableId.str());
    s->setInt("SpadesUserSeatIndex", r.seatIndex);
  }
  // A name that matches no enumerator keeps the current value; the limit type, mode and variant
  // below follow the same rule.
  state.gameState = json::enumFromName<GameState>(r.tableState.str(), state.gameState);
  Poker_GameManager& manager = gm();
  manager.limitType = json::enumFromName<LimitType>(r.limitType.str(), manager.limitType);
  manager.gamePlayMode = json::enumFromName<Mode>(r.mode.str(), manager.gamePlayMode);
  manager.gameVariant = json::enumFromName<GameVariant>(r.variant.str(), manager.gameVariant);
  const bool aif = manager.gameVariant == GameVariant::AIF;
  table->SetAIFLogo(aif);
  if (aif) table->SetAIFPanel(true);
  table->SetTableModeInfoText(tableModeInfoText(hostConfig().lobbyData.gameModeName.str(), aif, r.bootValue));
  const std::string id = r.tableId.str();
  // Shows the last 8 characters: "65a1b2c3d4e5" becomes "#b2c3d4e5", and an id of 8 or fewer is
  // shown whole.
  table->SetTableIdText("#" + (id.size() > 8 ? id.substr(id.size() - 8) : id));
  state.ActivePlayer = r.totalPlayers;
  // Cleared before the players are seated again, so that nobody from before the drop stays in the
  // list.
  manager.ActivePlayerList.clear();
  manager.RemovePlayerToPlayerList(r.maxPlayers);
  manager.setseatindex(r.seatIndex);
  manager.SetMyRejoinSeatIndex();
  table->Rejoin();
  switch (state.gameState) {
    case GameState::LOCK_IN_PERIOD:
    case GameState::ROUND_TIMER_STARTED: {
      // Unlike `OnROUND_TIMER_STARTED`, a bad timer here only warns and counts as 0, so the
      // remaining rejoin steps still run.
      const std::optional<int> wait = wholeNumber(trimQuotes(r.gameStartTimer.str()));
      if (!wait) core::logWarning(std::string(kPrefix) + "REJOIN || \"gameStartTimer\" is no whole number of seconds");
      state.RTS_waitTime = wait.value_or(0);
      if (auto* u = ui()) u->StartCountDown();
      // In the lock-in period the table data is restored as in a running hand; while the round
      // timer runs it is enough to hide the preloader and the footer tip.
      if (state.gameState == GameState::LOCK_IN_PERIOD) {
        table->SetRoundStartObject(false, "");
        table->ReconnectionDataSet();
      } else {
        hidePreloader("REJOIN");
        if (auto* u = ui()) u->FooterToolTipOnOff(false, "REJOIN");
      }
      break;
    }
    case GameState::WAITING_FOR_PLAYERS:
      if (auto* u = ui()) u->ShowWaitingText();
      hidePreloader("REJOIN");
      table->SetDefaultSpriteToProfile(1);
      break;
    // Covers every other state, including one kept because the snapshot's name was unknown.
    default:
      table->SetRoundStartObject(false, "");
      table->ReconnectionDataSet();
      break;
  }
  table->RestoreAutoActions();
  table->SetBackButtonInteractable(!r.isExitButtonDisable);
  if (state.myPlayingState == MyPlayingState::playing && state.ActivePlayer > 1) {
    manager.SwitchButtonOnOff(false, "REJOIN");
  }
}

void Poker_SocketEventReceiver::OnLEAVE_TABLE(std::string_view m) {
  if (!readInto(LeaveTableData, m, "LEAVE_TABLE")) return;
  const LEAVE_TABLE& leave = LeaveTableData;
  Poker_GS& state = gs();
  Poker_GameManager& manager = gm();
  const bool own = leave.seatIndex == state.userinfo.Player_Seat;
  // Only the user's own departure with `isAppKill` set takes the else branch, which exits the game
  // unless the common popup is showing. Another player's departure, or the user's own without that
  // flag, clears the seat instead.
  if (!own || !leave.isAppKill) {
    if (const std::optional<int> v = seatOf(leave.seatIndex, "LEAVE_TABLE")) {
      table->EndTurnRing(*v);
      manager.RemoveActive(*v);
      table->ClearSeatMarksAndCards(*v);
      table->HideEmojiPanel();
      // Counted after `RemoveActive`, so the player who left is no longer included: two players
      // with one leaving gives 1.
      const int active = static_cast<int>(manager.ActivePlayerList.size());
      Poker_UIManager* u = ui();
      // One player left during the countdown: the wait is set to 0, the waiting text returns and
      // the back button is enabled, since no round can start alone.
      if (active == 1 && u != nullptr && u->isTimeRunning) {
        state.RTS_waitTime = 0;
        u->ShowTimeForClosePanel();
        u->ShowWaitingText();
        manager.SwitchButtonOnOff(true, "LEAVE_TABLE");
        manager.SetDefaultSpriteToProfile(1);
        table->SetBackButtonInteractable(true);
      }
      if (active <= 1 && state.isWinnerDeclared) {
        if (u != nullptr) u->ShowWaitingText();
        manager.SetDefaultSpriteToProfile(1);
      }
      // Once a winner is declared the seat's status text and last action are left as they are.
      if (!state.isWinnerDeclared) {
        table->SetPlayerStatus(*v, leave.msg.str());
        if (table->LastActionShowing(*v) && leave.msg.str() == "LEFT") table->HideLastAction(*v);
      }
      table->SetEmojiButtonInteractable(*v, false);
      // Without `playerLeave` the seat keeps its player, though its marks and cards are already
      // cleared.
      if (leave.playerLeave) table->MakeSeatEmpty(*v);
    }
  } else if (!table->CommonPopupShowing()) {
    ExitTheGame("LEAVE_TABLE");
  }
  // Played for any readable record, even when no seat was found for it.
  table->PlaySound(6);
}

void Poker_SocketEventReceiver::OnSHOW_BEST_COMBINATION_CARD(std::string_view m) {
  if (!readInto(bestCombinationCard, m, "SHOW_BEST_COMBINATION_CARD")) return;
  std::vector<std::string> cards;
  for (const json::Text& card : bestCombinationCard.winningCardAll) cards.push_back(card.str());
  if (auto* u = ui()) u->SetBestCombinationCard(cards, bestCombinationCard.type.str());
}

void Poker_SocketEventReceiver::OnAUTO_TURN(std::string_view m) {
  if (!readInto(autoTurnData, m, "AUTO_TURN")) return;
  table->SetAutoTurnData();
}

void Poker_SocketEventReceiver::OnACTIVE_PLAYER_LIST(std::string_view m) {
  table->HideMainPotHolder();
  Poker_GS& state = gs();
  // Set before the read, so an unreadable list also leaves it false; table, join and rejoin
  // records set it to true.
  state.canLoadProfile = false;
  if (!readInto(activePlayerList, m, "ACTIVE_PLAYER_LIST")) return;
  // Stored in the rejoin record because the seating call below takes no list of its own.
  rejoinData.playarDetail = activePlayerList.playersPlayingData;
  // The seats follow the list just received, also right after a table snapshot.
  state.isAppKillRejoin = true;
  Poker_GameManager& manager = gm();
  manager.ActivePlayerList.clear();
  table->SitUserOnExistingTable();
  if (auto* u = ui()) u->ResetAllAfterNewGame();
  // Must be read after the seating call, because the list was emptied just above it. A count of 1
  // switches the button on and shows the waiting text; 2 switches it off.
  const int active = static_cast<int>(manager.ActivePlayerList.size());
  manager.SwitchButtonOnOff(active < 2, "ACTIVE_PLAYER_LIST");
  if (active <= 1) {
    if (auto* u = ui()) u->ShowWaitingText();
    table->SetBackButtonInteractable(true);
    manager.SetDefaultSpriteToProfile(1);
  }
  if (auto* u = ui(); u != nullptr && u->preloaderShowing) hidePreloader("ACTIVE_PLAYER_LIST");
  if (auto* u = ui()) u->FooterToolTipOnOff(false, "ACTIVE_PLAYER_LIST");
}

void Poker_SocketEventReceiver::OnPREVIOUS_GAME_HISTORY(std::string_view m) {
  if (!readInto(previousGameHistory, m, "PREVIOUS_GAME_HISTORY")) return;
  table->SetHistoryPanel(true);
  table->ShowHistory(previousGameHistory);
}

void Poker_SocketEventReceiver::OnSEND_MESSAGE_TABLE(std::string_view m) {
  if (!readInto(sendMessageTable, m, "SEND_MESSAGE_TABLE")) return;
  if (auto p = seatOf(sendMessageTable.seatIndex, "SEND_MESSAGE_TABLE")) table->DisplayMessage(*p, sendMessageTable);
}

// Runs on the `ResetAll` event and stops whatever the old game left running: the countdown, its
// pending panel call and the delayed pot collection.
void Poker_SocketEventReceiver::ResetAllAfterNewGame() {
  if (auto* state = Poker_GS::instance()) state->RTS_waitTime = 0;
  if (auto* u = ui()) {
    u->cancel("ShowTimeForClosePanel");
    u->CountDownAnimation(false);
  }
  // A collection still waiting out its half second would otherwise act on the table after the
  // reset.
  stopRoutine(collectPotCoRoutine);
  table->AllPastActionReset();
}

}  // namespace Merge_Poker
