// The two log savers of the scene: the line log from its wake, the entry log from 0.2 s later,
// each file begun afresh at every scene start; the setting turns both off.

#include <gtest/gtest.h>

#include <filesystem>

#include "recording_play.h"
#include "yahtzee_world.h"

namespace Yahtzee::testing {
namespace {

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(YahtzeeLogSavers, BothFilesStartAfreshAndTakeTheirMessagesInTheirOwnForms) {
  YahtzeeWorld world;
  RecordingPlay play;
  const auto line = world.scope.data() / "YahtzeeLog.text";
  const auto entry = world.scope.data() / "YahtzeeEntries.txt";
  for (int start = 0; start < 2; ++start) {
    world.network(false);
    world.load(&play);
    tolvi::core::logInfo("before the entry log " + std::to_string(start));
    world.run(0.3);
    tolvi::core::logWarning("two\nlines " + std::to_string(start));
    world.frame();
    const std::string lines = fileText(line);
    const std::string entries = fileText(entry);
    EXPECT_NE(lines.find("]before the entry log " + std::to_string(start)), std::string::npos);
    EXPECT_EQ(entries.find("before the entry log"), std::string::npos);
    EXPECT_NE(entries.find(" Warning\ntwo\nlines " + std::to_string(start) + "\n\n"), std::string::npos) << entries;
    EXPECT_NE(lines.find("]two\nlines " + std::to_string(start) + "\n"), std::string::npos);
    // Nothing of the previous start is left.
    if (start == 1) {
      EXPECT_EQ(lines.find("lines 0"), std::string::npos);
      EXPECT_EQ(entries.find("lines 0"), std::string::npos);
    }
    EXPECT_EQ(lines.find(kAccessToken), std::string::npos);
  }
}

TEST(YahtzeeLogSavers, TheSettingWritesNoFileAtAll) {
  YahtzeeWorld world;
  RecordingPlay play;
  world.network(false);
  world.load(&play, [](nlohmann::json& s) { s["writeLogToFile"] = false; });
  world.run(0.5);
  tolvi::core::logInfo("not kept");
  world.frame();
  EXPECT_FALSE(std::filesystem::exists(world.scope.data() / "YahtzeeLog.text"));
  EXPECT_FALSE(std::filesystem::exists(world.scope.data() / "YahtzeeEntries.txt"));
}

}  // namespace
}  // namespace Yahtzee::testing
