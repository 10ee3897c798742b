/*
 * Fills the table-info panel with limits, rake and player count. The texts are kept in fields and
 * copied to whichever labels are attached, so show() can be repeated at any time.
 */
#include "tcp_table_info.h"

#include "tcp_generic_strings.h"
#include "tcp_utils.h"
#include "tolvi/core/format.h"
#include "tolvi/ui/text.h"

namespace TeenPatti {

void TCP_TableInfo::clear() {
  tableLimits.clear();
  rakePercentage.clear();
  playersValue.clear();
  show();
}

void TCP_TableInfo::show() {
  if (auto* t = m_TableLimits.get()) t->setText(tableLimits);
  if (auto* t = m_RakePercentage.get()) t->setText(rakePercentage);
  if (auto* t = m_PlayersValue.get()) t->setText(playersValue);
}

void TCP_TableInfo::SetRakeData(SetRakeInfo& rakeData) {
  clear();
  rakePercentage = tolvi::core::formatGeneral(rakeData.rakePercentage) + "%";
  std::string stakes;
  // Each '~' is a placeholder for the money sign: "~10/~20" gets the sign in front of both 10 and
  // 20. An absent stack gives an empty text.
  for (char c : rakeData.tableStack.value_or("")) {
    if (c == '~') stakes += TCP_GenericStrings::InOrUsMoneySign;
    else stakes += c;
  }
  // The caller's record is changed too, so later readers see the finished text; an absent value
  // stays absent.
  if (rakeData.tableStack) rakeData.tableStack = stakes;
  tableLimits = stakes;
  playersValue = rakeData.players.value_or("");
  show();
}

}  // namespace TeenPatti
