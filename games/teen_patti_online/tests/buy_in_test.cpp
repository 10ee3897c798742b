// The buy-in and rebuy panels: fed by hand (the rows, the bubble, the plus and minus, the fixed
// single row, a rejoin that asks for a buy-in) and against the scripted server (the developer
// mode's buy-in, the rebuy road through the alert, the panels' failures, the server's rebuy
// messages and the low-balance exit).

#include <gtest/gtest.h>

#include "table_server.h"
#include "tolvi/testkit/scripted_game_server.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/text.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti::testing {
namespace {

using json = nlohmann::json;
namespace ui = tolvi::ui;

// What a user's drag leaves: the value, then its change event.
void slide(ui::Slider& slider, float value) {
  slider.setValue(value);
  slider.onValueChanged().invoke(slider.value());
}

// A popup on its way in (its fade needs frames that move time).
bool opening(const tolvi::core::Ref<TCP_PopUpAnim>& p) { return p && p->scale() > 0; }

json buyInRows(std::initializer_list<double> amounts) {
  json out = json::array();
  std::size_t i = 0;
  for (double a : amounts) {
    out.push_back({{"amount", a}, {"message", i == 0 ? "Min" : i + 1 == amounts.size() ? "Max" : "Mid"}});
    ++i;
  }
  return out;
}

json signUp(const json& buyIn, double wallet, double chips) {
  return {{"error", false}, {"data", {{"buyInInfo", buyIn}, {"tolviWallet", wallet}, {"availableChips", chips}, {"reconnection", false}}}};
}

class BuyInPanels : public ::testing::Test {
 protected:
  void SetUp() override { w.load(); }
  TCP_BuyIn& b() { return *w.scene.network.buyIn; }
  TableWorld w;
};

TEST_F(BuyInPanels, TheRowsFillBothPanelsAndTheBubbleTurnsRedOverTheWallet) {
  w.receive("SIGN_UP", signUp(buyInRows({100, 500, 1000}), 400, 0));
  EXPECT_EQ(shownText(b().min_L_Amt), "\u20B9100.00");
  EXPECT_EQ(shownText(b().mid_L_Amt), "\u20B9500.00");
  EXPECT_EQ(shownText(b().max_L_Amt), "\u20B91,000.00");
  EXPECT_EQ(shownText(b().max_S_Amt), "\u20B9 1,000.00");
  EXPECT_EQ(shownText(b().max_L_Msg), "Max");
  EXPECT_EQ(shownText(b().TOLVI_Deposite_Amt_L), "\u20B9400.00");
  EXPECT_EQ(shownText(b().TOLVI_Deposite_Amt_S), "\u20B9 400.00");
  EXPECT_EQ(shownText(b().text_TableStack_Amount), "\u20B9 0.00");
  EXPECT_EQ(shownText(b().slider_L_PopUp_Amount), "\u20B9100.00");
  EXPECT_TRUE(b().slider_L->interactable());
  struct Case {
    float value;
    const char* bubble;
    bool overWallet;
  };
  for (const Case& c : {Case{0.3f, "\u20B9340.00", false}, Case{0.5f, "\u20B9500.00", true}, Case{0.7f, "\u20B9700.00", true},
                        Case{1.0f, "\u20B91,000.00", true}, Case{0.0f, "\u20B9100.00", false}}) {
    SCOPED_TRACE(c.value);
    slide(*b().slider_L, c.value);
    EXPECT_EQ(shownText(b().slider_L_PopUp_Amount), c.bubble);
    const auto red = b().redColor, green = b().greenColor, white = tolvi::core::Color::white();
    EXPECT_EQ(b().slider_L_PopUp_Image->color(), c.overWallet ? red : white);
    EXPECT_EQ(b().slider_L_PopUp_Amount->color(), c.overWallet ? white : green);
    EXPECT_EQ(b().slider_L_PopUp_AmountTxt->color(), c.overWallet ? white : green);
  }
  // Two rows have no middle: half way is half the range.
  w.receive("SIGN_UP", signUp(buyInRows({100, 1000}), 400, 0));
  EXPECT_EQ(shownText(b().mid_L_Amt), "");
  slide(*b().slider_L, 0.5f);
  EXPECT_EQ(shownText(b().slider_L_PopUp_Amount), "\u20B9550.00");
}

TEST_F(BuyInPanels, ASingleRowIsAFixedAmountAndNoRowsOfferNothing) {
  w.receive("SIGN_UP", signUp(buyInRows({250}), 1000, 0));
  EXPECT_FALSE(b().slider_L->interactable());
  EXPECT_FALSE(b().slider_S->interactable());
  EXPECT_EQ(shownText(b().slider_L_PopUp_Amount), "\u20B9250.00");
  EXPECT_DOUBLE_EQ(b().currentSliderAmount, 250);
  EXPECT_FALSE(b().button_Increase->interactable());
  EXPECT_FALSE(b().button_Decrease->interactable());
  b().OnClick_IncreaseAmountByButtonValue(false);
  EXPECT_DOUBLE_EQ(b().getSliderValue, 250);
  w.receive("SIGN_UP", signUp(json::array(), 1000, 0));
  EXPECT_TRUE(w.log.contains("TCP_BuyIn || SetBuyInPanelData || no buy-in rows"));
  EXPECT_EQ(shownText(b().min_L_Amt), "");
  EXPECT_FALSE(b().button_SmallBuyIn->interactable());
}

TEST_F(BuyInPanels, TheRebuyAddsAboveTheTableChipsAndStepsByTheRowAboveTheEnd) {
  // Table chips 300 over rows 300 to 1000 (step 100: the first row above 1000 is 5000's).
  w.receive("SIGN_UP", signUp(buyInRows({300, 1000}), 500, 300));
  EXPECT_EQ(shownText(b().text_IncreaseSnapBtnAmount), "\u20B9 100");
  EXPECT_EQ(shownText(b().text_DecreaseSnapBtnAmount), "\u20B9 100");
  EXPECT_EQ(shownText(b().text_AddMoney_Amount), "\u20B9 0.00");
  EXPECT_FALSE(b().button_SmallBuyIn->interactable()) << "nothing to add";
  slide(*b().slider_S, 0.5f);
  EXPECT_EQ(shownText(b().text_AddMoney_Amount), "\u20B9 350.00");
  EXPECT_EQ(shownText(b().text_RebuyAmount), "\u20B9 350.00");
  EXPECT_EQ(shownText(b().text_TotalAmount_Amount), "\u20B9 650.00");
  EXPECT_TRUE(b().button_SmallBuyIn->interactable());
  EXPECT_EQ(b().text_AddMoney_Amount->color(), b().color_RebuyAmountDefault);
  slide(*b().slider_S, 0.9f);  // adds 630, more than the wallet's 500
  EXPECT_EQ(b().text_AddMoney_Amount->color(), b().color_RebuyAmountRed);
  EXPECT_EQ(b().TOLVI_Deposite_Amt_S->color(), b().color_TOLVIWalletAmountRed);

  // Rows 100 to 1000 with a step of 100: plus from 850 lands at 950, within a step of the end,
  // so the slider goes to the end; minus then takes a step off.
  w.receive("SIGN_UP", signUp(buyInRows({100, 1000}), 5000, 100));
  slide(*b().slider_S, 0.75f / 0.9f);
  EXPECT_EQ(shownText(b().text_TotalAmount_Amount), "\u20B9 850.00");
  b().OnClick_IncreaseAmountByButtonValue(false);
  EXPECT_FLOAT_EQ(b().slider_S->value(), 1.0f);
  EXPECT_EQ(shownText(b().text_TotalAmount_Amount), "\u20B9 1,000.00");
  b().OnClick_IncreaseAmountByButtonValue(true);
  EXPECT_EQ(shownText(b().text_TotalAmount_Amount), "\u20B9 900.00");
  EXPECT_EQ(shownText(b().text_AddMoney_Amount), "\u20B9 800.00");
}

TEST(TrivellaBuyInSteps, WithoutAStepRowThePlusAndMinusAreOff) {
  TableWorld none;
  none.load([](json& s) { s["buyIn"]["increaseOrDecreaseSnapSliderAmount"] = json::array(); });
  TCP_BuyIn& buyIn = *none.scene.network.buyIn;
  none.receive("SIGN_UP", signUp(buyInRows({100, 1000}), 5000, 100));
  EXPECT_FALSE(buyIn.button_Increase->interactable());
  slide(*buyIn.slider_S, 0.5f);
  buyIn.OnClick_IncreaseAmountByButtonValue(false);
  EXPECT_FLOAT_EQ(buyIn.slider_S->value(), 0.5f);
  EXPECT_EQ(shownText(buyIn.text_TotalAmount_Amount), "\u20B9 550.00");
}

TEST_F(BuyInPanels, ARejoinThatAsksForABuyInShowsOnlyThePanelUntilTheNextSnapshot) {
  json answer = snapshot("p-own", json::array({player("p-own", 1), player("p-b", 2)}));
  answer["data"]["playerGamePlay"]["buyInAllowed"] = true;
  answer["data"]["playerGamePlay"]["availableChips"] = 20.0;
  answer["data"]["buyInInfo"] = buyInRows({100, 500, 1000});
  answer["data"]["tolviWallet"] = 900.0;
  answer["data"]["reconnection"] = true;
  w.receive("SIGN_UP", answer);
  w.run(0.5, 0.05);
  EXPECT_TRUE(b().popup_BuyInPanel->IsPopUpOpen());
  EXPECT_TRUE(b().button_BuyIn->interactable());
  EXPECT_EQ(shownText(b().text_TableStack_Amount), "\u20B9 20.00");
  EXPECT_EQ(w.seats().own()->playerId, "") << "the table is not filled yet";
  // The next snapshot (no rejoin now) fills the table.
  w.receive("SELECT_AVAILABLE_CHIP", snapshot("p-own", json::array({player("p-own", 1), player("p-b", 2)})));
  EXPECT_EQ(w.seats().own()->playerId, "p-own");
}

// ---- against the server ----

class BuyInServer {
 public:
  explicit BuyInServer(std::vector<std::string> args = {}, bool developer = false)
      : server("teen_patti_online/server.js", withPace(std::move(args))), world(server.port()) {
    const int port = server.port();
    world.load([developer, port](json& s) {
      if (!developer) return;
      s["isGameRunningOnSDK"] = false;
      s["serverURL"] = json::array({"http://127.0.0.1:" + std::to_string(port)});
      s["urlIndexOfDropdown"] = 0;
    });
  }
  std::vector<json> requests(const std::string& name) const {
    std::vector<json> out;
    for (json& line : server.lines("request")) {
      if (line.value("name", "") == name) out.push_back(std::move(line));
    }
    return out;
  }
  bool requested(const std::string& name, std::size_t n = 1) {
    return world.waitFor([&] { return requests(name).size() >= n; });
  }
  void command(const json& cmd) { EXPECT_TRUE(server.command(cmd).value("ok", false)) << cmd.dump(); }
  bool seated() {
    return world.waitFor([&] { return world.seats().own() && !world.seats().own()->playerId.empty() && world.slot(1).isPlayerActive; });
  }
  // Waits for an answer's effect with time standing still, then lets the fades end.
  bool after(const std::function<bool()>& done) {
    if (!world.waitFor(done)) return false;
    fades();
    return true;
  }
  // The popups' fades (a quarter second of game time) in frames.
  void fades() { world.run(0.5, 0.05); }
  TCP_BuyIn& b() { return *world.scene.network.buyIn; }
  TCP_SitInOrOut& sit() { return *world.scene.network.sitInOrOut; }
  // A press where a player presses: false when the control is not on the screen.
  bool tap(const tolvi::core::Component& control) { return driver.tap(control.object().path()); }

