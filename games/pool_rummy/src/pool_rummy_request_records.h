/*
 * Shapes the JSON body of each request as nested structs: an envelope holding a data record.
 * TOLVI_JSON_FIELDS takes the member names as JSON keys, so renaming or reordering a listed member
 * changes what the server receives. Sign-up and heartbeat have their own envelopes with a fixed
 * name; the other requests combine a data record with one of three templates, which differ in the
 * name member they carry. Several aliases share one type, so an edit to a shared record reaches
 * all of them.
 */
#pragma once
// The records of the Pool Rummy requests, written with every field in the order listed, always:
// an unset text as "", an empty list as []. The server tells requests apart by their Socket.IO
// event; the envelope's first member ("en" or "eventName") is only there where the record has one.

#include <string>
#include <vector>

#include "tolvi/json/json.h"

namespace PoolRummy {

// entryFee, latitude and longitude are text and go out quoted, while platformCommission, balance
// and bootAmount go out as bare numbers.
struct SignupRequestData {
  std::string accessToken;
  int minPlayer = 0, noOfPlayer = 0;
  std::string lobbyId;
  bool isUseBot = false;
  std::string entryFee, moneyMode;
  int totalRound = 0;
  std::string userName, rummyType, userId, profilePic, gameId;
  bool isFTUE = false;
  std::string latitude, longitude;
  bool fromBack = false;
  std::string gamePoolType, dealType;
  float platformCommission = 0;
  bool isSplit = false;
  std::string gameModeId;
  bool inPlay = false;
  int maximumSeat = 0;
  std::string deviceId;
  // Unlike the zero defaults above, these go out as 5000 and 250 unless the caller sets them.
  int balance = 5000, bootAmount = 250;
  bool isBot = false;
  TOLVI_JSON_FIELDS(SignupRequestData, accessToken, minPlayer, noOfPlayer, lobbyId, isUseBot, entryFee, moneyMode,
                    totalRound, userName, rummyType, userId, profilePic, gameId, isFTUE, latitude, longitude, fromBack,
                    gamePoolType, dealType, platformCommission, isSplit, gameModeId, inPlay, maximumSeat, deviceId,
                    balance, bootAmount, isBot)
};
struct SignupRequest {
  std::string en = "SIGN_UP";
  SignupRequestData data;
  TOLVI_JSON_FIELDS(SignupRequest, en, data)
};

struct HeartBeatSenderData {
  std::string heartBeat;
  TOLVI_JSON_FIELDS(HeartBeatSenderData, heartBeat)
};
// With nothing set, the message is {"en":"HEART_BEAT","data":{"heartBeat":""}}.
struct HeartBeatSender {
  std::string en = "HEART_BEAT";
  HeartBeatSenderData data;
  TOLVI_JSON_FIELDS(HeartBeatSender, en, data)
};

// The data of most requests: who, at which table, in which round.
struct TableRequestData {
  std::string userId, tableId;
  // A request whose caller does not set the round names round 1, not 0.
  int currentRound = 1;
  TOLVI_JSON_FIELDS(TableRequestData, userId, tableId, currentRound)
};
using SortButtonEventSenderData = TableRequestData;
using LeaveEventSenderData = TableRequestData;
using SplitRequestHandlerData = TableRequestData;

// The name has no default here, so the caller has to fill en; otherwise it is sent as an empty
// text.
template <class Data>
struct EnRequest {
  std::string en;
  Data data;
  TOLVI_JSON_FIELDS(EnRequest, en, data)
};
template <class Data>
struct EventNameRequest {
  std::string eventName;
  Data data;
  TOLVI_JSON_FIELDS(EventNameRequest, eventName, data)
};
// Has no name member, so the body is just {"data":{...}} and the Socket.IO event alone identifies
// the request.
template <class Data>
struct DataRequest {
  Data data;
  TOLVI_JSON_FIELDS(DataRequest, data)
};

using SortButtonEventSender = EnRequest<SortButtonEventSenderData>;
using LeaveEventSender = EnRequest<LeaveEventSenderData>;
using SplitRequestHandler = EnRequest<SplitRequestHandlerData>;

// Holds the same three members as TableRequestData but writes currentRound before tableId, so
// making it an alias would change the order sent.
struct DeclairButtonClickEventSenderData {
  std::string userId;
  int currentRound = 1;
  std::string tableId;
  TOLVI_JSON_FIELDS(DeclairButtonClickEventSenderData, userId, currentRound, tableId)
};
using DeclairButtonClickEventSender = EnRequest<DeclairButtonClickEventSenderData>;

struct SplitPopupButtonClickRequestData {
  std::string userId, tableId;
  int currentRound = 1;
  bool isSplitAmount = false;
  TOLVI_JSON_FIELDS(SplitPopupButtonClickRequestData, userId, tableId, currentRound, isSplitAmount)
};
using SplitPopupButtonClickRequest = EnRequest<SplitPopupButtonClickRequestData>;

struct FinishButtonClickEventSenderData {
  std::string userId, tableId;
  int currentRound = 1;
  // The key is singular although it holds a list; a single card still goes out as an array of one.
  std::vector<std::string> finishCard;
  TOLVI_JSON_FIELDS(FinishButtonClickEventSenderData, userId, tableId, currentRound, finishCard)
};
using FinishButtonClickEventSender = EventNameRequest<FinishButtonClickEventSenderData>;

struct DropEventSenderData {
  std::string userId, tableId;
  int currentRound = 1, poolType = 0;
  TOLVI_JSON_FIELDS(DropEventSenderData, userId, tableId, currentRound, poolType)
};
using DropEventSender = EventNameRequest<DropEventSenderData>;

struct EndDragEventSenderData {
  std::string userId, tableId;
  int currentRound = 1;
  std::vector<std::string> cards;
  // An unset index goes out as 0, which the receiver cannot tell from a chosen index of 0.
  int destinationGroupIndex = 0, cardIndexInGroup = 0;
  TOLVI_JSON_FIELDS(EndDragEventSenderData, userId, tableId, currentRound, cards, destinationGroupIndex,
                    cardIndexInGroup)
};
using EndDragEventSender = EventNameRequest<EndDragEventSenderData>;

// DISCARD_CARD and GROUP_CARDS.
struct CardsRequestData {
  std::string userId, tableId;
  int currentRound = 1;
  std::vector<std::string> cards;
  TOLVI_JSON_FIELDS(CardsRequestData, userId, tableId, currentRound, cards)
};
using DiscardButtonClickEventSender = DataRequest<CardsRequestData>;
using GroupButtonClickEventSender = DataRequest<CardsRequestData>;

// The picks, the open deck's list, the last deal, the table information, the score card, the
// table switch and the rejoin-again answer.
using TableDataRequest = DataRequest<TableRequestData>;

struct RejoinorNewGameEventSenderData {
  bool isRejoin = false;
  // Text, not a nested record: JSON placed here is escaped into one string, so {"a":1} is written
  // as "{\"a\":1}".
  std::string signUpData;
  TOLVI_JSON_FIELDS(RejoinorNewGameEventSenderData, isRejoin, signUpData)
};
using RejoinorNewGameEventSender = DataRequest<RejoinorNewGameEventSenderData>;

}  // namespace PoolRummy
