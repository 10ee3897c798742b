/*
 * Turns the server's messages into changes of the game. ReceiveData takes a message's name and
 * hands the text to the router, whose handlers, registered in the constructor, read the payload
 * into a record and drive the game manager, seat views, toasts and popups. The usual course is
 * sign-up, table, lock, start, turns with their moves, then the winner; a rejoin rebuilds the
 * table in one step. Handlers share the manager's state, above all the own seat's index and the
 * current turn, which later messages are compared with.
 */
#include "duz_socket_event_receiver.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "duz_event_manager.h"
#include "duz_game_manager.h"
#include "duz_heart_beat_manager.h"
#include "duz_loading_controller.h"
#include "duz_player_controller.h"
#include "duz_profile_downloader.h"
#include "duz_rejoin_controller.h"
#include "duz_toast_message_manager.h"
#include "duz_token.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/gamenet/envelope.h"

namespace DUZ_MARLO_TOLVI {

namespace core = tolvi::core;
namespace json = tolvi::json;

using Receiver = DUZ_MARLO_TOLVI_SocketEventReceiver;

namespace {

constexpr const char* kTag = "DUZ_MARLO_TOLVI_SocketEventReceiver || ";
// Caption put over the own rolled dice when the table's `mode` is on.
constexpr const char* kNextMove = "Next Move";

// Reads a message's `Data` into a record, or logs why it cannot and returns nothing. Warnings are
// logged first, so fields left at their defaults are reported even when the read fails as a whole.
template <class T>
std::optional<T> readPayload(std::string_view message, std::string_view name, const json::RecordOptions& options) {
  auto read = json::read<Message<T>>(message, options);
  for (const std::string& warning : read.warnings()) {
    core::logWarning(std::string(kTag) + std::string(name) + " || kept its default: " + warning);
  }
  if (!read) {
    core::logError(std::string(kTag) + std::string(name) + " || the message does not read: " + read.error());
    return std::nullopt;
  }
  return std::move(read->Data);
}

// Scene objects may be absent, so this and the button helper below let handlers skip their own
// null checks.
void show(core::Object* object, bool on) {
  if (object != nullptr) object->setActive(on);
}

void interactable(tolvi::ui::Button* button, bool on) {
  if (button != nullptr) button->setInteractable(on);
}

void seatMissing(std::string_view message, int seat) {
  core::logError(std::string(kTag) + std::string(message) + " || no seat view for seat " + std::to_string(seat));
}

// Built once, on first use, and shared by later calls. It finds a message's name under the key
// "en".
const tolvi::gamenet::Envelope& names() {
  static const tolvi::gamenet::Envelope kNames({.trimQuotes = true, .keyName = "en"});
  return kNames;
}

}  // namespace

// Ties a message name to a handler that takes a ready record; a payload that does not read never
// reaches the handler. The lambda keeps `options` by reference and `name` as a bare pointer, so
// both must outlive the router: pass a long-lived object and a literal, not temporaries.
template <class T>
void Receiver::route(const char* name, void (Receiver::*handler)(const T&), const json::RecordOptions& options) {
  router_.add(name, [this, name, handler, &options](std::string_view message) {
    if (auto record = readPayload<T>(message, name, options)) (this->*handler)(*record);
  });
}

// Most names go through `route`. Those added directly need no record, or read the payload
// themselves: an ALERT has to act even when its payload is unreadable, and SHOW_POPUP reads with
// the strict options.
Receiver::DUZ_MARLO_TOLVI_SocketEventReceiver() : router_("DUZ_MARLO_TOLVI_SocketEventReceiver") {
  route<SignUpModel>("SIGNUP", &Receiver::HandleSignUp);
  route<CreateTableModel>("CREATE_TABLE", &Receiver::HandleCreateTable);
  route<JoinTableModel>("JOIN_TABLE", &Receiver::HandleJoinTable);
  route<NewUserModel>("NEW_USER", &Receiver::HandleNewUser);
  router_.add("TABLE_LOCK", [this](std::string_view) { HandleTableLock(); });
  route<GameStartModel>("GAME_START", &Receiver::HandleGameStart);
  route<TurnInfoModel>("TURN_INFO", &Receiver::HandleTurnInfo);
  route<ExtraTimerInfoModel>("EXTRA_TIME", &Receiver::HandleExtraTimer);
  route<MoveTokenModel>("MOVE", &Receiver::HandleMoveToken);
  route<TurnMissedModel>("TURN_MISSED", &Receiver::HandleTurnMissed);
  route<TurnPassModel>("TURN_PASS", &Receiver::HandleTurnPass);
  route<WinnerDeclareModel>("WINNER_DECLARE", &Receiver::HandleWinnerDeclare);
  route<LeaveTableModel>("LEAVE_TABLE", &Receiver::HandleLeaveTable);
  router_.add("ALERT", [this](std::string_view message) { HandleAlert(message); });
  route<RejoinTableModel>("REJOIN_TABLE", &Receiver::HandleRejoinTable);
  router_.add("SHOW_POPUP", [this](std::string_view message) { ShowServerPopup(message); });
  router_.add("HEART_BEAT", [](std::string_view) {
    if (auto* manager = gameManager(); manager != nullptr && manager->heartBeatManager != nullptr) {
      manager->heartBeatManager->OnReceiveHB();
    }
  });
  // The name comes from outside and may be long, so at most its first 80 characters are logged.
  router_.on_unknown = [](std::string_view name, std::string_view) {
    core::logWarning(std::string(kTag) + "ReceiveData || not handled: " + std::string(name.substr(0, 80)));
  };
}

void Receiver::ReceiveData(std::string_view message) {
  const std::optional<std::string> name = names().name(message);
  if (!name) {
    core::logError(std::string(kTag) + "ReceiveData || a message without its name");
    return;
  }
  auto* manager = gameManager();
  if (manager == nullptr) return;
  // Heartbeats stay out of the log, where their steady stream would bury the other messages.
  if (manager->isGameLogsEnable && *name != DUZ_MARLO_TOLVI_EventManager::kHeartBeat) {
    manager->Log(std::string(kTag) + "ReceiveData || " + *name + " || " + std::string(message));
  }
  router_.route(*name, message);
}

// ---- Sign-up and the table ------------------------------------------------------------------

void Receiver::HandleSignUp(const SignUpModel& data) {
  auto* manager = gameManager();
  if (manager == nullptr) return;
  // The table handlers compare this id with each player's to find the own seat, so sign-up has to
  // come before them.
  manager->userDetail.userId = data.userId.str();
  manager->userDetail.mobileNumber = data.mobileNumber;
  manager->userDetail.userName = data.userName.str();
  if (manager->loadingController != nullptr) manager->loadingController->CloseLoadingScreen();
  const bool disconnected = manager->rejoinController != nullptr && manager->rejoinController->isDisconnected;
  // A player coming back after a disconnect is not told to wait, unless the game is still in its
  // FTUE state.
  if ((!disconnected || manager->gameProgressStatus == GameProgressStatus::FTUE) && manager->toastMessageManager != nullptr) {
    manager->toastMessageManager->ShowToastMessage(ToastMessage::WAITFORPLAYER);
  }
}

void Receiver::HandleCreateTable(const CreateTableModel& data) {
  auto* manager = gameManager();
  if (manager != nullptr && manager->toastMessageManager != nullptr) {
    manager->toastMessageManager->ShowToastMessage(ToastMessage::WAITFORPLAYER);
  }
  SetupTable(data);
}

// Same setup as CREATE_TABLE, without the waiting toast.
void Receiver::HandleJoinTable(const JoinTableModel& data) { SetupTable(data); }

// Prepares the board, labels, counters and seat layout for a new table, and fills in the players
// last, since FillSeat looks its seats up through what the calls before it have set.
void Receiver::SetupTable(const CreateTableModel& data) {
  auto* manager = gameManager();
  if (manager == nullptr) return;
  auto& gm = *manager;
  gm.gameBoardNumber = data.gameBoardNo;
  gm.SetBoard(data.gameBoardNo);
  gm.isMode = data.mode;
  if (data.mode) {
    for (tolvi::ui::Text* text : {gm.one, gm.two}) {
      if (text != nullptr) text->setText(kNextMove);
    }
  }
  // Both layouts' labels are switched, whichever is on show, so the player count does not matter
  // here.
  show(gm.duz23, data.mode);
  show(gm.duz43, data.mode);
  show(gm.duz2, !data.mode);
  show(gm.duz4, !data.mode);
  // Turns and moves name seats, not users, so the own seat is worked out once here. With no
  // matching id the previous index stays.
  for (const Player& player : data.playersArray) {
    if (player.userId == gm.userDetail.userId) {
      gm.thisPlayerSeatIndex = player.seatIndex;
      break;
    }
  }
  if (gm.movesLeftText != nullptr) gm.movesLeftText->setText("");
  gm.totalTurnTaken = 0;
  // Clears the last table's pawns before FillSeat generates new ones.
  gm.DestroyAllTokensOnBoard();
  gm.userDetail.tableId = data.tableId.str();
  gm.ShowTableId(gm.userDetail.tableId);
  gm.totalPlayerCount = data.maxPlayers;
  gm.totalMoves = data.totalMoves;
  gm.ResetTurn();
  gm.SetPlayerProfiles();
  gm.SetPlayerSeatIndex();
  gm.baseTurnTimerValue = static_cast<float>(data.baseTurnTimerValue);
  gm.extraTurnTimerValue = data.extraTurnTimerValue;
  for (const Player& player : data.playersArray) FillSeat(player.seatIndex, player);
}

// Shows one player at a seat, for the table's setup as well as for a NEW_USER. As many pawns are
// generated as `pawnsArray` has entries; an unknown seat is logged and skipped.
void Receiver::FillSeat(int seatIndex, const Player& player) {
  auto* manager = gameManager();
  DUZ_MARLO_TOLVI_PlayerController* seat = manager != nullptr ? manager->ReturnPlayerFromSeatIndex(seatIndex) : nullptr;
  if (seat == nullptr) {
    seatMissing("player", seatIndex);
    return;
  }
  // The seat may still carry the sign of a player who left.
  seat->HidePlayerLeftSign();
  seat->SetPlayerInfo(player.userName.str(), player.userProfile.str());
  seat->EnablePlayer();
  seat->GenerateTokens(manager->tokenTemplate, static_cast<int>(player.pawnsArray.size()));
  seat->AnimateScoreText(player.score);
  seat->UpdateLives(player.timeOut);
}

void Receiver::HandleNewUser(const NewUserModel& data) { FillSeat(data.seatIndex, data); }

// Shuts the ways out of the table before the game starts: the confirming buttons are disabled and
// open popups closed. The countdown's end enables those buttons again, the first TURN_INFO the
// back button; a rejoin does both.
void Receiver::HandleTableLock() {
  auto* manager = gameManager();
  if (manager == nullptr) return;
  auto& gm = *manager;
  interactable(gm.settingReferences.exitYesButton, false);
  interactable(gm.settingReferences.leaveYesButton, false);
  show(gm.alertPopup.alertPopup, false);
  gm.OnSettingCloseButtonClick();
  gm.OnHelpCloseButtonClick();
  gm.OnExitNoButtonClick();
  interactable(gm.backButton, false);
}

void Receiver::HandleGameStart(const GameStartModel& data) {
  auto* manager = gameManager();
  if (manager == nullptr) return;
  const auto* timer = data.timer.raw();
  // The raw value's type is checked because text would parse too: 10 is taken, while "10" in
  // quotes and 10.5 are refused, before anything has changed.
  const std::optional<int> seconds =
      timer != nullptr && timer->is_number_integer() ? core::parseInt(data.timer.asText()) : std::nullopt;
  if (!seconds) {
    core::logError(std::string(kTag) + "GAME_START || \"timer\" is no whole number of seconds");
    return;
  }
  auto& gm = *manager;
  if (gm.toastMessageManager != nullptr) {
    show(gm.toastMessageManager->waitForPlayerMessage, false);
    gm.toastMessageManager->ShowToastMessage(ToastMessage::GAMESTARTCOUNTDOWN);
  }
  // Set before the routine starts, which measures against it from its first pass.
  gameStartTimerEnd = engine().realTime() + *seconds;
  startRoutine(StartCountDown(*seconds));
  gm.SetSettingButtonsInteractable();
  gm.PlayBackgroundSound();
}

// Counts down against a fixed end in real time, so late frames do not stretch it. If 5 seconds
// were given and the first wait took 1.02, then 3.98 remain and 4 is shown; a stall of 3.5 would
// leave 1.5 and show 2.
core::Routine Receiver::StartCountDown(int seconds) {
  int value = seconds;
  for (;;) {
    // Fetched anew on each pass, as the manager may be gone after a wait.
    auto* manager = gameManager();
    if (manager == nullptr) co_return;
    // Tested before the text is set, so 0 is never shown and a timer of 0 ends at once.
    if (gameStartTimerEnd - engine().realTime() <= 0) {
      if (manager->toastMessageManager != nullptr) show(manager->toastMessageManager->gameStartCountDown, false);
      interactable(manager->settingReferences.leaveYesButton, true);
      interactable(manager->settingReferences.exitYesButton, true);
      co_return;
    }
    if (manager->gameStartTimerText != nullptr) manager->gameStartTimerText->setText(std::to_string(value));
    co_await core::wait::realSeconds(1);
    value = core::ceilToInt(gameStartTimerEnd - engine().realTime());
  }
}

// ---- Turns ----------------------------------------------------------------------------------

void Receiver::OfferPawns(int diceValue) {
  // Lets the own player pick a pawn. The PlayerMovement status set here is what HandleMoveToken
  // later looks at to tell whether a pick is still open.
  auto* manager = gameManager();
  if (manager == nullptr) return;
  DUZ_MARLO_TOLVI_PlayerController* own = manager->ReturnPlayerFromSeatIndex(manager->thisPlayerSeatIndex);
  manager->gamePlayStatus = GamePlayStatus::PlayerMovement;
  if (own != nullptr) own->ActiveTokenMovement(diceValue);
  manager->AnimateTokens(true);
  manager->SetTokenLayers();
}

void Receiver::HandleTurnInfo(const TurnInfoModel& data) {
  auto* manager = gameManager();
  if (manager == nullptr) return;
  auto& gm = *manager;
  // Ends the lock that HandleTableLock put on this button.
  interactable(gm.backButton, true);
  gm.baseTurnTimerValue = static_cast<float>(data.totalTime);
  // Clears the previous turn before StartPlayerTurn begins the next one below.
  gm.ResetTurn();
  gm.DisplayMovesLeft();
  DUZ_MARLO_TOLVI_PlayerController* seat = gm.ReturnPlayerFromSeatIndex(data.currentTurn);
  if (seat == nullptr) {
    seatMissing("TURN_INFO", data.currentTurn);
    return;
  }
  // The turn's values first: the timer's first frame already knows whose turn it is.
  gm.diceValue = data.diseNumber;
  gm.currentTurnSeatIndex = data.currentTurn;
  gm.isExtraTurn = data.isExtraTurn;
  seat->PlayProfileEffect();
  seat->StartPlayerTurn(data.diseNumber, data.remainingTime, data.diseNumberArray);
  if (data.isExtraTurn && gm.toastMessageManager != nullptr) gm.toastMessageManager->ShowToastMessage(ToastMessage::EXTRAMOVE);
  // What follows concerns the own player alone; other players' turns end here with their timer
  // running.
  if (data.currentTurn != gm.thisPlayerSeatIndex) return;
  seat->AnimateDiceValueText();
  // An extra turn does not use up a move, so it is not announced as the last one.
  if (gm.MovesLeft() == 1 && !data.isExtraTurn && gm.toastMessageManager != nullptr) {
    gm.toastMessageManager->ShowToastMessage(ToastMessage::LASTMOVE);
  }
  gm.PlaySound(gm.sounds.turnPass);
  OfferPawns(data.diseNumber);
}

void Receiver::HandleExtraTimer(const ExtraTimerInfoModel& data) {
  // Continues the current turn on extra time: the timer restarts with the new values and the badge
  // appears. `isExtraTurn` is left as TURN_INFO set it, so the move counting stays right, and
  // neither toast nor turn sound is repeated.
  auto* manager = gameManager();
  if (manager == nullptr) return;
  auto& gm = *manager;
  gm.diceValue = data.diseNumber;
  gm.baseTurnTimerValue = static_cast<float>(data.totalTime);
  gm.currentTurnSeatIndex = data.currentTurn;
  gm.ResetTurn();
  gm.DisplayMovesLeft();
  DUZ_MARLO_TOLVI_PlayerController* seat = gm.ReturnPlayerFromSeatIndex(data.currentTurn);
  if (seat == nullptr) {
    seatMissing("EXTRA_TIME", data.currentTurn);
    return;
  }
  seat->PlayProfileEffect();
  seat->SetExtraTimeImage(true);
  seat->StartPlayerTurn(gm.diceValue, data.remainingTime, data.diseNumberArray);
  if (data.currentTurn != gm.thisPlayerSeatIndex) return;
  seat->AnimateDiceValueText();
  // The reset above ended the pick on offer, so the pawns are offered again.
  OfferPawns(gm.diceValue);
}

void Receiver::HandleMoveToken(const MoveTokenModel& data) {
  auto* manager = gameManager();
  if (manager == nullptr) return;
  auto& gm = *manager;
  DUZ_MARLO_TOLVI_PlayerController* seat = gm.ReturnPlayerFromSeatIndex(data.seatIndex);
  if (seat == nullptr) {
    seatMissing("MOVE", data.seatIndex);
    return;
  }
  DUZ_MARLO_TOLVI_Token* token = seat->Pawn(data.pawn);
  if (token == nullptr) {
    core::logError(std::string(kTag) + "MOVE || seat " + std::to_string(data.seatIndex) + " has no pawn " +
                   std::to_string(data.pawn));
    return;
  }
  // Counts a used move for the own player; extra turns are free. The label is not refreshed here
  // but by the next turn's DisplayMovesLeft.
  if (gm.currentTurnSeatIndex == gm.thisPlayerSeatIndex && !gm.isExtraTurn) ++gm.totalTurnTaken;
  if (gm.gamePlayStatus == GamePlayStatus::PlayerMovement) {
    // Not the answer to a pick of ours: the player may still pick; only the moving pawn stops.
    token->StartTokenAnimation(false);
  } else {
    gm.AnimateTokens(false);
  }
  token->StartTokenMovementAnimation(data);
  for (const Scores& entry : data.allUserScore) {
    // A seat index of -1 marks an entry without a player, so it is passed over without an error.
    if (entry.seatIndex == -1) continue;
    if (DUZ_MARLO_TOLVI_PlayerController* scored = gm.ReturnPlayerFromSeatIndex(entry.seatIndex)) {
      scored->UpdateScore(entry.score, false);
    } else {
      seatMissing("MOVE score", entry.seatIndex);
    }
  }
}

void Receiver::HandleTurnMissed(const TurnMissedModel& data) {
  auto* manager = gameManager();
  if (manager == nullptr) return;
  auto& gm = *manager;
  DUZ_MARLO_TOLVI_PlayerController* seat = gm.ReturnPlayerFromSeatIndex(data.seatIndex);
  if (seat == nullptr) {
    seatMissing("TURN_MISSED", data.seatIndex);
    return;
  }
  // Applies to whichever player missed the turn; the count below is for the own seat alone.
  seat->UpdateLives(data.timeOut);
  if (data.seatIndex == gm.thisPlayerSeatIndex && !gm.isExtraTurn) {
    ++gm.totalTurnTaken;
    gm.DisplayMovesLeft();
  }
}

void Receiver::HandleTurnPass(const TurnPassModel& data) {
  auto* manager = gameManager();
  if (manager == nullptr) return;
  // A passed turn uses up a move just as a played one does, unless it was an extra turn.
  if (data.seatIndex == manager->thisPlayerSeatIndex && !manager->isExtraTurn) {
    ++manager->totalTurnTaken;
    manager->DisplayMovesLeft();
  }
}

// ---- The end --------------------------------------------------------------------------------

void Receiver::HandleWinnerDeclare(const WinnerDeclareModel& data) {
  auto* manager = gameManager();
  if (manager == nullptr) return;
  auto& gm = *manager;
  // Confirmed first, before the screen changes and whether or not a row for the own seat is found.
  if (gm.eventManager != nullptr) gm.eventManager->SendWinConfirmationEvent();
  gm.gameProgressStatus = GameProgressStatus::WINNINGSCREEN;
  gm.StopBackgroundSound();
  gm.ResetTurn();
  gm.OnSettingCloseButtonClick();
  gm.OnHelpCloseButtonClick();
  gm.OnExitNoButtonClick();
  if (gm.movesLeftText != nullptr) gm.movesLeftText->setText("0");
  // The closure may run after the animation, when this receiver could be gone, so it holds a Ref
  // that it checks. The record is captured by copy because `data` is a reference to the routed
  // message's record.
  core::Ref<Receiver> self(this);
  auto toResult = [self, data] {
    Receiver* receiver = self.get();
    auto* game = gameManager();
    if (receiver == nullptr || game == nullptr) return;
    game->DestroyAllTokensOnBoard();
    receiver->startRoutine(receiver->ShowResultScreen(data));
  };
  for (const WinnerRow& row : data.WinningArray) {
    if (row.seatIndex == gm.thisPlayerSeatIndex) {
      // The result screen waits for the animation, which receives `toResult` as its continuation.
      gm.ShowResultAnimation(row.isWinner, data.isDraw, toResult);
      return;
    }
  }
  core::logWarning(std::string(kTag) + "WINNER_DECLARE || no row of seat " + std::to_string(gm.thisPlayerSeatIndex));
  // With no row for the own seat there is no win or loss to animate, so the result screen comes
  // directly.
  toResult();
}

// Takes the record by value: the routine goes on after its caller has returned, and a reference
// would dangle after the first wait.
core::Routine Receiver::ShowResultScreen(WinnerDeclareModel record) {
  co_await core::wait::seconds(0.2);
  auto* manager = gameManager();
  if (manager == nullptr) co_return;
  auto& gm = *manager;
  show(gm.winnerScreen, true);
  gm.SetPlayerWinProfiles();
  std::vector<WinnerProfile>* profiles = gm.CurrentWinProfiles();
  if (profiles == nullptr) co_return;
  // The crown sits on the first row and does not look at `isWinner`, so it relies on the winner
  // leading `WinningArray`. A draw has no crown.
  if (!profiles->empty() && (*profiles)[0].crown != nullptr) (*profiles)[0].crown->setActive(!record.isDraw);
  for (std::size_t i = 0; i < profiles->size(); ++i) {
    WinnerProfile& profile = (*profiles)[i];
    // Rows without a player are hidden: with four profiles and three entries, the last row goes.
    show(profile.row, i < record.WinningArray.size());
    if (i >= record.WinningArray.size()) continue;
    const WinnerRow& row = record.WinningArray[i];
    if (profile.downloader != nullptr) profile.downloader->GetDisplayImage(row.userProfile.str());
    if (profile.scoreText != nullptr) profile.scoreText->setText(std::to_string(row.score));
    if (profile.userNameText != nullptr) profile.userNameText->setText(row.userName.str(), true);
    if (profile.winAmountText != nullptr) {
      // A winner's row shows the win amount, any other row the loss amount.
      profile.winAmountText->setText(row.isWinner ? record.winAmount.str() : std::to_string(record.lossAmount), true);
    }
  }
  if (record.WinningArray.size() > profiles->size()) {
    core::logWarning(std::string(kTag) + "WINNER_DECLARE || more rows than the result screen has");
  }
  for (const WinnerRow& row : record.WinningArray) {
    if (row.seatIndex != gm.thisPlayerSeatIndex) continue;
    if (row.isWinner) {
      // In a draw a winning row still gets the win sound, but not the effect.
      if (!record.isDraw && gm.winEffect != nullptr) gm.winEffect->restart();
      gm.PlaySound(gm.sounds.win);
    } else {
      gm.PlaySound(gm.sounds.loss);
    }
    break;
  }
}

void Receiver::HandleLeaveTable(const LeaveTableModel& data) {
  auto* manager = gameManager();
  if (manager == nullptr) return;
  auto& gm = *manager;
  // Quits only when the own player chose to leave. If the own seat is removed for another reason,
  // it is handled like anyone else's.
  if (data.seatIndex == gm.thisPlayerSeatIndex && data.playerChooseToExit) {
    gm.QuitGame();
    return;
  }
  DUZ_MARLO_TOLVI_PlayerController* seat = gm.ReturnPlayerFromSeatIndex(data.seatIndex);
  if (seat == nullptr) {
    seatMissing("LEAVE_TABLE", data.seatIndex);
    return;
  }
  // The sign is put up while the seat is still found; then its data goes, and last the manager
  // drops the player.
  seat->ShowPlayerLeftSign();
  seat->RemovePlayerData();
  gm.RemovePlayerWhenDisconnect(*seat);
}

void Receiver::HandleAlert(std::string_view message) {
  auto* manager = gameManager();
  if (manager == nullptr) return;
  auto& gm = *manager;
  if (gm.eventManager != nullptr) gm.eventManager->SendWinConfirmationEvent();
  // An unreadable alert does not stop the kick-out: the popup then opens with an empty text.
  auto alert = readPayload<AlertModel>(message, "ALERT", kPayloadReadOptions);
  gm.gameProgressStatus = GameProgressStatus::KICKOUT;
  gm.OnSettingCloseButtonClick();
  gm.OnHelpCloseButtonClick();
  gm.ShowAlertPopup(alert ? alert->Message.str() : std::string());
}

void Receiver::ShowServerPopup(std::string_view message) {
  // Unlike an alert, a popup that does not read is dropped, as there would be nothing to show.
  auto popup = readPayload<ServerPopUpData>(message, "SHOW_POPUP", kStrictReadOptions);
  if (!popup) return;
  serverPopUp = std::move(*popup);
  auto* manager = gameManager();
  if (manager == nullptr) return;
  manager->Log(std::string(kTag) + "SHOW_POPUP || " + serverPopUp.title.str() + " || " + serverPopUp.message.str());
  manager->ShowServerPopUp(serverPopUp.title.str(), serverPopUp.message.str());
}

// ---- Rejoin ---------------------------------------------------------------------------------

void Receiver::HandleRejoinTable(const RejoinTableModel& data) {
  // Rebuilds a running game from one message, in place of the table, lock and start messages: the
  // board and seats are set first, then each player, and the pawns' state last.
  auto* manager = gameManager();
  if (manager == nullptr) return;
  auto& gm = *manager;
  gm.PlayBackgroundSound();
  gm.DestroyAllTokensOnBoard();
  for (const Player& player : data.playersArray) {
    if (player.userId == gm.userDetail.userId) {
      gm.thisPlayerSeatIndex = player.seatIndex;
      break;
    }
  }
  if (gm.loadingController != nullptr) gm.loadingController->CloseLoadingScreen();
  gm.userDetail.tableId = data.tableId.str();
  gm.ShowTableId(gm.userDetail.tableId);
  gm.gameBoardNumber = data.gameBoardNo;
  gm.totalPlayerCount = data.maxPlayers;
  gm.totalMoves = data.totalMoves;
  gm.SetBoard(data.gameBoardNo);
  gm.SetPlayerProfiles();
  gm.SetPlayerSeatIndex();
  if (gm.toastMessageManager != nullptr) show(gm.toastMessageManager->waitForPlayerMessage, false);
  interactable(gm.settingReferences.leaveYesButton, true);
  interactable(gm.settingReferences.exitYesButton, true);
  // Cleared so that a later sign-up is no longer taken for a return after a disconnect.
  if (gm.rejoinController != nullptr) gm.rejoinController->isDisconnected = false;
  interactable(gm.backButton, true);
  // Does not go through FillSeat, because players who have left also appear in this list and are
  // shown without pawns.
  for (const Player& player : data.playersArray) {
    DUZ_MARLO_TOLVI_PlayerController* seat = gm.ReturnPlayerFromSeatIndex(player.seatIndex);
    if (seat == nullptr) {
      seatMissing("REJOIN_TABLE", player.seatIndex);
      continue;
    }
    seat->SetPlayerInfo(player.userName.str(), player.userProfile.str());
    seat->EnablePlayer();
    if (player.isLeave) {
      // The argument is a count of timeouts, as in the other branch; 3 matches the seat's three
      // life pictures.
      seat->UpdateLives(3);
      seat->AnimateScoreText(0);
      seat->ShowPlayerLeftSign();
    } else {
      seat->HidePlayerLeftSign();
      seat->GenerateTokens(gm.tokenTemplate, static_cast<int>(player.pawnsArray.size()));
      seat->AnimateScoreText(player.score);
      seat->UpdateLives(player.timeOut);
    }
    if (player.seatIndex == gm.thisPlayerSeatIndex) {
      // The message gives moves left while the game counts moves used: 20 in total with 14 left
      // gives 6.
      gm.totalTurnTaken = gm.totalMoves - player.moveLeft;
      gm.DisplayMovesLeft();
    }
  }
  // Comes after the loop, which has generated the pawns that the players' data refers to.
  gm.SetDataWhenReconnect(data.playersArray);
}

}  // namespace DUZ_MARLO_TOLVI
