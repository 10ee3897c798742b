#pragma once
// The table-information panel: stakes ("~" becomes the money sign), rake ("%") and players, from
// the snapshot's rake record. The texts are kept between hands.

#include <string>

#include "tcp_message_records.h"
#include "tolvi/core/component.h"
#include "tolvi/core/ref.h"

namespace tolvi::ui {
class Text;
}

namespace TeenPatti {

class TCP_TableInfo : public tolvi::core::Component {
 public:
  tolvi::core::Ref<tolvi::ui::Text> m_TableLimits, m_RakePercentage, m_PlayersValue;
  std::string tableLimits, rakePercentage, playersValue;

  void SetRakeData(SetRakeInfo& rakeData);
  void InitStaticVars() {}

 protected:
  void onWake() override { clear(); }
  void onDestroy() override { clear(); }

 private:
  void clear();
  void show();
};

}  // namespace TeenPatti
