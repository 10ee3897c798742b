// The tutorial in front of the scripted server: while it runs nothing reaches the server (the
// client makes no connection at all); when it ends, played through or skipped at any stage, the
// client connects once and signs up once, and the table goes on from the sign-up's answer.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "callbreak_ftue_manager.h"
#include "callbreak_game_config.h"
#include "scripted_table.h"
#include "tutorial_scene.h"
#include "tolvi/core/log.h"

namespace MarloGamesCallBreak::testing {
namespace {

using nlohmann::json;

// Long frames while the tutorial runs on its own: it needs no server, only game time.
constexpr double kTutorialFrame = 0.05;

// The whole scene with `lobbyData.IsFTUE` set, against the scripted server; the tutorial's steps
// are collected from the log as they run.
class TutorialAgainstServer {
 public:
  explicit TutorialAgainstServer(ScriptedServer& server) : server(server), w(server.port()) {
    w.config().lobbyData.IsFTUE = true;
    steps_ = tolvi::core::Log::subscribeMainLoop([this](const tolvi::core::LogMessage& m) {
      if (m.text.rfind(kStepPrefix, 0) == 0) steps.insert(m.text.substr(std::string(kStepPrefix).size()));
    });
    w.driver.frameDelta = kTutorialFrame;
    w.load();
  }
  ~TutorialAgainstServer() { tolvi::core::Log::unsubscribe(steps_); }

  bool ran(const std::string& step) const { return steps.count(step) > 0; }
  bool running() { return CallBreak_FTUEManager::instance()->FTUERunning; }

  // Tutorial frames until `step` has run (at most `limit` seconds of game time), checking before
  // every frame that the client has opened nothing.
  bool runToStep(const std::string& step, double limit = 60) {
    const double end = w.engine.gameTime() + limit;
    while (!ran(step)) {
      if (w.engine.gameTime() > end) return false;
      if (w.connection().manager != nullptr) {
        ADD_FAILURE() << "a connection was made before " << step;
        return false;
      }
      w.engine.stepFrame(kTutorialFrame);
    }
    return true;
  }
  bool runFor(double seconds) {
    const double end = w.engine.gameTime() + seconds;
    while (w.engine.gameTime() + 1e-9 < end) {
      if (w.connection().manager != nullptr) {
        ADD_FAILURE() << "a connection was made while the tutorial ran";
        return false;
      }
      w.engine.stepFrame(kTutorialFrame);
    }
    return true;
  }

  // Everything the server has written so far, after a command's round trip: the lines of what
  // reached it before now.
  std::vector<std::string> serverLinesNow() {
    server.command({{"cmd", "timers"}});
    std::vector<std::string> out;
    for (const std::string& line : server.node.lines()) {
      auto j = json::parse(line, nullptr, false);
      if (!j.is_object() || j.contains("cmd")) continue;  // the command's own answer
      out.push_back(line);
    }
    return out;
  }

  void tapBid(int bid) { ASSERT_TRUE(w.driver.tap(std::string(kHolder) + "/FTUEBidPopup/Content/Bids/Bid" + std::to_string(bid))); }
  void skip() { ASSERT_TRUE(w.driver.tap(std::string(kHolder) + "/SkipAllBtn")); }
  void throwTheAce() {
    auto from = w.driver.centreOf(cardPath(CallBreak_FTUEManager::kThrowCard));
    ASSERT_TRUE(from.has_value());
    w.driver.drag(*from, *from + tolvi::ui::Vec2{5, 120});
  }

  ScriptedServer& server;
  TableWorld w;
  std::set<std::string> steps;

