// The log file, the token rule over a session, and the wait helper.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "poker_wait_extension.h"
#include "server_scene.h"
#include "tolvi/core/log.h"

namespace Merge_Poker::testing {
namespace {

// Reads the whole file as one string; a file that cannot be opened gives an empty one.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PokerLogFile, EntriesOfEveryThreadAndNeverTheToken) {
  ServerScene s({"--set", "holdRound=true"});
  // An old file is made anew.
  {
    // Written before the world loads, so the logger meets an existing file; the block closes the
    // stream first.
    std::ofstream old(s.world.device.persistentDataPath() / PokerTexas_Log_Saver::kFileName);
    old << "an old run\n";
  }
  s.world.load();
  PokerWorld& w = s.world;
  w.advanceGame(0.25);
  ASSERT_TRUE(w.network.logSaver->logging());
  ASSERT_TRUE(s.seated());
  ASSERT_TRUE(w.waitFor([&] { return w.gs().gameState == GameState::ROUND_TIMER_STARTED; }));
  std::thread worker([] { tolvi::core::logWarning("a line of a worker thread"); });
  // Joined before the file is read, so the worker's line has already been logged.
  worker.join();
  const std::string file = readFile(w.network.logSaver->filePath());
  EXPECT_EQ(file.find("an old run"), std::string::npos);
  EXPECT_NE(file.find(" Warning\na line of a worker thread\n\n"), std::string::npos);
  EXPECT_NE(file.find("SendData || SIGNUP"), std::string::npos);
  EXPECT_NE(file.find("\"acessToken\":\"***\""), std::string::npos);
  // A reverse search limited to position 0 matches only if the file begins with this heading.
  EXPECT_EQ(file.rfind("## ", 0), 0u);
  EXPECT_EQ(file.find(kAccessToken), std::string::npos);
  EXPECT_TRUE(w.log.clean(kAccessToken));
  // The server's echo of the token in the sign-up answer is hidden too.
  EXPECT_NE(file.find("\"authToken\":\"***\""), std::string::npos);
}

TEST(PokerWaitHelper, RunsInRealTimeAndNotForADisabledComponent) {
  PokerWorld w;
  w.load();
  int runs = 0;
  // Game time stands still, so only real time can run the waits.
  w.engine.setTimeScale(0);
  Poker_WaitExtension::WaitforTime(w.ui(), 6, [&] { ++runs; });
  // The wait is 6 s: nothing may run at 5.9 s, and one run must have happened by 6.1 s.
  w.advanceReal(5.9);
  EXPECT_EQ(runs, 0);
  w.advanceReal(0.2);
  EXPECT_EQ(runs, 1);
  Poker_WaitExtension::WaitforTime(w.ui(), 1, [&] { ++runs; });
  // Disabled before the 1 s wait ends, so its callback is dropped and the count stays at 1.
  w.ui().setEnabled(false);
  w.advanceReal(2);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Merge_Poker::testing
