/*
 * Turns each incoming message text into a typed record and the calls that follow from it. The
 * constructor fills the router through routes(); EndOfSocketReceiver then reads the event name and
 * hands the whole text to the matching route. A route first reads its record and returns when that
 * fails, so an unreadable message changes no state; after that it calls the table, the game
 * manager or the request builder. Join and rejoin read into a local value first, because the
 * module reset they run has to come before the new record is stored. The auto-play offer finishes
 * in a delayed Raycast, which ResetGame cancels.
 */
#include "solitaire_socket_event_handler.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "solitaire_events.h"
#include "solitaire_internet_handler.h"
#include "solitaire_reset.h"
#include "solitaire_socket_connection.h"
#include "solitaire_socket_event_manager.h"
#include "solitarire_game_manager.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/gamenet/envelope.h"

namespace Solitaire {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kRaycast = "Raycast";
constexpr int kOwnSlot = 0;
constexpr int kOpponentSlot = 1;

// Built once, on the first call, and shared by later calls, as the settings do not change.
const gamenet::Envelope& envelope() {
  static const gamenet::Envelope reader{gamenet::EnvelopeSettings{.keyName = "EVENT"}};
  return reader;
}

// The text into `out`; false (with an error line naming the path) when it does not read.
template <class T>
bool readInto(T& out, std::string_view text, std::string_view name) {
  // Parsed into a separate value, so that a text which fails halfway leaves the previous record in
  // `out` untouched.
  auto read = json::read<T>(text, kMessageReadOptions);
  if (!read) {
    core::logError("SolitaireSocketEventHandler || " + std::string(name) + " || the message is dropped: " +
                   read.error());
    return false;
  }
  // Replaces the whole record instead of merging into it: nothing from the previous message of
  // this kind survives.
  out = std::move(*read);
  return true;
}

// For handlers that must not overwrite the kept record yet (join, rejoin) or that keep none
// (undo). An empty result means the error line is already written, so the caller just returns.
template <class T>
std::optional<T> readMessage(std::string_view text, std::string_view name) {
  T record;
  if (!readInto(record, text, name)) return std::nullopt;
  return record;
}

// Looked up anew at each call and null while no instance exists, so callers test the result before
// using it.
SolitaireSocketEventManager* requests() { return SolitaireSocketEventManager::Instance(); }

std::string number(double value) { return core::formatGeneral(value); }

std::string timeHead() { return "<color><b> TIME || " + core::formatTime12Millis(core::localNow()) + " || </b></color>"; }

}  // namespace

// The routes exist as soon as the object does. They capture `this` and read `table` when a message
// arrives, so the table can be assigned after construction.
SolitaireSocketEventHandler::SolitaireSocketEventHandler() { routes(); }

// callLater and cancel address the operation by this name, so it has to be registered before the
// first auto-play offer.
void SolitaireSocketEventHandler::onWake() { registerOperation(kRaycast, [this] { Raycast(); }); }

// Throws instead of returning null. The router's guard logs the exception and the handler ends at
// that call, so the steps written before gm() have taken effect and those after it have not. Keep
// this in mind when moving a gm() call inside a route.
SolitarireGameManager& SolitaireSocketEventHandler::gm() {
  auto* manager = SolitarireGameManager::instance();
  if (manager == nullptr) throw std::runtime_error("no SolitarireGameManager");
  return *manager;
}

