#pragma once
// A seat's side-pot mark: the side pot it belongs to and its amount.
//
// Rules: `UpdateSidePotText(model, k)` takes entry k of the amounts; a list shorter than the
// player ids is logged and the mark keeps its amount. The reset clears id, amount and label.

#include <string>

#include "tcp_message_records.h"
#include "tcp_update_ui_text.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace TeenPatti {

class TCP_SidepotUIRef : public tolvi::core::Component {
 public:
  tolvi::core::Ref<TCP_UpdateUI_Text> text_sidepotUI;
  double currentSidepotAmount = 0;
  std::string sidepotId;

  void UpdateSidePotText(const TCP_Sidepot_Model& model, std::size_t index);
  void OnReconnectionUpdateSidePotText(const TCP_ReconnectionSidepot_Model& model);
  void SetSidepotId(const std::string& id) { sidepotId = id; }
  void ResetDataOnRound();

 protected:
  void onWake() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void showAmount(double amount);
};

}  // namespace TeenPatti
