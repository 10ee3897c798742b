// The tutorial: its pages and what each lifts into view, how it starts (the host's flag, or the
// developer mode's first pick) and how it ends in the one sign-up, with the connection open all
// along (also across a trip to the background).

#include <gtest/gtest.h>

#include "duz_ftue_manager.h"
#include "duz_loading_controller.h"
#include "scripted_server.h"

namespace DUZ_MARLO_TOLVI::testing {
namespace {

using nlohmann::json;

constexpr const char* kPages = "DUZ/FTUEScreen/Pages/";

int order(const tolvi::ui::Canvas* canvas) { return canvas->sortingOrder(); }

// The orders of every part of the pictured table, in one line for comparing.
std::vector<int> orders(const DUZ_MARLO_TOLVI_FTUEManager& f) {
  return {order(f.scoreBgs[0]), order(f.scoreBgs[1]),   order(f.tiles[0]),     order(f.tokens[0]),     order(f.tilesNumber[0]),
          order(f.tokensProfile[0]), order(f.moveCanvas), order(f.step5Tiles[0]), order(f.step5Tokens[0]), order(f.step5Texts[0]),
          order(f.timerCanvas), order(f.livesCanvas), order(f.movesLeftCanvas)};
}

std::vector<bool> frames(const DUZ_MARLO_TOLVI_FTUEManager& f) {
  return {f.scoreBoarder->activeSelf(), f.blueScoreBoarder->activeSelf(), f.tokenBoarder->activeSelf(), f.moveBoarder->activeSelf(),
          f.timerBoarder->activeSelf(), f.livesBoarder->activeSelf(),      f.movesLeftBoarder->activeSelf()};
}

TEST(SnakesTutorial, NinePagesLiftTheirParts) {
  SnakesWorld w;
  w.config().lobbyData.IsFTUE = true;
  w.load();
  auto& f = *w.gm().ftueManager;
  ASSERT_TRUE(w.gm().ftueScreen->activeSelf());
  EXPECT_FALSE(w.gm().gamePlayScreen->activeSelf());
  EXPECT_EQ(w.gm().gameProgressStatus, GameProgressStatus::FTUE);
  EXPECT_FALSE(w.gm().loadingController->open()) << "no loading screen over the tutorial";

  const std::vector<int> base = {1, 1, 1, 0, 2, 3, 3, 1, 0, 2, 3, 3, 3};
  // Per page: the orders while it shows, and its frames (score, blue score, pawn, move, timer, lives, moves left).
  const std::vector<std::pair<std::vector<int>, std::vector<bool>>> pages = {
      {base, {false, false, false, false, false, false, false}},
      {{5, 5, 1, 0, 2, 3, 3, 1, 0, 2, 3, 3, 3}, {true, false, false, false, false, false, false}},
      {{5, 1, 5, 6, 6, 3, 3, 1, 0, 2, 3, 3, 3}, {false, true, false, false, false, false, false}},
      {{1, 1, 1, 0, 2, 5, 3, 1, 0, 2, 3, 3, 3}, {false, false, true, false, false, false, false}},
      {{1, 1, 1, 0, 2, 3, 5, 1, 0, 2, 3, 3, 3}, {false, false, false, true, false, false, false}},
      {{1, 1, 1, 0, 2, 3, 3, 5, 6, 6, 3, 3, 3}, {false, false, false, false, false, false, false}},
      {{1, 1, 1, 0, 2, 3, 3, 1, 0, 2, 5, 3, 3}, {false, false, false, false, true, false, false}},
      {{1, 1, 1, 0, 2, 3, 3, 1, 0, 2, 3, 5, 3}, {false, false, false, false, false, true, false}},
      {{1, 1, 1, 0, 2, 3, 3, 1, 0, 2, 3, 3, 5}, {false, false, false, false, false, false, true}},
  };
  for (int page = 0; page < 9; ++page) {
    SCOPED_TRACE(page);
    if (page > 0) {
      ASSERT_TRUE(w.driver.tap(std::string(kPages) + "NextButton"));
    }
    EXPECT_EQ(f.currentStep, page);
    EXPECT_EQ(orders(f), pages[page].first);
    EXPECT_EQ(frames(f), pages[page].second);
    for (int p = 0; p < 9; ++p) EXPECT_EQ(f.steps[p]->activeSelf(), p == page) << p;
    EXPECT_EQ(f.pagination[page]->sprite(), f.selectImage);
    EXPECT_EQ(f.nextButtonText->text(), page == 8 ? "PLAY" : "NEXT");
    EXPECT_EQ(f.skipButton->activeSelf(), page != 8);
  }
  // The ninth press ends it: the play screen back, no page, no selected dot.
  ASSERT_TRUE(w.driver.tap(std::string(kPages) + "NextButton"));
  EXPECT_FALSE(w.gm().ftueScreen->activeSelf());
  EXPECT_TRUE(w.gm().gamePlayScreen->activeSelf());
  EXPECT_EQ(w.gm().gameProgressStatus, GameProgressStatus::GAMEPLAY);
  EXPECT_EQ(orders(f), base);
  for (auto* page : f.steps) EXPECT_FALSE(page->activeSelf());
  for (auto* dot : f.pagination) EXPECT_EQ(dot->sprite(), f.deselectImage);

  // Shown again, it starts over: page 0, "NEXT", skip, no highlight.
  w.gm().ShowFTUE();
  EXPECT_EQ(f.currentStep, 0);
  EXPECT_EQ(f.nextButtonText->text(), "NEXT");
  EXPECT_TRUE(f.skipButton->activeSelf());
  EXPECT_EQ(orders(f), base);
  EXPECT_TRUE(f.steps[0]->activeSelf());
}

TEST(SnakesTutorial, TheConnectionOpensAtOnceAndTheSignUpWaitsForTheEnd) {
  ScriptedServer server(fastTable({"--timer", "turn=600000,botMove=600000"}));
  ASSERT_TRUE(server.node.started());
  SnakesWorld w(server.port());
  w.config().lobbyData.IsFTUE = true;
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return w.socket().socketState == SocketState::Connect; }));
  w.run(2);
  EXPECT_EQ(server.requestCount("SIGNUP"), 0u) << "no sign-up while the tutorial shows";

  // To the background and back: the socket closes and reopens; the reconnect sends nothing.
  w.engine.background();
  w.frame();
  ASSERT_TRUE(w.waitFor([&] { return server.count("disconnect") == 1; }));
  EXPECT_TRUE(w.rejoin().isDisconnected);
  w.engine.foreground();
  ASSERT_TRUE(w.waitFor([&] { return server.count("connection") == 2 && !w.rejoin().isDisconnected; }));
  w.run(1);
  EXPECT_EQ(server.requestCount("SIGNUP"), 0u);

  // Skip on page 2: one sign-up, with the tutorial flag.
  ASSERT_TRUE(w.driver.tap(std::string(kPages) + "NextButton"));
  ASSERT_TRUE(w.driver.tap(std::string(kPages) + "NextButton"));
  ASSERT_TRUE(w.driver.tap(std::string(kPages) + "SkipButton"));
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 1 && server.sentCount("CREATE_TABLE") == 1; }));
  w.run(1);
  EXPECT_EQ(server.requestCount("SIGNUP"), 1u);
  EXPECT_TRUE(server.requests("SIGNUP").front()["data"].value("isFTUE", false));
  EXPECT_TRUE(w.gm().toastMessageManager != nullptr);
  EXPECT_TRUE(server.problems().empty());
}