void SolitaireSocketEventHandler::routes() {
  router_.add("SIGNUP", [this](std::string_view m) {
    // The kept sign-up is used again much later: a rejoin takes the own user id from it.
    if (!readInto(signUpRicived, m, "SIGNUP")) return;
    core::logInfo("=========   V.3 Dev  ++++++++++");
    // Set before gm() can throw, so the sign-up counts as received even without a game manager.
    if (auto* connection = SolitaireSocketConnection::instance()) connection->isSignupReceived = true;
    gm().myUserId = signUpRicived.data._id;
    table->SetSettingsButtonInteractable(true);
    if (auto* r = requests()) r->SignUpRes(signUpRicived);
    table->SetReconnectionScreen(false);
  });
  router_.add("HEART_BEATS", [this](std::string_view m) {
    // The record's content is not used further, but a heartbeat that does not read never reaches
    // the monitor.
    if (!readInto(heartBeatResponse, m, "HEART_BEATS")) return;
    if (auto* monitor = Solitaire_InternetHandler::Inst()) monitor->HeartBeatRes();
  });
  router_.add("UNDO_CARD", [this](std::string_view m) {
    const auto undo = readMessage<UndoEvent>(m, "UNDO_CARD");
    if (!undo) return;
    table->StopUndoWait();
    table->SetReconnectionScreen(false);
    table->SetFakePanel(false);
    table->UndoCards(*undo);
  });
  router_.add("PROVIDED_CARDS", [this](std::string_view m) {
    if (!readInto(gameSetUpRecived, m, "PROVIDED_CARDS")) return;
    if (auto* r = requests()) r->ProvidedCardRes(gameSetUpRecived);
  });
  router_.add("JOIN_TABLE", [this](std::string_view m) {
    // Read before the reset below, so a malformed join does not wipe the running game.
    auto join = readMessage<JoinTableResponse>(m, "JOIN_TABLE");
    if (!join) return;
    if (auto* reset = SolitaireReset::instance()) reset->ResetAllGame();
    // Must follow the reset, because ResetGame clears this record's player list. It must also
    // precede JoinTableRes, which gets only the players as its argument and fetches the table id
    // from this member.
    joinTableReciver = std::move(*join);
    table->SetMainGamePanel(true);
    if (auto* r = requests()) r->JoinTableRes(joinTableReciver.data.userJoinData);
  });
  router_.add("GAME_START_COUNT_DOWN", [this](std::string_view m) {
    if (!readInto(screenTimerResponse, m, "GAME_START_COUNT_DOWN")) return;
    table->SetExitPopup(false);
    // The settings button stays disabled during the countdown; GAME_PLAYING_START_TIMER enables it
    // again.
    table->SetSettingsButtonInteractable(false);
    if (auto* r = requests()) r->GameStartCountDown(screenTimerResponse);
    table->SetReconnectionScreen(false);
    SettingPanelOff();
    // The round counts as started from the countdown on, not from the play timer. As the last step
    // it leaves the screen changes in place when there is no game manager.
    gm().tableState = TableState::RoundStart;
  });
  router_.add("GAME_PLAYING_START_TIMER", [this](std::string_view m) {
    if (!readInto(gameTimerResponse, m, "GAME_PLAYING_START_TIMER")) return;
    table->SetSettingsButtonInteractable(true);
    if (auto* r = requests()) r->GamePlayStartTimerRes(gameTimerResponse);
  });
  router_.add("PLAYING_CARD_VALIDATION", [this](std::string_view m) {
    if (!readInto(cardValidationResponse, m, "PLAYING_CARD_VALIDATION")) return;
    if (auto* r = requests()) r->PlayingCardRes(cardValidationResponse);
  });
  router_.add("COLLECT_BOOT_VALUE", [this](std::string_view m) {
    if (!readInto(bootValueResponse, m, "COLLECT_BOOT_VALUE")) return;
    table->SetBootValueText(std::string(core::kRupeeSign) + " " + number(bootValueResponse.data.updatedUserWallet));
  });
  router_.add("FREE_SHUFFLE_MSG", [this](std::string_view m) {
    if (!readInto(shuffleResponse, m, "FREE_SHUFFLE_MSG")) return;
    table->SetShuffleText(shuffleResponse.data.message);
  });
  router_.add("SCORE_EVENT", [this](std::string_view m) {
    if (!readInto(scoreEventResponse, m, "SCORE_EVENT")) return;
    // Clears the drag flag before the score is shown; without a game manager the guard stops here
    // and the score text stays as it was.
    gm().isDragged = false;
    table->SetUserScore(scoreEventResponse);
  });
  router_.add("USER_GAME_REJOINED", [this](std::string_view m) { Rejoin(m); });
  router_.add("SHOW_TOAST_POPUP_CLIENT_SOCKET_EVENT", [this](std::string_view m) {
    if (!readInto(toastPopupResponse, m, "SHOW_TOAST_POPUP_CLIENT_SOCKET_EVENT")) return;
    gm().tableState = TableState::GameFinish;
    if (auto* r = requests()) r->ShowToastPopup(toastPopupResponse);
  });
  router_.add("LEAVE_TABLE_RESPONSE", [this](std::string_view m) {
    if (!readInto(leaveTableResponse, m, "LEAVE_TABLE_RESPONSE")) return;
    if (auto* r = requests()) r->LeaveGameRes(leaveTableResponse);
  });
  router_.add("GAME_TIME_FINISHED", [this](std::string_view m) {
    if (!readInto(gameTimerFinished, m, "GAME_TIME_FINISHED")) return;
    table->GameTimerFinish(gameTimerFinished.data.message);
  });
  router_.add("SCORE_BOARD_DISPLAY", [this](std::string_view m) {
    if (!readInto(scoreResponse, m, "SCORE_BOARD_DISPLAY")) return;
    table->SetTimeUpScreen(false);
    table->SetWinnersDataA(scoreResponse);
  });
  router_.add("WAITING_PLAYER_TIMER", [this](std::string_view m) {
    if (!readInto(waitForOtherPlayerResponse, m, "WAITING_PLAYER_TIMER")) return;
    if (auto* r = requests()) r->WaitingPlayerTimer(waitForOtherPlayerResponse);
  });
  router_.add("SHOW_POPUP_SOCKET_EVENT", [this](std::string_view m) {
    if (!readInto(waitingAnotherPlayerPopupResponse, m, "SHOW_POPUP_SOCKET_EVENT")) return;
    const PopupData& d = waitingAnotherPlayerPopupResponse.data;
    // Written before the popup is shown. The routes POPUP_ROOM_EVENT and ALERT_POPUP use the same
    // popup but set the flag to true, so the flag is what tells the kinds apart.
    gm().isExitOnPopup = false;
    if (auto* r = requests()) r->ShowPopRes(d.message, d.title, d.firstButtonText());
  });
  router_.add("SHOW_AUTO_PLAY_BUTTON", [this](std::string_view m) {
    if (!readInto(autoPlayButtonResponse, m, "SHOW_AUTO_PLAY_BUTTON")) return;
    AutoPlayOffer();
  });
  router_.add("AUTO_PLAY", [this](std::string_view m) {
    if (!readInto(allCardAutoPlayResponse, m, "AUTO_PLAY")) return;
    table->AllCardSetToFoundation(allCardAutoPlayResponse);
  });
  router_.add("ALL_CARD_SET_IN_FOUNDATION", [this](std::string_view m) {
    if (!readInto(allcardSetResponse, m, "ALL_CARD_SET_IN_FOUNDATION")) return;
    if (auto* r = requests()) r->AllCardSetToFoundation();
  });
  router_.add("TIME_BONUS_POPUP_START_TIMER", [this](std::string_view m) {
    if (!readInto(bonusTimer, m, "TIME_BONUS_POPUP_START_TIMER")) return;
    table->TimeBonusTimerSeconds(bonusTimer.data.timer);
  });
  router_.add("TIME_BONUS_POPUP_SOCKET_EVENT", [this](std::string_view m) {
    if (!readInto(timeBonusPopupResponse, m, "TIME_BONUS_POPUP_SOCKET_EVENT")) return;
    const TimeBonusPopupResponseData& d = timeBonusPopupResponse.data;
    TimeBonusPopupOpen(d.baseScore, d.timeBonusScore, d.finalScore, d.bonusTime);
  });
  router_.add("POPUP_ROOM_EVENT", [this](std::string_view m) {
    if (!readInto(popupRoomEventResponse, m, "POPUP_ROOM_EVENT")) return;
    const PopupData& d = popupRoomEventResponse.data;
    if (auto* r = requests()) r->ShowPopRes(d.message, d.title, d.firstButtonText());
    gm().isExitOnPopup = true;
  });
  router_.add("ALERT_POPUP", [this](std::string_view m) {
    if (!readInto(exitPopupRoomEventResponse, m, "ALERT_POPUP")) return;
    const PopupData& d = exitPopupRoomEventResponse.data;
    // An alert sets the same flag as a sign-up answer does, although no sign-up record is stored.
    if (auto* connection = SolitaireSocketConnection::instance()) connection->isSignupReceived = true;
    if (auto* r = requests()) r->ShowPopRes(d.message, d.title, d.firstButtonText());
    gm().isExitOnPopup = true;
  });
  router_.add("EMOJI", [this](std::string_view m) {
    if (!readInto(emojiResponse, m, "EMOJI")) return;
    Emoji();
  });
  // Only keeps the record; no call follows, so the result of the read is not needed.
  router_.add("THEME", [this](std::string_view m) { readInto(themeResponse, m, "THEME"); });
  // Registered as ignored so that one of these names coming in is dropped quietly and not reported
  // as unknown.
  for (SolitaireEvents requestOnly :
       {SolitaireEvents::AUTO_MOVE_CARD, SolitaireEvents::PLAYING_CARD, SolitaireEvents::LEAVE_TABLE,
        SolitaireEvents::AUTO_PLAY_BUTTON, SolitaireEvents::SUBMIT_SCORE_POPUP, SolitaireEvents::SAVE_USER_POPUP,
        SolitaireEvents::SINGLE_USER_POPUP}) {
    router_.ignore(std::string(eventName(requestOnly)));
  }
  router_.on_route = [](std::string_view name, std::string_view message) {
    if (message.find("HEART_BEATS") != std::string_view::npos) return;
    const std::string head = timeHead();
    constexpr std::string_view kEvent = "<color=blue><b>RECEIVE EVENT :- </b></color>";
    constexpr std::string_view kData = "<color=blue><b>RECEIVE EVENT DATA :- </b></color>";
    std::string line;
    // One buffer serves both log lines. The kData label is the longer of the two, and the larger
    // of name and message is added, so neither line needs a second allocation.
    line.reserve(head.size() + kData.size() + std::max(name.size(), message.size()));
    line.append(head).append(kEvent).append(name);
    core::logInfo(line);
    // Cuts the line back to the time prefix, so both lines carry the same arrival time.
    line.resize(head.size());
    line.append(kData).append(message);
    core::logInfo(line);
  };
}

