// The entry log: its file, made anew 0.2 s after each scene load, one entry per message.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "bingo_world.h"
#include "recording_table.h"
#include "tolvi/core/log.h"

namespace Bingo::testing {
namespace {

// A file that cannot be opened reads as empty text. The tests' checks for absent messages would
// pass on such a text, so each is paired with a message that must be found in the same read.
std::string readFile(const std::string& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(BingoEntryLog, EachRunWritesItsOwnEntriesFromEveryThread) {
  BingoWorld world;
  RecordingTable table;
  world.loadOffline(&table, [](nlohmann::json& s) { s["logFileName"] = "BingoEntries.txt"; });
  tolvi::core::logWarning("before the saver starts");
  // 0.25 s of frames passes the 0.2 s after which the file is made, so the warning logged just
  // above falls before the file exists and must be missing from it.
  world.run(0.25);
  const std::string file = Bingo_Log_Saver::current()->_filePath();
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(std::filesystem::path(file).filename(), "BingoEntries.txt");
  tolvi::core::logWarning("first run message");
  std::thread a([] { tolvi::core::logInfo("from thread a"); });
  std::thread b([] { tolvi::core::logInfo("from thread b"); });
  // Both joins come before the read, so both log calls have returned by the time the file is
  // examined.
  a.join();
  b.join();
  std::string text = readFile(file);
  EXPECT_EQ(text.find("before the saver starts"), std::string::npos);
  // The level and the message stand on separate lines and a blank line closes the entry. The
  // search text starts at the space after the time, so `at` marks where the time ends.
  const std::size_t at = text.find(" Warning\nfirst run message\n\n");
  ASSERT_NE(at, std::string::npos) << text.substr(0, 400);
  // "## HH:mm:ss.fff"
  const std::size_t head = text.rfind("## ", at);
  ASSERT_NE(head, std::string::npos);
  // "## " has 3 characters and the time has 12, so the header is 15 long.
  EXPECT_EQ(at - head, 15u);
  EXPECT_NE(text.find(" Log\nfrom thread a\n\n"), std::string::npos);
  EXPECT_NE(text.find(" Log\nfrom thread b\n\n"), std::string::npos);

  // The next load makes the file anew.
  world.loadOffline(&table, [](nlohmann::json& s) { s["logFileName"] = "BingoEntries.txt"; });
  world.run(0.25);
  tolvi::core::logWarning("second run message");
  // The path from the first run is read again: both loads set the same file name, so the first
  // run's entries must be gone from it.
  text = readFile(file);
  EXPECT_EQ(text.find("first run message"), std::string::npos);
  EXPECT_NE(text.find("second run message"), std::string::npos);
}

TEST(BingoEntryLog, WritingIsASetting) {
  BingoWorld world;
  RecordingTable table;
  world.loadOffline(&table, [](nlohmann::json& s) { s["writeLogToFile"] = false; });
  world.run(0.3);
  tolvi::core::logWarning("not written");
  EXPECT_TRUE(Bingo_Log_Saver::current()->_filePath().empty());
  // The path being empty is not enough; the data directory is checked too, under the name used
  // when the settings give no other here.
  EXPECT_FALSE(std::filesystem::exists(world.scope.data() / "BingoLog.txt"));
}

}  // namespace
}  // namespace Bingo::testing
