#pragma once
// The request builder: the JSON text of every request, {"data": {...}}, written by the typed
// writer with the keys in the records' order. The event name travels only as the Socket.IO
// event's name.

#include <string>

#include "tolvi/json/json.h"

namespace Tambola {

using tolvi::json::Text;

struct SignupRequestData {
  Text userId, userName, userProfile;
  double entryFee = 0;
  Text ticket;
  Text token;
  Text lobbyId, gameId;
  bool isFTUE = false;
  Text projectType, gameModeId;
  // A double keeps its point ("10.0"), as the server has always read it.
  static constexpr tolvi::json::RecordOptions jsonOptions{.alwaysPoint = true};
  TOLVI_JSON_FIELDS(SignupRequestData, userId, userName, userProfile, entryFee, ticket, token, lobbyId, gameId, isFTUE,
                    projectType, gameModeId)
};

struct SignupRequest {
  SignupRequestData data;
  TOLVI_JSON_FIELDS(SignupRequest, data)
};

struct NumberRequestData {
  int tno = 0;
  int sno = 0;
  TOLVI_JSON_FIELDS(NumberRequestData, tno, sno)
};
struct NumberRequest {
  NumberRequestData data;
  TOLVI_JSON_FIELDS(NumberRequest, data)
};

struct PatternReqSendData {
  int ticketNumber = 0;
  Text type;
  TOLVI_JSON_FIELDS(PatternReqSendData, ticketNumber, type)
};
struct PatternReqSend {
  PatternReqSendData data;
  TOLVI_JSON_FIELDS(PatternReqSend, data)
};

struct CLAIM_TOUCHReqSendData {
  int ticketNumber = 0;
  TOLVI_JSON_FIELDS(CLAIM_TOUCHReqSendData, ticketNumber)
};
struct CLAIM_TOUCHReqSend {
  CLAIM_TOUCHReqSendData data;
  TOLVI_JSON_FIELDS(CLAIM_TOUCHReqSend, data)
};

// No fields: its text is {}.
struct LeavePlayerRequestData {
  static constexpr auto jsonFields() { return std::make_tuple(tolvi::json::detail::FieldListEnd{}); }
};
struct LeavePlayerRequest {
  LeavePlayerRequestData data;
  TOLVI_JSON_FIELDS(LeavePlayerRequest, data)
};

class SocketEventManager {
 public:
  // The sign-up of the host configuration (host mode) or of the developer's sample values.
  static SignupRequestData SignupData(bool hostMode);
  static std::string SendSignUpRequestData(bool hostMode);
  static std::string NumberRequestData(int ticketNumber, int redNum);
  static std::string PatternRequestData(int ticketNumber, const std::string& ticketType);
  static std::string CLAIM_TOUCHRequestData(int ticketNumber);
  // {"data":{}}: the leave, player-list and heartbeat requests.
  static std::string LeavePlayerRequestData();
};

}  // namespace Tambola
