#pragma once
// The money texts of the table: "₹ " and the amount, with at most two decimals ("0.##": 1250,
// 12.5, 12.35) for balances and bets, or with two decimals when the amount's plain text has a
// fraction ("F2": 12.50) for pots, calls and raise captions.

#include <string>

namespace Merge_Poker {

inline constexpr const char* kRupee = "\u20B9 ";

// "0.##".
std::string amountText(double amount);
// The plain text of a single-precision amount, or "F2" when that text has a decimal point.
std::string twoDecimalsWhenFractional(float amount);
// "₹ " + "0.##".
std::string rupees(double amount);
// "₹ " + two decimals when fractional.
std::string rupeesCaption(float amount);

}  // namespace Merge_Poker
