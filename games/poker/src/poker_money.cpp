/*
 * Turns amounts into the table's money texts, with the rupee sign added by the two outer
 * functions.
 */
#include "poker_money.h"

#include "tolvi/core/format.h"

namespace Merge_Poker {

std::string amountText(double amount) { return tolvi::core::formatUpToDecimals(amount, 2); }

// 1250 has no point and stays "1250"; 12.5 has one and becomes "12.50".
std::string twoDecimalsWhenFractional(float amount) {
  std::string plain = tolvi::core::formatGeneral(amount);
  if (plain.find('.') == std::string::npos) return plain;
  return tolvi::core::formatFixed(amount, 2);
}

std::string rupees(double amount) { return kRupee + amountText(amount); }

std::string rupeesCaption(float amount) { return kRupee + twoDecimalsWhenFractional(amount); }

}  // namespace Merge_Poker
