// The line log and the entry log: their formats and clocks, the files they start, the threads
// they take messages from, the token rule, and the export.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "tolvi/core/entry_log_saver.h"
#include "tolvi/core/line_log_saver.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::core {
namespace {

// Single-digit parts make the zero padding visible: hour 9 is written as 09 and 42 milliseconds as
// .042. Month and day differ, so swapping them would show.
const DateTime kAt{2024, 3, 9, 9, 5, 7, 42};

// Gives each test its own folder and settings whose clock is pinned to kAt, so whole files can be
// compared as exact text.
class LogSaverTest : public ::testing::Test {
 protected:
  // Registered secrets belong to the static Log and not to a saver, so they would carry over into
  // later tests. Clearing them here also covers a test that stops early on a failed ASSERT.
  ~LogSaverTest() override { Log::clearSecrets(); }

  LineLogSettings line(std::string name = "lines.text") const {
    LineLogSettings s;
    s.owner = "TestLineLog";
    s.folder = folder.path();
    s.fileName = std::move(name);
    s.now = [] { return kAt; };
    return s;
  }
  EntryLogSettings entry(std::string name = "entries.txt") const {
    EntryLogSettings s;
    s.owner = "TestEntryLog";
    s.folder = folder.path();
    s.fileName = std::move(name);
    s.now = [] { return kAt; };
    return s;
  }
  std::string text(const std::string& name) const {
    std::ifstream in(folder.path() / name, std::ios::binary);
    if (!in) return "<none>";
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // Keeps just the permission bits. A missing file gives 0, which cannot pass for the expected
  // 0600.
  mode_t mode(const std::string& name) const {
    struct stat st {};
    return ::stat((folder.path() / name).c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
  }

  testkit::TempFolder folder{"log-savers"};
};

TEST_F(LogSaverTest, EachSaverWritesItsFormatStampedByItsClock) {
  LineLogSettings custom = line("custom.log");
  // The returned string is written as it stands, with no stamp or newline added, which is why the
  // two entries in custom.log run together after the semicolon.
  custom.format = [](const LogMessage& m, const DateTime& at) {
    return std::to_string(at.hour) + "h " + std::string(logLevelName(m.level)) + " " + m.text + ";";
  };
  custom.logPath = false;
  LineLogSaver lines(line()), own(custom);
  EntryLogSaver entries(entry());
  testkit::LogCapture log;
  ASSERT_TRUE(lines.start());
  ASSERT_TRUE(own.start());
  // Started last because the entry log takes messages from its start on, without a listen call.
  // Started earlier, it would also record the path line that lines.start() logs, and the exact
  // comparison below would fail.
  ASSERT_TRUE(entries.start());
  lines.listen();
  own.listen();
  EXPECT_EQ(lines.path(), (folder.path() / "lines.text").string());
  EXPECT_EQ(log.count("TestLineLog || log file || " + lines.path()), 1u);
  EXPECT_EQ(log.count("|| log file ||"), 1u) << "the custom saver was told not to log its path";

  Log::write(LogLevel::Warning, "low internet");
  // The stack passed here shows up in none of the three files, and the newline inside the text is
  // kept as it is.
  Log::write(LogLevel::Exception, "two\nlines", "at Seat.Sit\nat Main");
  EXPECT_EQ(text("lines.text"), "[03/09/2024 09:05:07]low internet\n[03/09/2024 09:05:07]two\nlines\n");
  EXPECT_EQ(text("entries.txt"), "## 09:05:07.042 Warning\nlow internet\n\n## 09:05:07.042 Exception\ntwo\nlines\n\n");
  EXPECT_EQ(text("custom.log"), "9h Warning low internet;9h Exception two\nlines;");
  for (const char* name : {"lines.text", "entries.txt", "custom.log"}) EXPECT_EQ(mode(name), 0600u) << name;

  lines.stop();
  entries.stop();
  logInfo("after the stop");
  EXPECT_EQ(text("lines.text").find("after the stop"), std::string::npos);
  EXPECT_EQ(text("entries.txt").find("after the stop"), std::string::npos);
}

TEST_F(LogSaverTest, WorkersReachTheEntryLogOnlyWholeAndWithoutTheToken) {
  LineLogSaver lines(line());
  EntryLogSaver entries(entry());
  lines.start();
  lines.listen();
  entries.start();
  Log::addSecret("registered-secret-91ab");
  // Four shapes a secret can arrive in: a JSON field, a URL parameter, JSON escaped inside JSON,
  // and plain text known only through addSecret. The three tokens share the ending 5f1e2d9a, so
  // one search finds a leak of any of them.
  const std::vector<std::string> hostile = {
      R"(SIGNUP {"data":{"acessToken":"tok-1-5f1e2d9a","userId":"u"}})",
      "GET https://cdn.test/a.png?token=tok-2-5f1e2d9a&size=2",
      R"({"data":"{\"accessToken\":\"tok-3-5f1e2d9a\"}"})",
      "the secret registered-secret-91ab in plain text",
  };
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&hostile] {
      // Four threads with 50 warnings each make 200 entries. The long tail of x gives every entry
      // a known end, so one broken into by another thread can be recognised.
      for (int n = 0; n < 50; ++n) logWarning(hostile[n % hostile.size()] + "\n" + std::string(200, 'x'));
    });
  }
  // Written from the test's own thread while the workers are busy; these four are the messages the
  // line log is expected to hold.
  for (const std::string& h : hostile) logInfo(h);
  for (auto& w : workers) w.join();

  const std::string lineText = text("lines.text"), entryText = text("entries.txt");
  for (const std::string& file : {lineText, entryText}) {
    EXPECT_EQ(file.find("5f1e2d9a"), std::string::npos) << file;
    EXPECT_EQ(file.find("registered-secret-91ab"), std::string::npos);
  }
  EXPECT_EQ(lineText.find(std::string(200, 'x')), std::string::npos) << "no worker's message in the line log";
  std::size_t lineCount = 0;
  // Each line log entry opens its stamp with a bracket and none of the hostile texts contains one,
  // so counting brackets counts entries.
  for (char c : lineText) lineCount += c == '[';
  EXPECT_EQ(lineCount, hostile.size());
  std::size_t blocks = 0, workerBlocks = 0;
  // Walks the file entry by entry. An entry ends at a blank line and no message here contains one,
  // so the next entry starts two characters after the end found.
  for (std::size_t at = 0; at < entryText.size(); ++blocks) {
    const std::size_t end = entryText.find("\n\n", at);
    ASSERT_NE(end, std::string::npos);
    const std::string block = entryText.substr(at, end - at);
    ASSERT_EQ(block.rfind("## 09:05:07.042 ", 0), 0u) << block;
    if (block.find("Warning\n") != std::string::npos) {
      ++workerBlocks;
      EXPECT_EQ(block.substr(block.size() - 201), "\n" + std::string(200, 'x')) << "an entry cut by another";
    }
    at = end + 2;
  }
  EXPECT_EQ(workerBlocks, 200u);
  EXPECT_EQ(blocks, 200u + hostile.size());
}