  tolvi::testkit::ScriptedGameServer server;
  TableWorld world;
  tolvi::ui::UiSystem ui{world.engine, tolvi::ui::Orientation::Portrait};
  tolvi::ui::Driver driver{ui};
};

TEST(TrivellaBuyIn, DeveloperModeOpensThePanelAndItsConfirmBuysTheChosenAmount) {
  BuyInServer s({"--set", "chipFails=true"}, true);
  ASSERT_TRUE(s.after([&] { return s.world.log.contains("Function => 1"); }));
  ASSERT_TRUE(s.after([&] { return !shownText(s.b().min_L_Amt).empty(); }));
  EXPECT_TRUE(s.b().popup_BuyInPanel->IsPopUpOpen());
  slide(*s.b().slider_L, 0.3f);
  // A failed answer gives the confirm back and keeps the panel.
  ASSERT_TRUE(s.tap(*s.b().button_BuyIn));
  EXPECT_FALSE(s.b().button_BuyIn->interactable());
  ASSERT_TRUE(s.requested("SELECT_AVAILABLE_CHIP"));
  ASSERT_TRUE(s.after([&] { return s.b().button_BuyIn->interactable(); }));
  EXPECT_TRUE(s.b().popup_BuyInPanel->IsPopUpOpen());
  s.command({{"cmd", "set"}, {"chipFails", false}});
  ASSERT_TRUE(s.tap(*s.b().button_BuyIn));
  ASSERT_TRUE(s.requested("SELECT_AVAILABLE_CHIP", 2));
  EXPECT_EQ(s.requests("SELECT_AVAILABLE_CHIP")[1]["data"], json({{"amount", "340.00"}}));
  ASSERT_TRUE(s.seated());
  s.fades();
  EXPECT_FALSE(s.b().popup_BuyInPanel->IsPopUpOpen());
  EXPECT_DOUBLE_EQ(s.world.seats().own()->playerChips, 340);
}

TEST(TrivellaBuyIn, TheRebuyInTheHandGoesThroughTheAlertThenAddsTheAmountAndSitsIn) {
  BuyInServer s;
  ASSERT_TRUE(s.seated());
  s.fades();
  // In the hand (neither sitting in nor out): the alert, nothing sent.
  ASSERT_TRUE(s.tap(*s.sit().reBuyBtnObj));
  s.fades();
  EXPECT_TRUE(s.b().popup_rebuyAlertPanel->IsPopUpOpen());
  EXPECT_FALSE(s.sit().reBuyBtnObj->interactable());
  EXPECT_TRUE(s.requests("GET_REBUY_INFO").empty());
  // Its OK asks for the rebuy info; the answer opens the panel with the table chips.
  ASSERT_TRUE(s.tap(*s.b().rebuyAlertOkButton));
  ASSERT_TRUE(s.requested("GET_REBUY_INFO"));
  ASSERT_TRUE(s.after([&] { return opening(s.b().popup_SmallBuyInPanel); }));
  EXPECT_TRUE(s.b().popup_SmallBuyInPanel->IsPopUpOpen());
  EXPECT_FALSE(s.b().popup_rebuyAlertPanel->IsPopUpOpen());
  EXPECT_EQ(shownText(s.b().text_TableStack_Amount), "\u20B9 100.00");
  EXPECT_EQ(shownText(s.b().TOLVI_Deposite_Amt_S), "\u20B9 1,400.00");
  slide(*s.b().slider_S, 0.5f);  // 500 in all: 400 added
  ASSERT_TRUE(s.tap(*s.b().button_SmallBuyIn));
  ASSERT_TRUE(s.requested("REBUY"));
  EXPECT_EQ(s.requests("REBUY")[0]["data"], json({{"amount", "400.00"}}));
  ASSERT_TRUE(s.requested("SITIN"));
  EXPECT_EQ(s.requests("SITIN")[0]["data"], json({{"auto", true}, {"reason", "Rebuy Click From Button"}}));
  s.fades();
  EXPECT_FALSE(s.b().popup_SmallBuyInPanel->IsPopUpOpen());
  EXPECT_DOUBLE_EQ(s.world.seats().own()->playerChips, 500);
  EXPECT_TRUE(s.sit().reBuyBtnObj->interactable()) << "the answer's reBuyAllowed";
  EXPECT_TRUE(s.world.log.clean(kAccessToken));
}

TEST(TrivellaBuyIn, FailedAnswersGiveThePressedButtonBack) {
  BuyInServer s({"--set", "rebuyInfoFails=true"});
  ASSERT_TRUE(s.seated());
  // The alert's OK: the rebuy button comes back, the alert closes.
  ASSERT_TRUE(s.tap(*s.sit().reBuyBtnObj));
  ASSERT_TRUE(s.tap(*s.b().rebuyAlertOkButton));
  ASSERT_TRUE(s.after([&] { return s.sit().reBuyBtnObj->interactable(); }));
  EXPECT_FALSE(s.b().popup_rebuyAlertPanel->IsPopUpOpen());
  EXPECT_FALSE(s.b().popup_SmallBuyInPanel->IsPopUpOpen());
  // The second rebuy button: it comes back.
  s.b().OnClick_AnotherReBuyButton();
  EXPECT_FALSE(s.sit().anotherReBuyInteractable);
  ASSERT_TRUE(s.after([&] { return s.sit().anotherReBuyInteractable; }));
  // The alert's exit gives the rebuy button back without a request.
  ASSERT_TRUE(s.tap(*s.sit().reBuyBtnObj));
  s.b().OnClick_ReBuyAlertExitButton();
  EXPECT_TRUE(s.sit().reBuyBtnObj->interactable());
  EXPECT_EQ(s.requests("GET_REBUY_INFO").size(), 2u);
  // A failed rebuy closes the panel, gives the confirm back and sits nobody in; a failed sit-in
  // after the panel's exit gives its exit back.
  s.command({{"cmd", "set"}, {"rebuyInfoFails", false}, {"rebuyFails", true}, {"sitInFails", true}});
  s.b().OnClick_AnotherReBuyButton();
  ASSERT_TRUE(s.after([&] { return opening(s.b().popup_SmallBuyInPanel); }));
  slide(*s.b().slider_S, 1.0f);
  ASSERT_TRUE(s.tap(*s.b().button_SmallBuyIn));
  ASSERT_TRUE(s.requested("REBUY"));
  ASSERT_TRUE(s.after([&] { return s.b().button_SmallBuyIn->interactable(); }));
  EXPECT_FALSE(s.b().popup_SmallBuyInPanel->IsPopUpOpen());
  EXPECT_DOUBLE_EQ(s.world.seats().own()->playerChips, 100);
  s.b().ShowSmallBuyInPanel();
  ASSERT_TRUE(s.tap(*s.b().button_SmallBuyExitBtn));
  EXPECT_FALSE(s.b().button_SmallBuyExitBtn->interactable());
  ASSERT_TRUE(s.requested("SITIN"));
  ASSERT_TRUE(s.after([&] { return s.b().button_SmallBuyExitBtn->interactable(); }));
  EXPECT_TRUE(s.sit().sitHereShown);
  EXPECT_EQ(s.requests("SITIN").size(), 1u);
}

TEST(TrivellaBuyIn, TheServersRebuyMessagesAndTheLowBalanceExit) {
  BuyInServer s;
  ASSERT_TRUE(s.seated());
  s.command({{"cmd", "rebuyButton"}, {"required", false}});
  ASSERT_TRUE(s.after([&] { return !s.sit().reBuyBtnObj->interactable(); }));
  s.command({{"cmd", "rebuy"}, {"id", "bot-1"}, {"chips", 1234.5}});
  ASSERT_TRUE(s.after([&] { return s.world.slot(1).playerChips == 1234.5; }));
  s.command({{"cmd", "rebuy"}, {"id", "nobody"}, {"chips", 1}});
  ASSERT_TRUE(s.after([&] { return s.world.log.contains("TCP_BuyIn || SetReBuyData || no seat for nobody"); }));
  // A low balance that still allows play: the rebuy panel, the sit-out button off.
  s.command({{"cmd", "lowBalance"}});
  ASSERT_TRUE(s.after([&] { return opening(s.b().popup_SmallBuyInPanel); }));
  EXPECT_FALSE(s.sit().sitOutInteractable);
  EXPECT_FALSE(s.b().popup_LowBalanceAlertExitPopup->IsPopUpOpen());
  EXPECT_EQ(shownText(s.b().text_TableStack_Amount), "\u20B9 100.00");
  // Time to leave: the exit popup as well; its no closes it, its yes leaves and quits.
  s.command({{"cmd", "lowBalance"}, {"exitTime", true}});
  ASSERT_TRUE(s.after([&] { return opening(s.b().popup_LowBalanceAlertExitPopup); }));
  s.b().OnCilck_LowBalanceAlertExitNoBtn();
  s.fades();
  EXPECT_FALSE(s.b().popup_LowBalanceAlertExitPopup->IsPopUpOpen());
  s.b().ShowLowBalanceAlertExitPopup();
  ASSERT_TRUE(s.tap(*s.b().button_LowBalanceAlertExitYes));
  EXPECT_FALSE(s.b().button_LowBalanceAlertExitYes->interactable());
  ASSERT_TRUE(s.requested("LEAVE_LOBBY"));
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("HostBridge || quit application"); }));
}

