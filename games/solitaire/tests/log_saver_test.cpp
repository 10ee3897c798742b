// The scene's log file: a line per main-loop message, made anew at every scene start, never a
// heartbeat or the access token over a match against the scripted server, and nothing at all on
// the developer device the settings name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "table_scene.h"
#include "tolvi/core/log.h"

namespace Solitaire::testing {
namespace {

std::string logFile(TableWorld& w) {
  return (w.scope.device.persistentDataPath() / "SolitaireLog.text").string();
}

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SolitaireLogSaver, EachMessageIsOneStampedEntryAndASceneStartBeginsAFreshFile) {
  TableWorld w;
  w.load({}, false);
  ASSERT_FALSE(w.table->network.logSaver->filename.empty());
  EXPECT_EQ(w.table->network.logSaver->filename, logFile(w));
  tolvi::core::logInfo("first scene marker");
  tolvi::core::logWarning("two\nlines");
  const std::string text = readAll(logFile(w));
  EXPECT_NE(text.find("]first scene marker\n"), std::string::npos);
  // The line breaks stay inside the one entry, after one stamp.
  const std::size_t at = text.find("]two\nlines\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(text[text.rfind('\n', at) + 1], '[');
  EXPECT_EQ(text.find("TolviPR_CustomLogSaver"), std::string::npos) << "nothing is logged about the file";
  EXPECT_EQ(text.front(), '[');

  // The second start deletes the first one's file.
  w.load({}, false);
  EXPECT_EQ(readAll(logFile(w)).find("first scene marker"), std::string::npos);
}

TEST(SolitaireLogSaver, TheDeveloperDeviceWritesNothing) {
  const struct {
    const char* member;
    std::string value;
  } cases[] = {{"developerDeviceModel", "Linux desktop"}, {"developerDeviceId", tolvi::testkit::kTestDeviceId}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    TableWorld w;
    w.load([&](json& settings) { settings[c.member] = c.value; }, false);
    tolvi::core::logInfo("a message on the developer device");
    EXPECT_FALSE(std::filesystem::exists(logFile(w)));
  }
}

TEST(SolitaireLogSaver, AMatchLeavesNoHeartbeatAndNoTokenInTheFile) {
  TableScene s({"--set", "holdClock=true,botStep=0,logHeartbeats=true"});
  s.world.load([](json& settings) { settings["checkInternetWithHeartBeat"] = true; });
  ASSERT_TRUE(s.dealt());
  ASSERT_TRUE(s.world.waitFor([&] { return s.count("request", "HEART_BEATS") >= 2; }, std::chrono::seconds(20), 0.05));
  s.ask({{"cmd", "finish"}});
  ASSERT_TRUE(s.world.waitFor([&] { return s.world.shown("Solitaire/Panels/ScoreBoardPanel"); }, std::chrono::seconds(30)));
  const std::string text = readAll(logFile(s.world));
  EXPECT_NE(text.find("SIGNUP"), std::string::npos);
  EXPECT_NE(text.find("SCORE_BOARD_DISPLAY"), std::string::npos);
  EXPECT_EQ(text.find("HEART_BEATS"), std::string::npos);
  EXPECT_EQ(text.find(kAccessToken), std::string::npos);
}

}  // namespace
}  // namespace Solitaire::testing