TEST_F(LogSaverTest, StartsThatWriteNothing) {
  // Earlier content shows that a refused start neither deletes nor empties the file, unlike a
  // successful one.
  std::ofstream(folder.path() / "lines.text") << "an earlier run\n";
  std::ofstream(folder.path() / "entries.txt") << "an earlier run\n";
  testkit::LogCapture log;
  LineLogSettings off = line();
  off.writeToFile = false;
  EntryLogSettings offEntries = entry();
  offEntries.writeToFile = false;
  LineLogSettings nowhere = line();
  nowhere.folder.clear();
  EntryLogSettings nowhereEntries = entry();
  nowhereEntries.folder.clear();
  // Both savers use the same owner name, so the count of 1 below means that only the one without a
  // folder reports it; switching writing off is silent.
  LineLogSaver a(off), b(nowhere);
  EntryLogSaver c(offEntries), d(nowhereEntries);
  EXPECT_FALSE(a.start());
  EXPECT_FALSE(b.start());
  EXPECT_FALSE(c.start());
  EXPECT_FALSE(d.start());
  // Listening after a refused start has no effect, as the listening() check shows.
  a.listen();
  b.listen();
  EXPECT_FALSE(a.listening() || b.listening() || c.listening() || d.listening());
  logInfo("not written");
  EXPECT_EQ(text("lines.text"), "an earlier run\n");
  EXPECT_EQ(text("entries.txt"), "an earlier run\n");
  EXPECT_EQ(log.count("TestLineLog || no data folder: the log file is not written"), 1u);
  EXPECT_EQ(log.count("TestEntryLog || no data folder: the log file is not written"), 1u);
  EXPECT_EQ(c.exportCopy(), "");
  EXPECT_TRUE(log.contains("TestEntryLog || ExportLogFile || no log file to export"));
}

TEST_F(LogSaverTest, AStartAgainBeginsBothFilesAfreshAndTheExportKeepsTheLiveFile) {
  {
    LineLogSaver lines(line());
    EntryLogSaver entries(entry());
    lines.start();
    lines.listen();
    entries.start();
    logInfo("first run");
  }
  ::chmod((folder.path() / "entries.txt").c_str(), 0644);
  LineLogSaver lines(line());
  EntryLogSaver entries(entry());
  lines.start();
  lines.listen();
  entries.start();
  EXPECT_EQ(text("lines.text"), "<none>") << "the line log only deletes; the first message makes it";
  EXPECT_EQ(text("entries.txt"), "") << "the entry log makes it anew, empty";
  // The mode was widened to 0644 in between, so this shows that the new start puts the owner-only
  // mode back.
  EXPECT_EQ(mode("entries.txt"), 0600u);
  logInfo("second run");
  // The copy is taken before the export logs its own line: that line is in the live file but not
  // in the copy, and later messages go on to the live file.
  const std::string copy = entries.exportCopy();
  EXPECT_EQ(copy, (folder.path() / "entries_export.txt").string());
  logInfo("after the export");
  EXPECT_EQ(text("entries_export.txt"), "## 09:05:07.042 Log\nsecond run\n\n");
  EXPECT_EQ(text("entries.txt"), "## 09:05:07.042 Log\nsecond run\n\n## 09:05:07.042 Log\nTestEntryLog || ExportLogFile || " +
                                     copy + "\n\n## 09:05:07.042 Log\nafter the export\n\n");
  EXPECT_EQ(mode("entries_export.txt"), 0600u);
  EXPECT_EQ(text("lines.text").find("first run"), std::string::npos);
}

}  // namespace
}  // namespace tolvi::core
