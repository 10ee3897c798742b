/*
 * Turns the server's amount rows into a start, a middle and an end, and maps a slider position
 * from 0 to 1 onto them. SetRows has to run first: the step lookup compares against its end
 * amount, and the slider sums read its range. The step found is then converted to slider units for
 * the plus and minus presses.
 */
#include "tcp_buy_in_amounts.h"

#include <algorithm>
#include <cmath>

namespace TeenPatti {

void TCP_BuyInAmounts::SetRows(const std::vector<BuyInInfo>& rows) {
  // The step outlives the wipe of the other fields, so a later lookup that matches no row still
  // has the previous one.
  const int step = snapBtnAmount;
  *this = TCP_BuyInAmounts{};
  snapBtnAmount = step;
  for (const BuyInInfo& row : rows) values.push_back(row.amount);
  if (rows.empty()) return;
  const double first = rows.front().amount, last = rows.back().amount;
  for (const BuyInInfo& row : rows) {
    if (row.amount == first) {
      minValue = row.amount;
      minMsg = row.message;
      hasMin = true;
    } else if (row.amount == last) {
      maxValue = row.amount;
      maxMsg = row.message;
      hasMax = true;
    } else {
      midValue = row.amount;
      midMsg = row.message;
      hasMid = true;
    }
  }
  // One amount (or rows all alike) offers nothing to slide over: never below the start.
  if (!hasMax) maxValue = minValue;
  // Each half covers five of the slider's ten units, so the middle sits at 0.5. Rows 100, 500 and
  // 1000 give 80 a unit below it and 100 above; slider 0.7 is then 500 + 2 * 100 = 700.
  if (midValue > 0) {
    firstHalfFractionValue = (midValue - minValue) / 5;
    secondHalfFractionValue = (maxValue - midValue) / 5;
  } else {
    fractionValue = (maxValue - minValue) / 10;
  }
}

double TCP_BuyInAmounts::GetSliderCorespodingValue(double sliderValue) const {
  const double s = std::clamp(sliderValue, 0.0, 1.0) * 10;
  if (s == 0 || fixedAmount()) return minValue;
  if (midValue > 0) return s <= 5 ? minValue + s * firstHalfFractionValue : midValue + (s - 5) * secondHalfFractionValue;
  return minValue + s * fractionValue;
}

void TCP_BuyInAmounts::CheckIncreamentDecreamentByLogic(const std::vector<IncreaseOrDecreaseSnapSliderAmount>& rows) {
  for (const IncreaseOrDecreaseSnapSliderAmount& row : rows) {
    if (row.maxSnapAmount > maxValue) {
      snapBtnAmount = row.snapBtnAmount;
      return;
    }
  }
}

std::optional<double> TCP_BuyInAmounts::stepInSlider() const {
  if (snapBtnAmount <= 0 || fixedAmount()) return std::nullopt;
  const double divideMaxAmountInValue = (maxValue - minValue) / snapBtnAmount;
  return 1 / divideMaxAmountInValue;
}

double TCP_BuyInAmounts::stepped(double sliderValue, bool up) const {
  const std::optional<double> step = stepInSlider();
  if (!step) return sliderValue;
  const double moved = std::clamp(sliderValue + (up ? *step : -*step), 0.0, 1.0);
  // For 0 to 1000 with no middle and a step of 100, a plus from 0.8 reaches 900, within one step
  // of the end, so it returns 1.
  if (up && GetSliderCorespodingValue(moved) >= maxValue - snapBtnAmount) return 1;
  return moved;
}

double roundToCents(double amount) { return std::round(amount * 100) / 100; }

double snapToFifth(double sliderValue) {
  // In fifths; a value a hair off a half is still a tie: 0.7 * 5 in binary, and a slider's value
  // is a float (0.1f * 5 is 0.5 and 7e-9).
  const double fifths = sliderValue * 5;
  const double lower = std::floor(fifths);
  double nearest = std::round(fifths);
  // std::round sends ties away from zero, so parity settles them here: 0.5 is 2.5 fifths and goes
  // to 0.4, 0.7 is 3.5 and goes to 0.8.
  if (std::abs(fifths - lower - 0.5) < 1e-6) nearest = std::fmod(lower, 2) == 0 ? lower : lower + 1;
  return nearest / 5;
}

}  // namespace TeenPatti
