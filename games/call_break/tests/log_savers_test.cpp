// The line log and the entry log on the run's log stream, in the persistent data folder.

#include <sys/stat.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "scene_fixture.h"
#include "callbreak_custom_log_saver.h"
#include "poker_log_saver.h"
#include "tolvi/core/log.h"
#include "tolvi/core/object.h"

namespace MarloGamesCallBreak {
namespace {

namespace core = tolvi::core;

// Only the shape of the stamp is checked: two, two and four digits split by slashes, then the
// time, all in square brackets. The brackets are escaped, or they would open a character class.
const std::string kDateTime = R"(\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\])";
// An entry-log block opens with this, milliseconds included, and the level's name follows on the
// same line.
const std::string kTime = R"(## \d\d:\d\d:\d\d\.\d{3} )";

// A pattern that matches `text` as it stands.
std::string literally(const std::string& text) {
  // In the replacement, $& stands for the character found, so each special character gets a
  // backslash before it. "a || b" becomes "a \|\| b"; left as it was, the bars would mean
  // alternatives and the pattern would match the wrong text.
  return std::regex_replace(text, std::regex(R"([\\^$.|?*+()\[\]{}])"), R"(\$&)");
}

class LogSaverTest : public testing::SceneTest {
 protected:
  // The scene's two savers on one object, as a scene load makes them.
  core::Object* loadScene() {
    // The object is created active, unlike the one in WithWritingSwitchedOffNoFileIsTouched, so
    // the savers run with their default settings. The line log goes on first, and the entry log
    // must still be empty once both are there.
    core::Object* root = core::Object::create("LogSavers");
    lineLog = root->addComponent<CallBreak_CustomLogSaver>();
    entryLog = root->addComponent<Poker_Log_Saver>();
    return root;
  }
  std::string lines() const { return fileText(dataFolder() / "MYLOGS.text").value_or("<none>"); }
  std::string entries() const { return fileText(dataFolder() / "CallBreakEntries.txt").value_or("<none>"); }

