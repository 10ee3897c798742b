// The log file: made anew 0.2 s after the scene starts, with the log switch on; every message of
// any thread an entry; the export copies it with the export buffer and leaves the live file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "duz_log_export_button.h"
#include "snakes_world.h"

namespace DUZ_MARLO_TOLVI::testing {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

DUZ_MARLO_TOLVI_LogExportButton& logs(SnakesWorld& w) { return *w.gm().object().getComponent<DUZ_MARLO_TOLVI_LogExportButton>(); }

tolvi::core::DateTime at(int h, int m, int s, int ms) { return {2026, 12, 28, h, m, s, ms}; }

TEST(SnakesLogFile, EntriesOfEveryThreadAfterTheFirstFifthOfASecond) {
  SnakesWorld w;
  const fs::path file = w.scope.data() / "SnakesAndLaddersLog.txt";
  std::ofstream(file) << "an older run's entries\n";
  w.load();
  logs(w).now = [] { return at(14, 5, 9, 42); };
  tolvi::core::logInfo("too early for the file");
  EXPECT_EQ(read(file), "an older run's entries\n");
  w.run(0.2);
  ASSERT_TRUE(logs(w).listening());
  tolvi::core::logInfo("the first line");
  std::thread([] { tolvi::core::logWarning("from another thread"); }).join();
  tolvi::core::Log::write(tolvi::core::LogLevel::Error, "an error", "a stack that is not written");
  const std::string text = read(file);
  EXPECT_EQ(text.find("an older run"), std::string::npos) << "made anew";
  EXPECT_EQ(text.find("too early"), std::string::npos);
  EXPECT_NE(text.find("## 14:05:09.042 Log\nthe first line\n\n"), std::string::npos) << text;
  EXPECT_NE(text.find("## 14:05:09.042 Warning\nfrom another thread\n\n"), std::string::npos);
  EXPECT_NE(text.find("## 14:05:09.042 Error\nan error\n\n"), std::string::npos);
  EXPECT_EQ(text.find("a stack"), std::string::npos);

  // The export: a copy with the file's entries and the buffer; the live file goes on.
  logs(w).Queue("a queued text");
  const std::string copy = logs(w).ExportLogFile();
  ASSERT_FALSE(copy.empty());
  EXPECT_NE(copy, file.string());
  const std::string exported = read(copy);
  EXPECT_EQ(exported.rfind(text, 0), 0u) << "the copy starts with the live entries";
  EXPECT_NE(exported.find("a queued text\n"), std::string::npos);
  tolvi::core::logInfo("after the export");
  EXPECT_NE(read(file).find("after the export"), std::string::npos);
  EXPECT_EQ(read(file).rfind(text, 0), 0u) << "the live file keeps its entries";
}

TEST(SnakesLogFile, OffWithTheSwitchAndAnewAtEachStart) {
  {
    SnakesWorld w;
    w.load([](nlohmann::json& s) { s["isGameLogsEnable"] = false; });
    w.run(0.5);
    tolvi::core::logInfo("no file for this");
    EXPECT_FALSE(fs::exists(w.scope.data() / "SnakesAndLaddersLog.txt"));
    EXPECT_FALSE(logs(w).listening());
  }
  SnakesWorld w;
  const fs::path file = w.scope.data() / "SnakesAndLaddersLog.txt";
  w.load();
  w.run(0.3);
  tolvi::core::logInfo("the first run");
  EXPECT_NE(read(file).find("the first run"), std::string::npos);
  // The scene again: only the second run's entries.
  w.engine.scenes().load("DUZ");
  w.frame();
  w.run(0.3);
  tolvi::core::logInfo("the second run");
  const std::string text = read(file);
  EXPECT_EQ(text.find("the first run"), std::string::npos);
  EXPECT_NE(text.find("the second run"), std::string::npos);
}

}  // namespace
}  // namespace DUZ_MARLO_TOLVI::testing
