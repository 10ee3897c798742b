#pragma once
// The handler of the table snapshot (SELECT_AVAILABLE_CHIP, also a rejoin's sign-up answer), the
// round restart (RESTART_ROUND) and the inactive flag (INACTIVE).
//
// Rules:
// - A rejoin whose own record asks for a buy-in shows only the buy-in panel; otherwise the
//   snapshot rebuilds the table in its fixed order: table information, own id, pot, seats, hand
//   id, the running turn, the rejoin part (own cards face up, the winners without chips, a
//   pending side show), the countdown or the waiting text (not in the tutorial), the dealer, the
//   optional buttons and the own best hand. The rejoin flag clears with every snapshot.
// - The restart runs the reset under `isNewRound` (seated players stay), fills free slots and
//   refreshes every seated player from the list.

#include <optional>
#include <string_view>

#include "tcp_message_records.h"
#include "tcp_table_info.h"
#include "tolvi/core/ref.h"

namespace TeenPatti {

class TCP_Table;

class TCP_SelectChipsSlider {
 public:
  std::optional<TCP_SelectChipsSliderData> getSelectChipsData;
  tolvi::core::Ref<TCP_TableInfo> tableInfo;

  void ReceiveDataFromServerEnd(std::string_view text, TCP_Table& table);
  void OnRejoin(const TCP_SelectChipsSliderData& data);
  void SetSignUpData(const PlayerGamePlay& player);
  void OnRestartRounEvent(std::string_view text, TCP_Table& table);
  void GetInActiveOrNotData(std::string_view text);
};

}  // namespace TeenPatti
