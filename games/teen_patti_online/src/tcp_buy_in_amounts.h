#pragma once
// The buy-in and rebuy panels' arithmetic, apart from their views: the amount rows, the slider's
// amount rule, the rebuy's added amount and the plus and minus step.

#include <optional>
#include <string>
#include <vector>

#include "tcp_message_records.h"

namespace TeenPatti {

// A step row: the first row whose `maxSnapAmount` is above the panel's end amount gives the step.
struct IncreaseOrDecreaseSnapSliderAmount {
  int maxSnapAmount = 0;
  int snapBtnAmount = 0;
  TOLVI_JSON_FIELDS(IncreaseOrDecreaseSnapSliderAmount, maxSnapAmount, snapBtnAmount)
};

struct TCP_BuyInAmounts {
  std::vector<double> values;
  double minValue = 0, midValue = 0, maxValue = 0;
  std::string minMsg, midMsg, maxMsg;
  bool hasMin = false, hasMid = false, hasMax = false;
  double firstHalfFractionValue = 0, secondHalfFractionValue = 0, fractionValue = 0;
  int snapBtnAmount = 0;

  // The rows in the server's order: the first amount is the start, the last the end, the rest the
  // middle (the last of them wins). A single row is a fixed amount: the end equals the start.
  void SetRows(const std::vector<BuyInInfo>& rows);
  // True when the slider chooses nothing (one row, or none).
  bool fixedAmount() const { return !(maxValue > minValue); }
  // The amount at a slider value from 0 to 1 (outside values are clamped).
  double GetSliderCorespodingValue(double sliderValue) const;
  // The step from the first row whose `maxSnapAmount` is above `maxValue`; none keeps the last.
  void CheckIncreamentDecreamentByLogic(const std::vector<IncreaseOrDecreaseSnapSliderAmount>& rows);
  // One step in slider units; none while there is no step or no range to step over.
  std::optional<double> stepInSlider() const;
  // The slider value after a plus (up) or a minus press from `sliderValue`: a plus landing within
  // one step of the end goes to the end. Unchanged when there is no step.
  double stepped(double sliderValue, bool up) const;
};

// `amount` rounded to two decimals, as the rebuy's confirm reads it.
double roundToCents(double amount);
// The rebuy adds the chosen total less the table chips; it is confirmable only above 0.00.
inline double rebuyAddMoney(double chosenTotal, double tableChips) { return chosenTotal - tableChips; }
inline bool rebuyConfirmable(double addMoney) { return roundToCents(addMoney) > 0; }
// The nearest multiple of 0.2 to a 0-1 slider value, ties to the even multiple.
double snapToFifth(double sliderValue);

}  // namespace TeenPatti
