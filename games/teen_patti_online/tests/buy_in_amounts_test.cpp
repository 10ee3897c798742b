// The buy-in and rebuy arithmetic: the slider's amount rule over two or three rows, a single row,
// the rebuy's added amount and its confirm, the plus and minus step and the slider's snap.

#include <gtest/gtest.h>

#include "tcp_buy_in_amounts.h"

namespace TeenPatti::testing {
namespace {

std::vector<BuyInInfo> rows(std::initializer_list<double> amounts) {
  std::vector<BuyInInfo> out;
  for (double a : amounts) out.push_back({a, "row " + std::to_string(static_cast<int>(a))});
  return out;
}

TEST(TrivellaBuyInAmounts, TheSliderRunsEvenlyOverEachHalfBetweenTheRows) {
  struct Case {
    std::vector<BuyInInfo> rows;
    double slider, amount;
  } cases[] = {
      {rows({100, 500, 1000}), 0, 100},   {rows({100, 500, 1000}), 0.3, 340}, {rows({100, 500, 1000}), 0.5, 500},
      {rows({100, 500, 1000}), 0.7, 700}, {rows({100, 500, 1000}), 1, 1000},  {rows({100, 1000}), 0.5, 550},
      {rows({100, 1000}), 1, 1000},       {rows({100, 1000}), 1.5, 1000},     {rows({100, 1000}), -1, 100},
      // Several middle rows: the last one is the middle.
      {rows({100, 200, 600, 1000}), 0.5, 600},
  };
  for (const Case& c : cases) {
    TCP_BuyInAmounts a;
    a.SetRows(c.rows);
    EXPECT_DOUBLE_EQ(a.GetSliderCorespodingValue(c.slider), c.amount) << c.rows.size() << " rows at " << c.slider;
  }
}

TEST(TrivellaBuyInAmounts, TheRowsCaptionsGoToTheirPlaces) {
  TCP_BuyInAmounts a;
  a.SetRows(rows({100, 500, 1000}));
  EXPECT_EQ(a.minMsg, "row 100");
  EXPECT_EQ(a.midMsg, "row 500");
  EXPECT_EQ(a.maxMsg, "row 1000");
  EXPECT_EQ(a.values, (std::vector<double>{100, 500, 1000}));
  a.SetRows(rows({100, 1000}));
  EXPECT_FALSE(a.hasMid);
  EXPECT_EQ(a.midValue, 0);
  EXPECT_EQ(a.midMsg, "");
}

TEST(TrivellaBuyInAmounts, OneRowIsAFixedAmountAndNoRowsOfferNothing) {
  TCP_BuyInAmounts a;
  a.SetRows(rows({250}));
  EXPECT_TRUE(a.fixedAmount());
  for (double v : {0.0, 0.4, 1.0}) EXPECT_EQ(a.GetSliderCorespodingValue(v), 250) << v;
  EXPECT_EQ(a.maxValue, 250);
  a.SetRows({});
  EXPECT_TRUE(a.fixedAmount());
  EXPECT_EQ(a.GetSliderCorespodingValue(1), 0);
}

TEST(TrivellaBuyInAmounts, TheRebuyIsConfirmableOnlyWhenItAddsACent) {
  struct Case {
    double total, table;
    bool confirmable;
  } cases[] = {{300.004, 300, false}, {300.006, 300, true}, {300, 300, false}, {250, 300, false}, {500, 300, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(rebuyConfirmable(rebuyAddMoney(c.total, c.table)), c.confirmable) << c.total << " over " << c.table;
  }
  EXPECT_DOUBLE_EQ(roundToCents(1234.567), 1234.57);
}

TEST(TrivellaBuyInAmounts, TheStepComesFromTheFirstRowAboveTheEnd) {
  const std::vector<IncreaseOrDecreaseSnapSliderAmount> steps{{500, 10}, {5000, 100}, {50000, 1000}};
  TCP_BuyInAmounts a;
  a.SetRows(rows({100, 2000}));
  a.CheckIncreamentDecreamentByLogic(steps);
  EXPECT_EQ(a.snapBtnAmount, 100);
  // No row above 60000: the step stays; it survives the next rows too.
  a.SetRows(rows({100, 60000}));
  a.CheckIncreamentDecreamentByLogic(steps);
  EXPECT_EQ(a.snapBtnAmount, 100);
}

TEST(TrivellaBuyInAmounts, PlusNearTheEndJumpsToItAndNoStepMovesNothing) {
  TCP_BuyInAmounts a;
  a.SetRows(rows({100, 1000}));
  a.snapBtnAmount = 100;
  double v = 750.0 / 900.0;  // 850
  EXPECT_DOUBLE_EQ(a.GetSliderCorespodingValue(v), 850);
  v = a.stepped(v, true);  // 950, within a step of the end
  EXPECT_EQ(v, 1);
  v = a.stepped(v, false);
  EXPECT_NEAR(a.GetSliderCorespodingValue(v), 900, 1e-9);
  EXPECT_EQ(a.stepped(0, false), 0);
  // No step row yet, or nothing between the start and the end: no division by zero, no move.
  TCP_BuyInAmounts none;
  none.SetRows(rows({100, 1000}));
  EXPECT_FALSE(none.stepInSlider());
  EXPECT_EQ(none.stepped(0.5, true), 0.5);
  TCP_BuyInAmounts flat;
  flat.SetRows(rows({500, 500}));
  flat.snapBtnAmount = 100;
  EXPECT_FALSE(flat.stepInSlider());
  EXPECT_EQ(flat.stepped(0, true), 0);
}

TEST(TrivellaBuyInAmounts, TheSnapTakesTheNearestFifthTiesToEven) {
  struct Case {
    double value, snapped;
  } cases[] = {{0, 0}, {0.09, 0}, {0.1, 0}, {0.11, 0.2}, {0.3, 0.4}, {0.5, 0.4}, {0.7, 0.8}, {0.9, 0.8}, {0.95, 1}, {1, 1}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(snapToFifth(c.value), c.snapped) << c.value;
  // A slider holds floats: its ties are ties too.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(snapToFifth(static_cast<float>(c.value)), c.snapped) << c.value << " as a float";
}

}  // namespace
}  // namespace TeenPatti::testing
