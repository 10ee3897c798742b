/*
 * Each payload struct names its members in TOLVI_JSON_FIELDS, and an alias wraps it in one of two
 * envelopes: DataRequest for the data alone, NamedRequest to put an event name before it. The
 * member names are the JSON keys, spelling included, so renaming one changes the message that is
 * sent. Flags that state an action start as true, so the sender has to fill in little more than
 * the ids.
 */
#pragma once
// The records of the Solitaire requests, written as {"data": {...}} ({"EVENT": name, "data": {...}}
// for the leave, the submitted score and the two popup answers) with every member in the order
// listed, always: an unset text as "", an empty list as [].

#include <cstdint>
#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace Solitaire {

template <class Data>
struct DataRequest {
  Data data;
  TOLVI_JSON_FIELDS(DataRequest, data)
};

// EVENT has no default name; a sender that leaves it unset writes "EVENT": "" in front of the
// data.
template <class Data>
struct NamedRequest {
  std::string EVENT;
  Data data;
  TOLVI_JSON_FIELDS(NamedRequest, EVENT, data)
};

// entryFee is a 64-bit number and winningAmount is text, so 500 is written as 500 in the first and
// as "500" in the second.
struct SignUpRequestData {
  std::string acessToken, gameId, lobbyId, userId, username;
  std::int64_t entryFee = 0;
  std::string profilePic;
  int minPlayer = 0, noOfPlayer = 0;
  bool isFTUE = false;
  std::string winningAmount, projectType, gameModeId, gameModeName, latitude, longitude;
  TOLVI_JSON_FIELDS(SignUpRequestData, acessToken, gameId, lobbyId, userId, username, entryFee, profilePic, minPlayer,
                    noOfPlayer, isFTUE, winningAmount, projectType, gameModeId, gameModeName, latitude, longitude)
};
using SignUpRequest = DataRequest<SignUpRequestData>;

struct HeartBeatsRequestData {
  bool PlayerAlive = true;
  TOLVI_JSON_FIELDS(HeartBeatsRequestData, PlayerAlive)
};
using HeartBeatsRequest = DataRequest<HeartBeatsRequestData>;

// tableId comes before userId here and after it in AutoMoveData. Both are strings, so values
// copied by position from one record to the other would swap without a compile error.
struct SentMoveCardDataa {
  std::string tableId, userId;
  bool multipleCardOpen = false, isMultiple = false;
  std::string from, to, selectedCard;
  bool previousCard = false;
  TOLVI_JSON_FIELDS(SentMoveCardDataa, tableId, userId, multipleCardOpen, isMultiple, from, to, selectedCard, previousCard)
};
using SentMoveCardData = DataRequest<SentMoveCardDataa>;

struct AutoMoveData {
  std::string userId, tableId, selectedCard, cardPosition;
  bool multipleCardOpen = false, previousCard = false, isMultiple = false;
  TOLVI_JSON_FIELDS(AutoMoveData, userId, tableId, selectedCard, cardPosition, multipleCardOpen, previousCard, isMultiple)
};
using AutoMoveRequest = DataRequest<AutoMoveData>;

struct UndoRequestData {
  bool undoClick = true;
  std::string tableId, userId;
  TOLVI_JSON_FIELDS(UndoRequestData, undoClick, tableId, userId)
};
using UndoRequest = DataRequest<UndoRequestData>;

struct AutoPlayRequestData {
  std::string userId, tableId;
  bool autoPlayButton = true;
  TOLVI_JSON_FIELDS(AutoPlayRequestData, userId, tableId, autoPlayButton)
};
using AutoPlayRequest = DataRequest<AutoPlayRequestData>;

// An unset seatIndex is written as 0, which reads the same as seat 0, so it has to be set for any
// other seat.
struct LeaveTableRequestData {
  std::string userId, tableId;
  int seatIndex = 0;
  TOLVI_JSON_FIELDS(LeaveTableRequestData, userId, tableId, seatIndex)
};
using LeaveTableRequest = NamedRequest<LeaveTableRequestData>;

struct SubmitScoreRequestData {
  bool clickSubmitScore = true;
  std::string userId, tableId;
  TOLVI_JSON_FIELDS(SubmitScoreRequestData, clickSubmitScore, userId, tableId)
};
using SubmitScoreRequest = NamedRequest<SubmitScoreRequestData>;

struct SaveduserDetails {
  bool saveUser = true;
  std::string userId, tableId;
  TOLVI_JSON_FIELDS(SaveduserDetails, saveUser, userId, tableId)
};
using SavedUserResponse = NamedRequest<SaveduserDetails>;

struct EmojiSendData {
  std::string tableId, userId;
  int emoji = 0;
  TOLVI_JSON_FIELDS(EmojiSendData, tableId, userId, emoji)
};

struct ThemeRequestData {
  std::string tableId, userId;
  int theme = 0;
  TOLVI_JSON_FIELDS(ThemeRequestData, tableId, userId, theme)
};

namespace EmojiDataClass {
using EmojiSendRequest = DataRequest<EmojiSendData>;
}
namespace ThemeDataClass {
using ThemeRequest = DataRequest<ThemeRequestData>;
}

}  // namespace Solitaire
