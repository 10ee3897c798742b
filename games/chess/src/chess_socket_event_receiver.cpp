/*
 * Turns each server message into a stored record, game manager state and calls on `table`.
 * `ReceiveDataFromServer` takes the name out of the text, `router_` picks the handler set up in
 * `routes`, and the handler reads the record with `readInto` and stops there if it does not read.
 * Later handlers lean on what earlier ones left: SIGN_UP stores the player's id and the mode, and
 * SELECT_TABLE, GAME_START and the turn handlers compare ids with it to tell the player's own side
 * from the opponent's. The mode then decides whether turns and results take the classic or the
 * quick path.
 */
#include "chess_socket_event_receiver.h"

#include <optional>
#include <stdexcept>

#include "chess_exit.h"
#include "chess_game_manager.h"
#include "chess_internet_handler.h"
#include "chess_socket_connection.h"
#include "tolvi/core/format.h"
#include "tolvi/core/log.h"
#include "tolvi/core/text_format.h"
#include "tolvi/device/device.h"
#include "tolvi/gamenet/envelope.h"
#include "tolvi/prefs/store.h"

namespace Quick_Classic {

namespace core = tolvi::core;
namespace gamenet = tolvi::gamenet;

namespace {

constexpr const char* kPrefix = "SocketEventReceiver || ";
// Sides passed to the table are relative to the player on this device, not to piece colour: a
// player with the black pieces is still side 0.
constexpr int kOwnSide = 0;
constexpr int kOpponentSide = 1;

// One reader with default settings, built at first use and shared by every later message.
const gamenet::Envelope& envelope() {
  static const gamenet::Envelope reader{gamenet::EnvelopeSettings{}};
  return reader;
}

// The message's record into `out`, its wrong-typed fields logged; false (with an error line) when
// the text does not read at all.
template <class T>
bool readInto(T& out, std::string_view text, std::string_view name,
              const json::RecordOptions& options = kMessageReadOptions) {
  auto read = json::read<T>(text, options);
  // Warnings are logged before the result is tested, so they show up even when the read then
  // fails.
  for (const std::string& warning : read.warnings()) {
    core::logWarning(std::string(kPrefix) + std::string(name) + " || field kept its default: " + warning);
  }
  if (!read) {
    core::logError(std::string(kPrefix) + std::string(name) + " || the message does not read: " + read.error());
    return false;
  }
  // The record is replaced whole and only after a successful read: a failed message leaves the
  // previous record standing, and nothing from the previous one is merged into the new.
  out = std::move(*read);
  return true;
}

// For a handler that must decide whether to accept a message before it overwrites the stored
// record; `Move` needs this.
template <class T>
std::optional<T> readMessage(std::string_view text, std::string_view name,
                             const json::RecordOptions& options = kMessageReadOptions) {
  T record;
  if (!readInto(record, text, name, options)) return std::nullopt;
  return record;
}

// Shortens a long id for display: "65f0c1a2b3d4e5f6" becomes "#b3d4e5f6".
std::string tableIdText(const std::string& id) { return "#" + std::string(core::lastChars(id, 8)); }

}  // namespace

// The routes are set in the constructor, not in `onStart`, so a message that arrives before the
// component starts still finds its handler.
SocketEventReceiver::SocketEventReceiver() { routes(); }

// The closures hold `this`, so `router_` belongs to this one receiver and must not be handed to
// another.
void SocketEventReceiver::routes() {
  router_.add("SIGN_UP", [this](std::string_view m) { SignUpHandler(m); });
  router_.add("SELECT_TABLE", [this](std::string_view m) { SelectTable(m); });
  router_.add("GAME_START", [this](std::string_view m) { GameStartHandler(m); });
  router_.add("COLLECT_ENTRYFEE", [this](std::string_view m) {
    if (readInto(collectEntryFeeResponse, m, "COLLECT_ENTRYFEE")) table->CloseAllPanel();
  });
  router_.add("NO_PLAYER", [this](std::string_view m) { NoPlayerHandler(m); });
  router_.add("TURN_INFO", [this](std::string_view m) { TurnInfo(m); });
  router_.add("ACTION", [this](std::string_view m) { readInto(turnInfoResponse, m, "ACTION"); });
  router_.add("MOVE", [this](std::string_view m) { Move(m); });
  router_.add("CHECK_MOVE", [this](std::string_view m) { CheckMoveHandler(m); });
  router_.add("EXCHANGE", [this](std::string_view m) {
    if (readInto(exchangeResponse, m, "EXCHANGE")) table->ExchangeMove(exchangeResponse);
  });
  router_.add("WINNING", [this](std::string_view m) { WinningTableHandler(m); });
  router_.add("REMATCH", [this](std::string_view m) {
    if (!readInto(rematchResponse, m, "REMATCH")) return;
    table->SetMatchFinishedPanel(false);
    // A rematch goes back through the sign-up instead of resetting the board here; the SIGN_UP and
    // SELECT_TABLE handlers then set up the table state again.
    if (auto* connection = SocketConnection::instance()) connection->ConnectionSignUp();
  });
  router_.add("RE_JOIN", [this](std::string_view m) { Rejoin(m); });
  // The body is not read: the arrival of the message is all the monitor needs.
  router_.add("HB", [](std::string_view) {
    if (auto* monitor = Chess_InternetHandler::Inst()) monitor->OnReceiveHB();
  });
  router_.add("POPUP", [this](std::string_view m) {
    if (readInto(alertResponse, m, "POPUP")) table->AlertUpdate();
  });
  router_.add("NOTENOUGHCHIPS", [this](std::string_view m) {
    if (readInto(noChipsResponse, m, "NOTENOUGHCHIPS")) table->NoChipsUpdate();
  });
  router_.add("SHOW_POPUP", [this](std::string_view m) {
    if (!readInto(showPopUpData, m, "SHOW_POPUP", gamenet::kServerPopupReadOptions)) return;
    // A server popup counts as an answer to the sign-up, just as SIGN_UP itself does.
    if (auto* connection = SocketConnection::instance()) connection->isSignupReceived = true;
    table->ShowServer_CommonPopup(showPopUpData.data);
  });
  router_.add("MISS_TURN", [this](std::string_view m) { MissTurnPopUpOpen(m); });
  router_.add("UPDATE_PROFILE", [this](std::string_view m) { UpdateBothUserProfileData(m); });
  router_.add("EMOJI", [this](std::string_view m) { EmojiSet(m); });
  router_.add("REASON", [this](std::string_view m) {
    if (!readInto(reasonResponse, m, "REASON")) return;
    table->MatchFinishedUpdate(reasonResponse.data.reason.str());
    table->PlayClip(ChessClip::MatchFinished);
  });
  router_.add("LEAVE_TABLE", [this](std::string_view m) { LeaveTableHandler(m); });
  for (const char* quiet : {"PLAYER_INFO", "WINRES", "GAME_SETTING_MENU_HELP", "RETRY"}) router_.ignore(quiet);
  router_.on_route = [](std::string_view name, std::string_view message) {
    if (name == "HB") return;
    core::logInfo(std::string(kPrefix) + core::formatTime24Millis(core::localNow()) + " || " + std::string(message));
  };
}

void SocketEventReceiver::onStart() { chessGameManager = ChessGameManager::instance(); }

// Looks the manager up again when `onStart` has not run or found none, and keeps the pointer once
// it has one. It throws instead of returning null, so callers can dereference the result at once;
// the handler ends at that point, with whatever it did before the call left in place.
ChessGameManager* SocketEventReceiver::manager() {
  if (chessGameManager == nullptr) chessGameManager = ChessGameManager::instance();
  if (chessGameManager == nullptr) throw std::runtime_error("no ChessGameManager");
  return chessGameManager;
}

// The text is passed on as a view and not copied, so it must stay alive until the handler has
// returned. Only the name is taken here; the handler reads the same text again into its own
// record.
void SocketEventReceiver::ReceiveDataFromServer(std::string_view decryptedString) {
  const std::optional<std::string> name = envelope().name(decryptedString);
  if (!name) {
    core::logError(std::string(kPrefix) + "ReceiveDataFromServer || no \"en\" in a JSON object: the message is dropped");
    return;
  }
  router_.route(*name, decryptedString);
}

// ---- the sign-up and the table ----

void SocketEventReceiver::SignUpHandler(std::string_view message) {
  if (!readInto(signUpResponse, message, "SIGN_UP")) return;
  const SignUpResponseData& d = signUpResponse.data;
  // Set before `manager()` is called, which may throw, so the sign-up counts as received even when
  // there is no game manager.
  if (auto* connection = SocketConnection::instance()) connection->isSignupReceived = true;
  table->SetAlertPanel(false);
  table->SetGamePanel(false);
  ChessGameManager& gm = *manager();
  // This id is what later handlers compare with to recognise the player's own entries, turns and
  // moves.
  gm.selfUserId = d.userId.str();
  gm.selfUserNameText = d.userName.str();
  table->SetPreloaderPanel(false);
  table->SetRetryPanel(false);
  gm.tableId = d.tableId.str();
  gm.selectedMode = d.mode.str();
  imageUrl = d.userProfile.str();
  // Only the exact text "quick" gives the quick layout; any other mode, an empty one included,
  // gets the classic layout here.
  if (d.mode == "quick") {
    table->QuickModeObjectOnAndOff();
  } else {
    table->ClassicModeObjectOnAndOff();
  }
}

void SocketEventReceiver::SelectTable(std::string_view message) {
  if (!readInto(selectTableResponse, message, "SELECT_TABLE")) return;
  table->SetMatchMakingEntryFeeText(std::to_string(selectTableResponse.data.entryFee));
  SelectTableHandler(selectTableResponse.data.playerList, selectTableResponse.data._id.str());
}

// Besides its two arguments it reads the timers, move total and board from `selectTableResponse`,
// so that record must be stored before the call, as `SelectTable` does.
void SocketEventReceiver::SelectTableHandler(const std::vector<PlayerList>& playerLists, const std::string& tableId) {
  const SelectableResponseData& d = selectTableResponse.data;
  ChessGameManager& gm = *manager();
  table->SetGamePanel(false);
  table->SetMatchMakingMessage("The game will start once the opponent is ready");
  table->SetMatchMakingRetryButton(false);
  table->SetMatchMakingCloseButton(true);
  table->SetMatchMakingTimerObject(true);
  table->RematchReset();
  table->SetWinningPanelClassic(false);
  table->SetWinningPanelQuick(false);
  table->SetDrawPanel(false);
  gm.tableId = tableId;
  table->SetTableIdText(tableIdText(tableId));
  table->MatchMakingFillImage();
  // Taps are first turned off for all pieces and then on for the player's own colour in the loop;
  // the other order would leave the player unable to move.
  table->StopAllPiecesCatchingTaps();
  for (const PlayerList& entry : playerLists) {
    if (entry.userId == gm.selfUserId) {
      // Any colour text other than "BLACK" is taken as white. Only black turns the board round.
      if (entry.color == "BLACK") {
        table->RotateBoard();
        gm.selfUserColor = kBlack;
        table->ColourPiecesCatchTaps(kBlack);
        selfUserColorString = "BLACK";
      } else {
        table->ColourPiecesCatchTaps(kWhite);
        selfUserColorString = "WHITE";
        gm.selfUserColor = kWhite;
      }
      table->KillListFun();
      gm.selfSeatIndex = entry.seatIndex;
      table->SetMatchMakingPanel(true);
      table->SetMatchMakingName(kOwnSide, gm.selfUserNameText);
      // The list length tells the stage. One entry means the player is alone and waits under the
      // matchmaking timer; two mean the match is made, so the move total is stored for GAME_START
      // to show.
      if (playerLists.size() == 1) {
        // With a single entry, `front()` is this same entry.
        table->SetMatchMakingPicture(kOwnSide, playerLists.front().userProfile.str());
        table->SetMatchMakingName(kOpponentSide, "Searching...");
        table->SetGamePanel(false);
        table->MatchMakingTimerSeconds(d.MatchMakingTimer);
      } else if (playerLists.size() == 2) {
        gm.movesCount = d.total_Moves;
        table->SetGamePanel(false);
        table->SetMatchMakingPanel(true);
        // Takes `entry`, not `front()`, because with two players the own entry may come second in
        // the list.
        table->SetMatchMakingPicture(kOwnSide, entry.userProfile.str());
        table->PlayClip(ChessClip::Matchmaking);
        table->SetPreloaderPanel(false);
        table->MatchMakingFillImage();
        table->SetMatchMakingCountdownText("0");
        if (gm.selectedMode == "classic") {
          table->ClassicModeObjectOnAndOff();
          table->UpdateTimeText(d.globalTimer);
        }
      }
    } else {
      // Every entry with another id fills the opponent's side, replacing the "Searching..." text
      // of the one-player stage.
      table->SetMatchMakingPanel(true);
      table->SetMatchMakingName(kOpponentSide, entry.userName.str());
      table->SetMatchMakingPicture(kOpponentSide, entry.userProfile.str());
    }
  }
  // The board is laid after the loop, once the player's colour and the board's rotation are
  // settled. It is also laid when the list is empty.
  table->SetUpChessBoard(true);
  table->PlaceSelectTableBoard(d.board);
}

void SocketEventReceiver::GameStartHandler(std::string_view message) {
  if (!readInto(gameStartResponse, message, "GAME_START")) return;
  ChessGameManager& gm = *manager();
  table->SetGamePanel(true);
  // `movesCount` was stored by SELECT_TABLE when its list held two players; GAME_START itself is
  // not read for it.
  table->SetSelfMovesCountText(std::to_string(gm.movesCount));
  // Stays empty when the list holds no other player, and the opponent's side then gets an empty
  // id.
  std::string opponentId;
  for (const PlayerList& entry : gameStartResponse.data.playerList) {
    const bool own = entry.userId == gm.selfUserId;
    if (!own) opponentId = entry.userId.str();
    table->SetPlayerInfo(own ? kOwnSide : kOpponentSide, entry, true);
  }
  table->SetMissTurnUserId(kOwnSide, gm.selfUserId);
  table->SetMissTurnUserId(kOpponentSide, opponentId);
  table->SetSenderId(gm.selfUserId);
  table->SetRetryPanel(false);
  table->SetWinningPanelQuick(false);
  table->SetWinningPanelClassic(false);
  table->SetMatchMakingPanel(false);
  table->SetStartPanel(true);
  table->GameStartCountDown(gameStartResponse.data.timer);
}

void SocketEventReceiver::NoPlayerHandler(std::string_view message) {
  if (!readInto(noPlayerResponse, message, "NO_PLAYER")) return;
  table->SetGamePanelTableId(noPlayerResponse.data.tableId.str());
  // The name comes from the last SELECT_TABLE. While the player was still waiting alone, its first
  // entry is the player's own.
  const std::vector<PlayerList>& players = selectTableResponse.data.playerList;
  if (!players.empty()) {
    table->SetMatchMakingName(kOwnSide, players.front().userName.str());
  } else {
    core::logWarning(std::string(kPrefix) + "NO_PLAYER || no SELECT_TABLE player to name");
  }
  // Reverses the searching state set by `SelectTableHandler`: the timer goes and the retry button
  // comes.
  table->SetMatchMakingCloseButton(true);
  table->SetMatchMakingTimerObject(false);
  table->SetMatchMakingRetryButton(true);
  table->SetMatchMakingMessage("Time is running Out...");
}

// ---- turns and moves ----

void SocketEventReceiver::TurnInfo(std::string_view message) {
  if (!readInto(turnInfoResponse, message, "TURN_INFO")) return;
  // Must be set before the mode handlers run, because `VibrationOnTurn` compares it with the
  // player's id.
  manager()->rejoinCurrentTurn = turnInfoResponse.data.userId.str();
  // Only the exact text "classic" takes the classic path; any other mode is handled as quick.
  if (manager()->selectedMode == "classic") {
    TurnInfoHandlerClassic(message);
  } else {
    table->ShowScoreHolders();
    TurnInfoHandlerQuick(message);
  }
}

// The message argument is unused: the turn is read from `turnInfoResponse`, which `TurnInfo` has
// just filled. The common details come first because they set `turnInfoId`, which
// `ClassicBothTimer` uses to choose the side.
void SocketEventReceiver::TurnInfoHandlerClassic(std::string_view) {
  TunInfoCommonDetails(turnInfoResponse);
  table->CancelLastAudioClip();
  table->ClassicModeObjectOnAndOff();
  ClassicBothTimer(turnInfoResponse.data.UserTime, turnInfoResponse.data.RemainingTime);
}

void SocketEventReceiver::TurnInfoHandlerQuick(std::string_view) {
  const TurnInfoResponseData& d = turnInfoResponse.data;
  TunInfoCommonDetails(turnInfoResponse);
  table->CancelLastAudioClip();
  // Valid only after `TunInfoCommonDetails` has written this turn's id; before that it would judge
  // the previous turn.
  const bool own = manager()->turnInfoId == manager()->selfUserId;
  // `remainingMoves` belongs to the player whose turn it is, so the two counts swap with the turn.
  // On the opponent's turn with `remainingMoves` 7 and `oppositeRemainingMoves` 8, the own side
  // shows 8 and the opponent's 7.
  table->SetSelfMovesCountText(std::to_string(own ? d.remainingMoves : d.oppositeRemainingMoves));
  table->SetOppoMovesLeftText(std::to_string(own ? d.oppositeRemainingMoves : d.remainingMoves));
  if (own) VibrationOnTurn();
  const int side = own ? kOwnSide : kOpponentSide;
  table->SetTurnFillFull(side);
  table->GreenImageTimerQuickMode(side, d.UserTime, d.total_Time);
}

// The part of a turn change shared by both modes. It clears the marks of the previous turn and
// records whose turn it is; the mode handlers start their timers afterwards.
void SocketEventReceiver::TunInfoCommonDetails(const TurnInfoResponse& turn) {
  ChessGameManager& gm = *manager();
  table->HidePromotionPanel();
  table->ShowOldAndNewPosition(turn);
  table->RemoveSelectionOnClick();
  gm.turnInfoId = turn.data.userId.str();
  table->KingInCheck(turn);
  table->HideOutlinesAndGreenImages();
  gm.currentTeamColor = turn.data.colorType == "BLACK" ? kBlack : kWhite;
  // Called in both modes and before any new timer starts; after `ClassicBothTimer` it would act on
  // the timer just started.
  CloseAllObjectRelatedToClassicTimer();
  // `exchangePostion` is used only when this flag is set; otherwise its fields describe no
  // exchange.
  if (turn.data.isExchange) {
    const ExchangePostion& e = turn.data.exchangePostion;
    table->ChangeSpriteOnExchangeEvent(e.x, e.y, e.teamcolor, e.piecetype, e.PieceID);
  }
}

void SocketEventReceiver::ClassicBothTimer(float greenTimer, int mainTimer) {
  const bool own = manager()->turnInfoId == manager()->selfUserId;
  if (own) VibrationOnTurn();
  const int side = own ? kOwnSide : kOpponentSide;
  table->SetTurnFillFull(side);
  table->UserTurnTimerClassic(side, greenTimer, mainTimer);
}

void SocketEventReceiver::CloseAllObjectRelatedToClassicTimer() { table->CloseAllObjectRelatedToClassicTimer(); }

void SocketEventReceiver::VibrationOnTurn() {
  ChessGameManager& gm = *manager();
  // Callers have already compared `turnInfoId`; this second test uses the id kept for a rejoin,
  // and both must name the player.
  if (gm.rejoinCurrentTurn != gm.selfUserId) return;
  auto* store = tolvi::prefs::Store::current();
  // Vibration needs the stored text to be exactly "ON"; with no store, or any other text, the
  // device stays still.
  if (store == nullptr || store->getString("Vibrate") != "ON") return;
  if (auto* device = tolvi::device::Device::current()) device->vibrate();
}

// Reads into a local first, so that neither an unreadable reply nor one the manager turns down
// replaces `moveResponse` or touches the squares already marked. For example, when the player taps
// a second piece before the first reply is in, the late reply must not mark the first piece's
// squares.
void SocketEventReceiver::Move(std::string_view message) {
  auto reply = readMessage<MoveResponse>(message, "MOVE");
  if (!reply) return;
  if (!manager()->TakeMoveReply()) {
    core::logInfo(std::string(kPrefix) + "MOVE || the reply to an earlier MOVE request marks nothing");
    return;
  }
  moveResponse = std::move(*reply);
  table->RemoveSelectionOnClick();
  table->ShowPossiblePosition(moveResponse);
}

void SocketEventReceiver::CheckMoveHandler(std::string_view message) {
  if (!readInto(CheckMoveResponse, message, "CHECK_MOVE")) return;
  const CheakMoveResponseData& d = CheckMoveResponse.data;
  if (manager()->quickMode()) {
    // The score and the moves left belong to whoever made the move, not to the receiver, so they
    // go to the side of `currentMove.userId`.
    if (d.currentMove.userId == manager()->selfUserId) {
      table->SetSelfMovesCountText(std::to_string(d.remainingMoves));
      table->SetSelfUserTotalScoreText(std::to_string(d.totalScore));
    } else {
      table->SetOpponentUserTotalScoreText(std::to_string(d.totalScore));
      table->SetOppoMovesLeftText(std::to_string(d.remainingMoves));
    }
  }
  // The three flags are tested independently, so one reply may do several things. With
  // `isCheckMoves` and `isKill` both set, the piece moves first and the capture follows.
  if (d.isCheckMoves) table->MovePiece(CheckMoveResponse);
  if (d.isCastle) table->CastlingMove(CheckMoveResponse);
  if (d.isKill) {
    table->KillPlayer(CheckMoveResponse);
    table->PlayClip(ChessClip::Kill);
    table->ResetKillParent();
  }
  // Done for every reply, capture or not, with the server's totals for both colours instead of a
  // local count.
  table->UpdateKillCount(d.WhiteKillCount, d.BlackKillCount);
  table->ShowKillPlayerHighLight(CheckMoveResponse);
}

// ---- results, rejoin and the rest ----

void SocketEventReceiver::WinningTableHandler(std::string_view message) {
  if (!readInto(winningResponse, message, "WINNING")) return;
  ChessGameManager& gm = *manager();
  gm.WinnersCall();
  table->StopResultSounds();
  table->CancelLastAudioClip();
  // All panels are hidden before the result is chosen; doing it after the branches would hide the
  // result just shown.
  table->SetWinningPanelQuick(false);
  table->SetWinningPanelClassic(false);
  table->SetDrawPanel(false);
  table->SetMatchFinishedPanel(false);
  table->CancelMyAnimation();
  table->CloseAllPanel();
  table->CancelAllInvoke();
  const bool classic = gm.selectedMode == "classic";
  // Only classic mode has a draw panel. With `Draw` true in quick mode this test fails and the
  // quick result gets the whole record, the draw included.
  if (winningResponse.data.Draw && classic) {
    table->ArmPlayAgain(ChessTable::ResultPanel::Draw);
    table->DrawClassic();
  } else if (!classic) {
    table->ArmPlayAgain(ChessTable::ResultPanel::Quick);
    table->WinningUpdateQuick(winningResponse);
  } else {
    table->ArmPlayAgain(ChessTable::ResultPanel::Classic);
    table->WinningUpdateClassic(winningResponse);
  }
}

void SocketEventReceiver::Rejoin(std::string_view message) {
  if (!readInto(rejoinResponse, message, "RE_JOIN")) return;
  table->SetGamePanel(true);
  table->SetPreloaderPanel(true);
  table->SetMatchMakingPanel(false);
  // The reset must come before `Rejoin`, or it would wipe the position just restored.
  table->ResetGame();
  table->Rejoin(rejoinResponse);
}

void SocketEventReceiver::MissTurnPopUpOpen(std::string_view message) {
  if (!readInto(missTurnResponse, message, "MISS_TURN")) return;
  table->MissTurnPopUpHandler(missTurnResponse.data.userId.str(), missTurnResponse.data.missTurn);
}

void SocketEventReceiver::UpdateBothUserProfileData(std::string_view message) {
  if (!readInto(updateProfileResponse, message, "UPDATE_PROFILE")) return;
  ChessGameManager& gm = *manager();
  // The ids are written entry by entry, so a list with one player updates that side and leaves the
  // other side's id as it was; GAME_START writes both sides every time.
  for (const PlayerList& entry : updateProfileResponse.data.playerList) {
    if (entry.userId == gm.selfUserId) {
      gm.selfSeatIndex = entry.seatIndex;
      table->SetGamePanelUserName(kOwnSide, entry.userName.str());
      table->SetPlayerInfo(kOwnSide, entry, false);
      table->SetMissTurnUserId(kOwnSide, entry.userId.str());
      table->SetSenderId(entry.userId.str());
    } else {
      table->SetGamePanelUserName(kOpponentSide, entry.userName.str());
      table->SetPlayerInfo(kOpponentSide, entry, false);
      table->SetMissTurnUserId(kOpponentSide, entry.userId.str());
    }
  }
}

void SocketEventReceiver::EmojiSet(std::string_view message) {
  if (!readInto(emojiResponse, message, "EMOJI")) return;
  const EmojiResponseData& d = emojiResponse.data;
  table->SetChatAndEmojiPopUp(false);
  // A non-empty text makes it a chat message and the emoji number is then ignored; an empty text
  // makes it an emoji.
  if (d.message.str().empty()) {
    table->EmojiAnimation(d.emoji, d.sentId.str());
  } else {
    table->ChatAnimation(d.sentId.str(), d.message.str());
  }
}

void SocketEventReceiver::LeaveTableHandler(std::string_view message) {
  if (!readInto(leaveTableResponse, message, "LEAVE_TABLE")) return;
  // The exit button is disabled whoever leaves, but only the player's own leave ends the game
  // here; when the opponent leaves, the game stays open.
  table->SetExitButtonInteractable(false);
  if (leaveTableResponse.data.userId == manager()->selfUserId) ExitTheGame("LeaveTableHandler");
}

}  // namespace Quick_Classic
