/*
 * Defines the data of each request as a plain struct, with `Request` adding the event name around
 * it. The `TOLVI_JSON_FIELDS` list decides what is written and in which order, so a new member
 * must be added there as well as to the struct. Member names serve as the message keys, which is
 * why their mixed spellings, such as `piecetype` beside `PieceID`, cannot be tidied without
 * changing the message.
 */
#pragma once
// The records of the Chess requests, written as {"en": name, "data": {...}} with every field in
// the order listed, always: an unset text as "", an empty list as []. The emoji request alone
// names its event under "EVENT_NAME".

#include <cstdint>
#include <string>
#include <vector>

#include "chess_message_records.h"

namespace Quick_Classic {

// `Data` needs a field list of its own, since it is written as the nested object. `en` starts
// empty, so the sender has to set it.
template <class Data>
struct Request {
  std::string en;
  Data data;
  TOLVI_JSON_FIELDS(Request, en, data)
};

struct SignUpRequestData {
  std::string userId, userName, userEmail, userProfile;
  // Needs 64 bits: a ten-digit number such as 9000000000 is beyond a 32-bit integer. Being a
  // number, it keeps no leading zeros.
  std::int64_t mobileNumber = 0;
  std::string token;
  float entryFee = 0;
  int chips = 0;
  float WinningAmount = 0;
  std::string mode;
  bool isNewGame = false;
  std::string lobbyId, gameId;
  bool isFTUE = false;
  std::string projectType;
  // A separate field from `WinningAmount`, with its own key and type; setting one does not set the
  // other.
  double winning_amount = 0;
  int minPlayer = 0, noOfPlayer = 0;
  std::string gameModeName, gameModeId;
  TOLVI_JSON_FIELDS(SignUpRequestData, userId, userName, userEmail, userProfile, mobileNumber, token, entryFee, chips,
                    WinningAmount, mode, isNewGame, lobbyId, gameId, isFTUE, projectType, winning_amount, minPlayer,
                    noOfPlayer, gameModeName, gameModeId)
};

struct MoveRequestData {
  std::string userId, tableId;
  PositionXY position;
  int piecetype = 0, teamcolor = 0, PieceID = 0;
  TOLVI_JSON_FIELDS(MoveRequestData, userId, tableId, position, piecetype, teamcolor, PieceID)
};

struct CheakMoveRequestData {
  std::string userId, tableId;
  PositionXY check_position;
  std::vector<PositionXY> possible_positions;
  int piecetype = 0, teamcolor = 0, PieceID = 0;
  TOLVI_JSON_FIELDS(CheakMoveRequestData, userId, tableId, check_position, possible_positions, piecetype, teamcolor,
                    PieceID)
};

// Both castle lists start empty, so a move without castling leaves them alone and still sends both
// keys.
struct ActionRequestData {
  std::string userId, tableId;
  PositionXY last_position, new_position;
  int piecetype = 0, teamcolor = 0, PieceID = 0;
  std::vector<LastCastle> lastCastle;
  std::vector<NewCastle> newCastle;
  TOLVI_JSON_FIELDS(ActionRequestData, userId, tableId, last_position, new_position, piecetype, teamcolor, PieceID,
                    lastCastle, newCastle)
};

// Shares the keys `last_position` and `new_position` with `ActionRequestData`, but their types
// differ, so the values cannot simply be copied across.
struct ExchangeRequestData {
  std::string userId, tableId;
  LastPosition last_position;
  NewPositionRequest new_position;
  TOLVI_JSON_FIELDS(ExchangeRequestData, userId, tableId, last_position, new_position)
};

struct RematchRequestData {
  bool isReMatch = false;
  std::string userId, tableId;
  TOLVI_JSON_FIELDS(RematchRequestData, isReMatch, userId, tableId)
};

// The id goes under `playerId` here, not `userId` as in most of the other records.
struct WinnersRequestData {
  std::string playerId;
  TOLVI_JSON_FIELDS(WinnersRequestData, playerId)
};

struct RetryRequestData {
  std::string userId, tableId;
  // Written even when the sender never sets it, so an untouched record sends 100, while the
  // sign-up record's fee starts at 0.
  int entryFee = 100;
  bool retry = false, different_pot = false;
  TOLVI_JSON_FIELDS(RetryRequestData, userId, tableId, entryFee, retry, different_pot)
};

struct LeaveTableRequestData {
  std::string userId, tableId;
  TOLVI_JSON_FIELDS(LeaveTableRequestData, userId, tableId)
};

struct PlayerInfoRequestData {
  std::string userId;
  TOLVI_JSON_FIELDS(PlayerInfoRequestData, userId)
};

struct MissTurnRequestData {
  std::string userId, tableId;
  TOLVI_JSON_FIELDS(MissTurnRequestData, userId, tableId)
};

struct EmojiRequestData {
  std::string sentId;
  int emoji = 0;
  std::string message;
  TOLVI_JSON_FIELDS(EmojiRequestData, sentId, emoji, message)
};

// Stands apart from `Request` because its name key differs. The name is preset, so a sender fills
// in `data` alone.
struct EmojiRequest {
  std::string EVENT_NAME = "EMOJI";
  EmojiRequestData data;
  TOLVI_JSON_FIELDS(EmojiRequest, EVENT_NAME, data)
};

struct HeartBeatRequestData {
  std::string hb;
  TOLVI_JSON_FIELDS(HeartBeatRequestData, hb)
};

}  // namespace Quick_Classic
