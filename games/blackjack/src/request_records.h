/*
 * Pairs payload structs with one generic wrapper, Request, whose only field puts the payload under
 * "data"; an alias such as EmojiRequest names each pairing. A member appears twice, once as a
 * declaration and once in TOLVI_JSON_FIELDS, and a new one has to go into both, because the list
 * decides what is written and in which order.
 */
#pragma once
// The records of the client's requests: every request is {"data": {...}} with every field written,
// in the order given, as JSON text; no request asks for an acknowledgement.

#include <string>

#include "tolvi/json/json.h"

namespace Blackjack {

using tolvi::json::Text;

template <class T>
struct Request {
  T data;
  TOLVI_JSON_FIELDS(Request, data)
};

struct SignupRequestData {
  Text userId, deviceId, playerName, profilePic;
  // Numbers and flags start at 0 or false, so one that nobody sets still goes out with that value
  // and is not left out.
  int maxPlayer = 0;
  double bootValue = 0;
  double maxAmount = 0;
  float minAmount = 0;
  Text lobbyId, accessToken, gameId;
  bool isFTUE = false;
  bool isAlredyPlaying = false;
  bool isAnyRunningGame = false;
  Text longitude, latitude, projectType, gameModeId;
  double winningAmount = 0;
  Text moneyMode;
  TOLVI_JSON_FIELDS(SignupRequestData, userId, deviceId, playerName, profilePic, maxPlayer, bootValue, maxAmount,
                    minAmount, lobbyId, accessToken, gameId, isFTUE, isAlredyPlaying, isAnyRunningGame, longitude,
                    latitude, projectType, gameModeId, winningAmount, moneyMode)
};
using SignupRequest = Request<SignupRequestData>;

struct ShowCardRequestData {
  Text tableId, userId, cards;
  TOLVI_JSON_FIELDS(ShowCardRequestData, tableId, userId, cards)
};
using ShowCardRequest = Request<ShowCardRequestData>;

// Tells who asks and at which table but not what is asked, so the payload alone cannot tell one
// such request from another.
struct PlayerID {
  Text tableId, userId;
  TOLVI_JSON_FIELDS(PlayerID, tableId, userId)
};
using FeatureRequest = Request<PlayerID>;

struct PingMsg {
  Text message;
  TOLVI_JSON_FIELDS(PingMsg, message)
};
using HeartBeatRequest = Request<PingMsg>;

struct PreviousHistoryRequestData {
  Text tableId;
  TOLVI_JSON_FIELDS(PreviousHistoryRequestData, tableId)
};
using PreviousHistoryRequest = Request<PreviousHistoryRequestData>;

struct EmojiDataRequest {
  Text tableId, userId;
  int emojieNo = 0;
  TOLVI_JSON_FIELDS(EmojiDataRequest, tableId, userId, emojieNo)
};
using EmojiRequest = Request<EmojiDataRequest>;

}  // namespace Blackjack
