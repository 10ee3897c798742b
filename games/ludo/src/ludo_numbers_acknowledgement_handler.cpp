/*
 * Parses the JSON answers to the client's requests and spreads their values over the receiver, the
 * preference store, the game manager and the table view. Sign-up and reconnect answers both end in
 * ReconntionData, which reads the same text again and rebuilds the table only if the answer says
 * so. The receiver's signUpResponce is the shared record: it supplies the game mode and the own
 * seat against which a leave answer is checked. An answer that does not read is logged and leaves
 * that record as it was.
 */
#include "ludo_numbers_acknowledgement_handler.h"

#include "game_manager.h"
#include "heart_beat_manager.h"
#include "ludo_host_config.h"
#include "ludo_number_ui_manager.h"
#include "socket_connection.h"
#include "socket_number_evnet_receiver.h"
#include "tolvi/core/log.h"
#include "tolvi/prefs/store.h"

namespace LudoClassic {

namespace core = tolvi::core;
namespace json = tolvi::json;

namespace {

constexpr const char* kTag = "LudoNumbersAcknowledgementHandler || ";

SocketNumberEvnetReceiver* receiver() { return SocketNumberEvnetReceiver::instance(); }

// The answer as its record; a text that is no JSON object is logged and gives none.
std::optional<SignUpResponce> readAnswer(std::string_view data, const char* what) {
  auto read = json::read<SignUpResponce>(data, kInboundReadOptions);
  if (!read) {
    core::logError(std::string(kTag) + what + " || the answer does not read: " + read.error());
    return std::nullopt;
  }
  for (const std::string& warning : read.warnings()) core::logWarning(std::string(kTag) + what + " || " + warning);
  return std::move(*read);
}

}  // namespace

// Empty both when there is no store and when no id has been saved yet, so callers cannot tell the
// two apart.
std::string LudoNumbersAcknowledgementHandler::playerOwnId() const {
  auto* store = tolvi::prefs::Store::current();
  return store != nullptr ? store->getString(kPlayerOwnIdKey, "") : std::string();
}

void LudoNumbersAcknowledgementHandler::SignUpAcknowledged(std::string_view data) {
  auto* connection = SocketConnection::instance();
  // The repeat is stopped before the text is read, so even an unreadable answer ends the resending
  // and the reconnect animation.
  if (connection != nullptr && connection->isSignUpRepeatRunning) {
    connection->CancelResendSignUp();
    if (auto* screens = LudoNumberUiManager::instance()) screens->StopReconntionAnimation();
    connection->isSignUpRepeatRunning = false;
    connection->isAcknowledgementRecd = true;
  }
  auto answer = readAnswer(data, "SignUpAcknowledged");
  if (!answer) return;
  if (auto* store = tolvi::prefs::Store::current()) store->setString(kPlayerOwnIdKey, answer->userId);
  if (auto* r = receiver()) {
    // Stored before ReconntionData runs, because that method takes the game mode from this record.
    r->signUpResponce = *answer;
    if (auto* screens = LudoNumberUiManager::instance()) screens->NumberGeneration(answer->data.playerMoves);
    r->userStartIndex = answer->data.userTurnDetails.currentTurnSeatIndex;
  }
  ReconntionData(data);
}

// An unreadable answer does not end this method early: ReconntionData still gets the text and
// rejects it itself, after copying the game mode.
void LudoNumbersAcknowledgementHandler::ReconnectAcknowledgement(std::string_view data) {
  auto answer = readAnswer(data, "ReconnectAcknowledgement");
  if (answer) {
    if (auto* store = tolvi::prefs::Store::current()) store->setString(kPlayerOwnIdKey, answer->userId);
  }
  ReconntionData(data);
}

void LudoNumbersAcknowledgementHandler::ReconntionData(std::string_view data) {
  auto* r = receiver();
  // This uses the record held before the present answer is stored. On the sign-up path that is
  // already the same answer; on the reconnect path it is the earlier one.
  if (r != nullptr) hostConfig().lobbyData.gameModeId = r->signUpResponce.data.gameType;
  auto answer = readAnswer(data, "ReconntionData");
  if (!answer) return;
  if (r != nullptr) r->signUpResponce = *answer;
  // Only an answer whose "isAbleToReconnect" reads true carries a table to rebuild.
  auto dynamic = json::Value::parse(data);
  if (!dynamic || !(*dynamic)["data"]["isAbleToReconnect"].exists()) return;
  const json::Value flag = (*dynamic)["data"]["isAbleToReconnect"];
  // The flag may come as a JSON boolean or as text. true, "true" and "True" go on to the rebuild,
  // while "TRUE" or the number 1 stops here with the record stored but the table untouched.
  if (!(flag.isBool() ? flag.toBool() : flag.toText() == "true" || flag.toText() == "True")) return;
  // The turn values and the table ids are updated before RestoreSnapshot, so whatever the rebuild
  // reads from them is already current.
  if (r != nullptr) {
    r->diceValue = answer->data.userTurnDetails.diceValue;
    r->maxPlayer = answer->data.numberOfPlayers;
    r->sixCount = answer->data.sixCount;
    r->isSix = answer->data.isSix;
  }
  if (auto* manager = GameManager::instace()) manager->emojiTableId = answer->tableId;
  tableId = answer->data.tableState;
  if (r != nullptr && r->table != nullptr) r->table->RestoreSnapshot(*answer);
}

void LudoNumbersAcknowledgementHandler::LevaeTable(std::string_view data) {
  auto read = json::read<LeaveTableE>(data, kInboundReadOptions);
  if (!read) {
    core::logError(std::string(kTag) + "LevaeTable || the answer does not read: " + read.error());
    return;
  }
  leaveTableEData = std::move(*read);
  LeaveTable(leaveTableEData);
}

void LudoNumbersAcknowledgementHandler::LeaveTable(const LeaveTableE& answer) {
  auto* r = receiver();
  const int ownSeat = r != nullptr ? r->signUpResponce.data.thisPlayerSeatIndex : -1;
  // Another player's leave must not close this client's game: with own seat 2, an answer for seat
  // 1 does nothing, and one for seat 2 quits only if it reports success.
  if (answer.data.playerSeatIndex != ownSeat || !answer.data.success) return;
  if (auto* manager = GameManager::instace()) manager->OnClickExit();
}

void LudoNumbersAcknowledgementHandler::HeartBeatReceived(std::string_view data) {
  auto value = json::Value::parse(data);
  if (!value) {
    core::logError(std::string(kTag) + "HeartBeatReceived || the answer is no JSON");
    return;
  }
  if (auto* heartbeat = HeartBeatManager::instance()) heartbeat->OnReceiveHB(*value);
}

// The text is not read here; the values come from the receiver's stored record. The moves left
// start as the length of its playerMoves list.
void LudoNumbersAcknowledgementHandler::JoinTableAcknowledged(std::string_view) {
  auto* r = receiver();
  if (r == nullptr) return;
  tableId = r->joinTableResponce.data.tableId;
  moveLeftTotalMove = static_cast<int>(r->joinTableResponce.data.playerMoves.size());
  if (r->table != nullptr) r->table->JoinTableAcknowledged();
}

}  // namespace LudoClassic
