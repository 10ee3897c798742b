#pragma once
// The waiting screen: the table's player count, ticket cost, ticket count, the pattern prizes and
// the time left until the game starts.
//
// Rules:
// - In WAITING (or when the scene's `rejoinState` is "WAITING_FOR_PLAYER") a message hides every
//   screen and shows this one; in other states only the data is refreshed.
// - Each label is the coin icon "<sprite=0>" and the value in its shortest decimal form.
// - The fill shows `remaining_Time` / `total_Time` and empties linearly over `remaining_Time`
//   seconds (game time), hidden once empty; the label counts the same seconds down, rounded half
//   to even. Each message starts both again. A total of 0 or less shows an empty fill.

#include "tambola_message_records.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/tween/tween.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"

namespace Tambola {

class MatchMakingHandler
    : public tolvi::core::SingleComponent<MatchMakingHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static MatchMakingHandler* instance() { return current(); }

  tolvi::core::Ref<tolvi::core::Object> matchMakingPanel;
  tolvi::core::Ref<tolvi::ui::Text> totalPlayerText, ticketCostText, totalticketsText, topLineText, bottomlineText,
      middleLineText, earlyFiveText, cornerText, fullHouseText, userTurnTimerText;
  tolvi::core::Ref<tolvi::ui::Image> fillImage;

  void MatchMakingDataReceived(const JoinTableResponseData& data);

 private:
  tolvi::tween::Tween fill_;
  tolvi::tween::Tween count_;
};

}  // namespace Tambola