void SolitaireSocketEventHandler::EndOfSocketReceiver(std::string_view jsonData) {
  const std::optional<std::string> name = envelope().name(jsonData);
  if (!name) {
    core::logError("SolitaireSocketEventHandler || EndOfSocketReceiver || no \"EVENT\" in a JSON object: the message "
                   "is dropped");
    return;
  }
  // The route gets the full text and not just its data part, because the records are read from the
  // root of the object.
  router_.route(*name, jsonData);
}

void SolitaireSocketEventHandler::Rejoin(std::string_view message) {
  // Read into a local value: an unreadable answer leaves the game, the screen and the last rejoin
  // record alone.
  auto answer = readMessage<RejoinResponse>(message, "USER_GAME_REJOINED");
  if (!answer) return;
  core::logInfo("USER_GAME_REJOINED || reconnectionScreen || TRUE");
  table->SetReconnectionScreen(true);
  if (auto* reset = SolitaireReset::instance()) reset->ResetAllGame();
  rejoinResponse = std::move(*answer);
  // Bound to the member after the move, since `answer` no longer holds the data by then.
  const RejoinData& r = rejoinResponse.data.rejoinData;
  core::logInfo("theme no " + std::to_string(table->CurrentTheme()));
  core::logInfo("USER_GAME_REJOINED || reconnect || " + std::string(core::boolText(r.reconnect)));
  SolitarireGameManager& manager = gm();
  // Set after the reset and from the answer, so that the flag and the undo button agree.
  manager.undoMove = r.undoCard;
  table->SetUndoButtonInteractable(r.undoCard);
  table->SetMainGamePanel(true);
  if (auto* builder = requests()) builder->UserGameRejoined(rejoinResponse);
  // A substring test: any state text containing "GameFinish" gives GameFinish and everything else
  // gives RoundStart. "ROUND_STARTED" and "ROUND_TIMER_STARTED" therefore both end as RoundStart.
  // This runs even when UserGameRejoined returns early.
  manager.tableState = r.tableState.find("GameFinish") != std::string::npos ? TableState::GameFinish
                                                                               : TableState::RoundStart;
  SettingPanelOff();
}

