#pragma once
// The request builder: the JSON text of every Chess request, {"en": name, "data": {...}} with the
// fields in the order the server reads them. The caller sends it through
// `SocketConnection::SendToSocket` under the same event name.
//
// Rules:
// - Only MISS_TURN and EMOJI carry real ids; every other request sends its `userId`, `tableId`
//   and `playerId` empty: the server knows the player from the connection's sign-up.
// - The sign-up is built afresh at every call: host mode from the shell's configuration,
//   developer mode from the scene's sample values. A host mobile number that is no decimal
//   integer is sent as 0, with an error line; the sign-up still goes out.
// - MOVE keeps its data (`moveRequest`) for the next CHECK_MOVE, which repeats the piece's codes.
// - The heartbeat is exactly {"en":"HB","data":{"hb":""}}.

#include <string>
#include <string_view>
#include <vector>

#include "chess_custom_events.h"
#include "chess_request_records.h"
#include "chess_scene_settings.h"
#include "tolvi/core/single_component.h"
#include "tolvi/shell/sdk_config.h"

namespace Quick_Classic {

class ChessGameManager;

class SocketEventManager
    : public tolvi::core::SingleComponent<SocketEventManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  static SocketEventManager* instance() { return current(); }

  ChessGameManager* chessGameManager = nullptr;
  Request<MoveRequestData> moveRequest{"MOVE", {}};
  ActionRequestData actionRequestData;

  // The sign-up of the running scene (its host-mode switch and sample values).
  static std::string SignUpRequest();
  // The sign-up's data from its sources.
  static SignUpRequestData SignUpData(const TolviSDK::SDKConfigData& config, bool hostMode,
                                      const DeveloperSignUp& sample, std::string_view deviceId);
  std::string MoveRequest(PositionXY position, int teamColor, int pieceType, int pieceID);
  std::string CheckMoveRequest(const std::vector<PositionXY>& possiblePositionList, PositionXY positionXY) const;
  std::string ActionRequestEvent(PositionXY lastPosition, PositionXY newPosition, const std::vector<NewCastle>& newCastles,
                                 const std::vector<LastCastle>& lastCastle, int pieceID, int pieceType, int teamColor);
  static std::string ExchangeRequest(const LastPosition& lastPositionRequest, const NewPositionRequest& newPositionRequest);
  static std::string RematchRequest(bool isRematch);
  static std::string WinnersRequest();
  static std::string RetryRequest(bool isRetry, bool isDifferentPot);
  static std::string LeaveTableRequest();
  // The id given is not written.
  static std::string PlayerInfoRequest(std::string_view userID);
  static std::string MissTurnRequest(std::string_view userId, std::string_view tableId);
  static std::string EmojiSendReq(std::string_view sendID, int emojiNumber, std::string_view msg);
  static std::string HeartBeat();

 protected:
  void onStart() override;
};

}  // namespace Quick_Classic