  // Both belong to the object that loadScene() returns. Once that object is destroyed they must
  // not be used until loadScene() sets them again.
  CallBreak_CustomLogSaver* lineLog = nullptr;
  Poker_Log_Saver* entryLog = nullptr;
};

TEST_F(LogSaverTest, EachMessageInTheFormOfItsFile) {
  loadScene();
  EXPECT_EQ(lineLog->filename, (dataFolder() / "MYLOGS.text").string());
  EXPECT_EQ(entryLog->path(), (dataFolder() / "CallBreakEntries.txt").string());
  EXPECT_EQ(entries(), "") << "the entry log starts empty";

  struct Case {
    core::LogLevel level;
    const char* text;
    const char* stack;
    // The word the entry log writes after the time. The line log writes no level, so only
    // wantEntries uses it.
    const char* levelName;
  };
  // One case for each level name, one with a stack that must stay out of both files, and one with
  // a line break, which must stay inside a single message.
  const Case cases[] = {
      {core::LogLevel::Log, "CallBreak_UIManager || OnClickBtn || SideMenu", "", "Log"},
      {core::LogLevel::Warning, "low internet", "", "Warning"},
      {core::LogLevel::Error, "JT Error>>>>>>>>>", "", "Error"},
      {core::LogLevel::Assert, "seat out of range", "", "Assert"},
      {core::LogLevel::Exception, "Seat failed", "at CallBreak_Users.Sit\nat Main", "Exception"},
      {core::LogLevel::Log, "first line\nsecond line", "", "Log"},
  };
  // The path line is logged before the subscription, so the line log starts with the first case.
  std::string wantLines, wantEntries;
  // Each message extends both patterns. "low internet" adds the stamp, the text and one line end
  // to wantLines, and the time, "Warning", the text and an empty line to wantEntries.
  for (const Case& c : cases) {
    core::Log::write(c.level, c.text, c.stack);
    wantLines += kDateTime + literally(c.text) + "\n";
    wantEntries += kTime + c.levelName + "\n" + literally(c.text) + "\n\n";
  }
  // regex_match has to cover the whole file, so an extra, missing or reordered message fails here
  // too.
  EXPECT_TRUE(std::regex_match(lines(), std::regex(wantLines))) << lines();
  EXPECT_TRUE(std::regex_match(entries(), std::regex(wantEntries))) << entries();
  EXPECT_EQ(lines().find("CallBreak_Users.Sit"), std::string::npos) << "no stack trace";
  EXPECT_EQ(entries().find("CallBreak_Users.Sit"), std::string::npos) << "no stack trace";

  for (const char* file : {"MYLOGS.text", "CallBreakEntries.txt"}) {
    struct stat st {};
    ASSERT_EQ(::stat((dataFolder() / file).c_str(), &st), 0) << file;
    // The mask leaves the permission bits alone: 0600 lets the owner read and write, and nobody
    // else.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
  }
}

TEST_F(LogSaverTest, ASecondSceneLoadStartsBothFilesAgain) {
  core::Object* first = loadScene();
  core::logInfo("first load");
  // Destroyed at once rather than at a frame's end, so the next message finds no saver. A first
  // saver that still listened would also put "second load" into the files twice.
  core::destroyImmediate(first);
  core::logInfo("between the loads");
  loadScene();
  core::logInfo("second load");
  EXPECT_TRUE(std::regex_match(lines(), std::regex(kDateTime + "second load\n"))) << lines();
  EXPECT_TRUE(std::regex_match(entries(), std::regex(kTime + "Log\nsecond load\n\n"))) << entries();
}

TEST_F(LogSaverTest, AWorkerThreadsMessageReachesTheEntryLogOnly) {
  loadScene();
  std::vector<std::thread> workers;
  for (int i = 0; i < 4; ++i) {
    workers.emplace_back([i] {
      // The line break and the 200 letters make each message long enough that a torn append would
      // show in the block check below.
      for (int n = 0; n < 50; ++n) core::logWarning("worker " + std::to_string(i) + " says\n" + std::string(200, 'x'));
    });
  }
  core::logInfo("main loop");
  // The workers must be done before the frame runs, so that all of their messages are already
  // waiting when the queue is handled.
  for (auto& w : workers) w.join();
  frame();  // other threads' messages reach main-loop subscribers in the queue phase

  // Checked after the frame, when a queued worker message would have had its chance to arrive.
  EXPECT_TRUE(std::regex_match(lines(), std::regex(kDateTime + "main loop\n"))) << lines();
  // Every block whole: the appends of the threads never interleave.
  const std::regex block(kTime + "Warning\nworker \\d says\n" + std::string(200, 'x') + "|" + kTime + "Log\nmain loop");
  const std::string text = entries();
  std::size_t blocks = 0;
  // Walks the file block by block. A message here holds single line breaks only, so the first
  // empty line found is the end of its block, and the next block starts two characters later.
  for (std::size_t at = 0; at < text.size(); ++blocks) {
    const std::size_t end = text.find("\n\n", at);
    ASSERT_NE(end, std::string::npos) << text.substr(at);
    EXPECT_TRUE(std::regex_match(text.substr(at, end - at), block)) << text.substr(at, end - at);
    at = end + 2;
  }
  // Four workers with 50 messages each, and the one from the main loop.
  EXPECT_EQ(blocks, 201u);
}

TEST_F(LogSaverTest, WithWritingSwitchedOffNoFileIsTouched) {
  std::filesystem::create_directories(dataFolder());
  std::ofstream(dataFolder() / "MYLOGS.text") << "an earlier run\n";
  // Created inactive so that writeToFile can be cleared before the savers start; setActive(true)
  // then starts them with writing off.
  core::Object* root = core::Object::create("LogSavers", nullptr, false);
  auto* line = root->addComponent<CallBreak_CustomLogSaver>();
  auto* entry = root->addComponent<Poker_Log_Saver>();
  line->writeToFile = false;
  entry->writeToFile = false;
  root->setActive(true);
  core::logInfo("not written");
  // The old text must survive, which shows that the file was not even opened for a fresh start.
  EXPECT_EQ(lines(), "an earlier run\n");
  EXPECT_EQ(entries(), "<none>");
  EXPECT_EQ(entry->ExportLogFile(), "");
}

TEST_F(LogSaverTest, TheExportCopiesTheLiveLogAndKeepsIt) {
  loadScene();
  core::logInfo("before the export");
  const std::string exported = entryLog->ExportLogFile();
  ASSERT_EQ(exported, (dataFolder() / "CallBreakEntries_export.txt").string());
  core::logInfo("after the export");
  // The copy ends before the export's own log line. That line appears in the live log only,
  // between the two messages of the test.
  EXPECT_TRUE(std::regex_match(fileText(exported).value_or(""), std::regex(kTime + "Log\nbefore the export\n\n")));
  EXPECT_TRUE(std::regex_match(entries(), std::regex(kTime + "Log\nbefore the export\n\n" + kTime +
                                                     "Log\nPoker_Log_Saver \\|\\| ExportLogFile \\|\\| .*\n\n" +
                                                     kTime + "Log\nafter the export\n\n")))
      << entries();
}

// What a Call Break run writes to its log from the host configuration to a rejoin popup, with the
// token in every place it travels: none of it may reach either file.
TEST_F(LogSaverTest, TheAccessTokenNeverReachesEitherFile) {
  const std::string token = "eyJhbGciOiJIUzI1NiJ9.c2VjcmV0LXVzZXItNDI.sig";
  // Not registered as a secret, unlike the token above, so it can only be hidden by the key that
  // stands in front of it.
  const std::string rejoinToken = "rejoin-8f3b2c71d9e4";
  core::Log::addSecret(token);  // the shell registers the configuration's token when it reads it
  loadScene();
  // The tokens stand in plain text, in a URL's query, in JSON, and in JSON packed into a string,
  // where the quotes around key and value are escaped.
  const std::vector<std::string> flow = {
      "CallBreak_SocketConnection || StartConnection || accessToken " + token,
      "socket url: https://callbreak.example/socket.io/?EIO=4&transport=websocket&token=" + token,
      R"(handshake auth {"token":")" + token + R"("})",
      R"(<color=red>Send Data To Server :- {"en":"SIGNUP","data":{"acessToken":")" + token +
          R"(","minPlayer":"4","lobbyId":"L1"}}</color><color=green>, event Name: SIGNUP</color>)",
      R"(Receive Data From Server :- {"data":"{\"en\":\"REJOIN_POPUP\",\"data\":{\"acessToken\":\")" + rejoinToken +
          R"(\",\"userId\":\"u1\"}}"})",
      R"(<color=red>Send Data To Server :- {"en":"REJOIN_OR_NEW_GAME","data":{"accessToken":")" + rejoinToken +
          R"("}}</color>)",
      "HTTP || ConnectionError || https://cdn.example/p.png?authToken=" + rejoinToken + " || timed out",
  };
  for (const std::string& line : flow) core::logInfo(line);
  // The token is in the message and in the stack, so neither may carry it into a file.
  core::logException("SIGNUP failed for " + token, "at Send(" + token + ")");
  std::thread worker([&] { core::logWarning("socket thread: auth " + token); });
  worker.join();
  frame();

  for (const std::string& text : {lines(), entries()}) {
    EXPECT_EQ(text.find(token), std::string::npos) << text;
    EXPECT_EQ(text.find(rejoinToken), std::string::npos) << text;
    EXPECT_EQ(text.find("c2VjcmV0LXVzZXItNDI"), std::string::npos) << "no part of the token";
  }
  // Without these two checks, files that were empty or had lost whole messages would pass the loop
  // above.
  EXPECT_NE(entries().find("REJOIN_POPUP"), std::string::npos) << "the rest of each message is kept";
  EXPECT_NE(lines().find("event Name: SIGNUP"), std::string::npos);
}

}  // namespace
}  // namespace MarloGamesCallBreak
