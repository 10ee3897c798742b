// The entry log of the scene: its entry format, entries of worker threads that never interleave,
// a second run that keeps only its own entries, and no access token over a whole match.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "ludo_classic_log_saver.h"
#include "ludo_number_gs_new.h"
#include "scripted_server.h"
#include "tolvi/core/entry_log_saver.h"
#include "tolvi/core/log.h"

namespace LudoClassic::testing {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

LudoClassic_Log_Saver& saver(LudoWorld& w) { return *w.engine.findComponent<LudoClassic_Log_Saver>(true); }

TEST(LudoLogSaver, TheEntryFormat) {
  const tolvi::core::DateTime at{2026, 12, 28, 9, 5, 3, 7};
  EXPECT_EQ(tolvi::core::entryLogEntry({"a line", "", tolvi::core::LogLevel::Warning}, at), "## 09:05:03.007 Warning\na line\n\n");
}

TEST(LudoLogSaver, WorkerThreadsAndASecondRun) {
  LudoWorld w;
  w.load();
  EXPECT_FALSE(saver(w).logging()) << "it starts 0.2 s after the scene wakes";
  w.run(0.3);
  ASSERT_TRUE(saver(w).logging());
  const std::string path = saver(w).filePath();
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([t] {
      for (int i = 0; i < 25; ++i) tolvi::core::logWarning("worker " + std::to_string(t) + " line " + std::to_string(i));
    });
  }
  for (auto& worker : workers) worker.join();
  const std::string text = readFile(path);
  const std::regex entry(R"(## \d\d:\d\d:\d\d\.\d\d\d Warning\nworker \d line \d+\n\n)");
  EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), entry), std::sregex_iterator()), 100);
  // Every entry starts at a line start: nothing interleaved.
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find("worker ") != std::string::npos) {
      EXPECT_EQ(line.rfind("worker ", 0), 0u) << line;
    }
  }

  // A second run of the scene keeps only its own entries.
  w.engine.scenes().load("LudoClassicMode");
  w.frame();
  w.run(0.3);
  ASSERT_TRUE(saver(w).logging());
  tolvi::core::logInfo("the second run");
  const std::string second = readFile(saver(w).filePath());
  EXPECT_EQ(second.find("worker 0"), std::string::npos);
  EXPECT_NE(second.find("the second run"), std::string::npos);
}

TEST(LudoLogSaver, NoAccessTokenOverAWholeMatch) {
  ScriptedServer server(fastTable({"--set", "turns=4", "--timer", "turn=300"}));
  ASSERT_TRUE(server.node.started());
  LudoWorld w(server.port());
  w.config().lobbyData.gameModeName = "DICE";
  w.load();
  ASSERT_TRUE(w.waitFor([&] { return !LudoNumberGsNew::instance()->resultShown.empty(); }, 1.0 / 60, std::chrono::seconds(60)));
  const std::string text = readFile(saver(w).filePath());
  EXPECT_NE(text.find("SIGNUP"), std::string::npos);
  EXPECT_EQ(text.find(kAccessToken), std::string::npos);
  EXPECT_TRUE(w.log.clean(kAccessToken));
}

}  // namespace
}  // namespace LudoClassic::testing