 private:
  tolvi::core::LogSubscription steps_ = 0;
};

// The tutorial up to the player's bid, and up to the card to throw.
void toTheBid(TutorialAgainstServer& t) {
  ASSERT_TRUE(t.runToStep("SelectBidAnim"));
  ASSERT_TRUE(t.runFor(1));  // the bid panel has grown
}
void toTheThrow(TutorialAgainstServer& t) {
  toTheBid(t);
  t.tapBid(4);
  ASSERT_TRUE(t.runToStep("GenerateAnimForThrowCard", 30));
}

TEST(CallBreakTutorialServer, NothingReachesTheServerUntilTheEndThenOneConnectionAndOneSignUp) {
  struct Case {
    const char* name;
    std::function<void(TutorialAgainstServer&)> reach;  // the tutorial up to its last moment
    std::function<void(TutorialAgainstServer&)> end;    // the player's action that ends it
  };
  const auto skip = [](TutorialAgainstServer& t) { t.skip(); };
  const Case cases[] = {
      {"played through",
       [](TutorialAgainstServer& t) {
         toTheThrow(t);
         t.throwTheAce();
         ASSERT_TRUE(t.runToStep("OpenLetsPlayPopup", 20));
         ASSERT_TRUE(t.runFor(1));  // the closing popup has grown
       },
       [](TutorialAgainstServer& t) { ASSERT_TRUE(t.w.driver.tap(std::string(kHolder) + "/letsPlayPopup/LetsPlay")); }},
      {"skipped at the welcome", [](TutorialAgainstServer& t) { ASSERT_TRUE(t.runFor(1)); }, skip},
      {"skipped while typing", [](TutorialAgainstServer& t) { ASSERT_TRUE(t.runToStep("OpenStep2")); }, skip},
      {"skipped in the bidding",
       [](TutorialAgainstServer& t) {
         toTheBid(t);
         t.tapBid(7);
         ASSERT_TRUE(t.runFor(2));
       },
       skip},
      {"skipped in the trick's collection",
       [](TutorialAgainstServer& t) {
         toTheThrow(t);
         t.throwTheAce();
         ASSERT_TRUE(t.runToStep("CollectHandCards", 10));
         ASSERT_TRUE(t.runFor(0.2));  // inside the 400 ms wait
       },
       skip},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedServer server({"--pace", "fast", "--seat", "2", "--rounds", "1"});
    ASSERT_TRUE(server.node.started());
    TutorialAgainstServer t(server);
    ASSERT_FALSE(CallBreak_GameConfig::Inst()->isFTUEFinished);
    c.reach(t);
    ASSERT_TRUE(t.running());
    EXPECT_EQ(t.serverLinesNow(), std::vector<std::string>{}) << "the server heard nothing during the tutorial";

    c.end(t);
    ASSERT_TRUE(t.runToStep("FinishTutorial", 2));
    EXPECT_TRUE(CallBreak_GameConfig::Inst()->isFTUEFinished);
    t.w.driver.frameDelta = 1.0 / 60.0;

    // Seated from the sign-up's answer, on the one connection the end opened.
    ASSERT_TRUE(t.w.waitFor([&] { return t.w.text("CallBreak/Players/Player2/NamePlate/UserName") == "Kabir"; }));
    EXPECT_EQ(t.w.text("CallBreak/Players/Player1/NamePlate/UserName"), "Asha");
    const auto connections = server.lines("connection");
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(connections.front()["auth"], (json{{"token", kAccessToken}}));
    const auto signUps = server.requests("SIGNUP");
    ASSERT_EQ(signUps.size(), 1u);
    EXPECT_EQ(signUps.front()["data"].value("userId", ""), kUserId);
    EXPECT_TRUE(signUps.front()["data"].value("isFTUE", false)) << "the configuration's flag is sent as it stands";
    EXPECT_EQ(t.w.log.count(" This is a FTUE Show first Time user interaction "), 1u);
    EXPECT_EQ(t.w.log.count(" This is Not first Time user interaction start connection to URL : "), 1u);

    // The game goes on to the deal; no second connection or sign-up comes of the tutorial's end.
    ASSERT_TRUE(t.w.waitFor([&] { return server.sentCount("SHOW_MY_CARDS") == 1; }));
    t.w.run(1);
    EXPECT_EQ(server.lines("connection").size(), 1u);
    EXPECT_EQ(server.requestCount("SIGNUP"), 1u);
  }
}

}  // namespace
}  // namespace MarloGamesCallBreak::testing