TEST(SnakesTutorial, AnEndBeforeTheConnectSignsUpOnceItComes) {
  ScriptedServer server(fastTable({"--timer", "turn=600000,botMove=600000"}));
  ASSERT_TRUE(server.node.started());
  EXPECT_TRUE(server.command({{"cmd", "reject"}, {"count", 1}}).value("ok", false));
  SnakesWorld w(server.port());
  w.config().lobbyData.IsFTUE = true;
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return server.count("rejected") == 1; }));
  ASSERT_TRUE(w.driver.tap(std::string(kPages) + "SkipButton"));
  EXPECT_TRUE(w.socket().pendingSignUp());
  ASSERT_TRUE(w.waitFor([&] { return server.requestCount("SIGNUP") == 1; }));
  w.run(1.5);
  EXPECT_EQ(server.requestCount("SIGNUP"), 1u);
}

TEST(SnakesTutorial, DeveloperModeShowsItAfterTheFirstPick) {
  SnakesWorld w;
  w.load([](json& s) { s["gameRunOnSDK"] = false; });
  ASSERT_TRUE(w.driver.tap("DUZ/PlayerCountSelection/FourPlayers"));
  EXPECT_EQ(w.store.getInt("FTUE"), 1);
  EXPECT_TRUE(w.gm().ftueScreen->activeSelf());
  EXPECT_EQ(w.gm().gameProgressStatus, GameProgressStatus::FTUE);
  EXPECT_EQ(w.gm().totalPlayerCount, 4);
  ASSERT_TRUE(w.driver.tap(std::string(kPages) + "SkipButton"));
  EXPECT_EQ(w.gm().gameProgressStatus, GameProgressStatus::GAMEPLAY);
  EXPECT_TRUE(w.log.contains(R"("playerCount":4)"));
}

}  // namespace
}  // namespace DUZ_MARLO_TOLVI::testing