void SolitaireSocketEventHandler::AutoPlayOffer() {
  // A false flag does not withdraw an earlier offer; it leaves everything as it is.
  if (!autoPlayButtonResponse.data.autoPlayButton) return;
  SolitarireGameManager& manager = gm();
  table->SetFinishButtonInteractable(false);
  table->SetAutoPlayButton(true);
  // Stays true for the 0.45 seconds until Raycast clears it.
  manager.autoPlayBtn = true;
  manager.undoMove = false;
  table->SetUndoButtonInteractable(false);
  table->SetStockButtonInteractable(false);
  table->RayCastOffMain();
  table->SetShuffleText("");
  // Drops a pending run first, so a repeated offer restarts the wait: with offers at 0 and 0.30
  // seconds, Raycast runs once, at 0.75.
  cancel(kRaycast);
  callLater(kRaycast, 0.45);
}

void SolitaireSocketEventHandler::Raycast() {
  core::logInfo("SolitaireSocketEventHandler || Raycast || the columns stop catching touches");
  gm().autoPlayBtn = false;
  table->SetColumnsCatchTouches(false);
}

void SolitaireSocketEventHandler::Emoji() {
  const EmojiResponseData& d = emojiResponse.data;
  table->SetEmojiPicker(false);
  // Any sender other than the own user counts as the opponent, so exactly one of the two areas is
  // switched on.
  const bool own = d.userId == gm().myUserId;
  table->SetEmojiArea(kOwnSlot, own);
  table->SetEmojiArea(kOpponentSlot, !own);
  table->PlayEmojiAnimation(d.userId, d.emoji);
}

void SolitaireSocketEventHandler::SettingPanelOff() { table->SettingPanelOff(); }

void SolitaireSocketEventHandler::TimeBonusPopupOpen(double baseScore, double timeBonus, double finalScore, double) {
  // The texts are filled before the popup opens, so it does not appear with the numbers of an
  // earlier game.
  table->SetTimeBonusTexts(number(baseScore), number(timeBonus), number(finalScore));
  table->SetTimeBonusPopup(true);
}

// Clears only the player list, the score details and the countdown time. The sign-up record has to
// survive, because a rejoin resets first and reads the own user id from it afterwards.
void SolitaireSocketEventHandler::ResetGame() {
  joinTableReciver.data.userJoinData.clear();
  scoreResponse.data.scoreDetails.clear();
  // A Raycast left pending would otherwise clear autoPlayBtn and turn off the column touches in
  // the next game.
  cancel(kRaycast);
  stopAllRoutines();
  screenTimerResponse.data.time = 0;
}

}  // namespace Solitaire