TEST(TrivellaBuyIn, ARejoinWhoseOwnRecordAsksForABuyInShowsOnlyThePanelUntilTheNextSnapshot) {
  TableServerScene s({"--set", "rejoinBuyIn=true"});
  ASSERT_TRUE(s.seated());
  TCP_BuyIn& b = *s.world.scene.network.buyIn;
  s.command({{"cmd", "start"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.table().cards->isCardDealAnimRunning; }));
  s.world.run(3.0, 0.05);
  s.command({{"cmd", "disconnect"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.scene.network.connection->socketState == Enum_SocketState::Disconnect; }));
  s.world.advanceGame(3.0);
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.scene.network.internet->serverTimeoutShown; }));
  ASSERT_TRUE(s.tap(*s.world.scene.network.internet->btn_reconnect));
  ASSERT_TRUE(s.world.waitFor([&] { return !s.server.lines("signup").empty(); }));
  EXPECT_EQ(s.server.lines("signup").back().value("action", ""), "rejoin");
  // The panel's opening line (host mode bought in at the first sign-up without it).
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.log.contains("Function => 2"); }));
  s.world.run(0.5, 0.05);
  EXPECT_TRUE(b.popup_BuyInPanel->IsPopUpOpen());
  EXPECT_EQ(s.world.seats().own()->playerId, "") << "the rejoin's table is not laid";
  EXPECT_FALSE(s.world.slot(1).isPlayerActive);
  EXPECT_FALSE(s.world.table().turns->isMineTurn);
  EXPECT_EQ(s.requests("SELECT_AVAILABLE_CHIP").size(), 1u);
  // The confirm buys in; its snapshot lays the table.
  ASSERT_TRUE(s.tap(*b.button_BuyIn));
  ASSERT_TRUE(s.requested("SELECT_AVAILABLE_CHIP", 2));
  ASSERT_TRUE(s.seated());
  EXPECT_EQ(s.world.seats().own()->playerId, "p-user-asha");
}

}  // namespace
}  // namespace TeenPatti::testing
