#pragma once
// The answers to the client's requests and the JOIN_TABLE broadcast, as far as the connection
// needs them: the held table id (absent until a JOIN_TABLE or a snapshot: the connection then
// signs up again rather than rejoin), the stored sign-up answer, the cancel of the pending first
// sign-up, "playerOwnId", the leave answer's host quit and the heartbeat answer. The table view
// is reached through the receiver's table.

#include <string>
#include <string_view>

#include "ludo_message_records.h"
#include "tolvi/core/single_component.h"
#include "tolvi/json/text.h"

namespace LudoClassic {

inline constexpr std::string_view kPlayerOwnIdKey = "playerOwnId";

class LudoNumbersAcknowledgementHandler
    : public tolvi::core::SingleComponent<LudoNumbersAcknowledgementHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static LudoNumbersAcknowledgementHandler* instance() { return current(); }

  tolvi::json::Text tableId;
  int mySeatIndex = 0;
  int moveLeftTotalMove = 0;
  LeaveTableE leaveTableEData;

  std::string playerOwnId() const;

  void SignUpAcknowledged(std::string_view data);
  void ReconnectAcknowledgement(std::string_view data);
  void ReconntionData(std::string_view data);
  void LevaeTable(std::string_view data);
  void LeaveTable(const LeaveTableE& answer);
  void HeartBeatReceived(std::string_view data);
  // JOIN_TABLE, after the receiver stored its record.
  void JoinTableAcknowledged(std::string_view data);
};

}  // namespace LudoClassic
