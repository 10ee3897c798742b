/*
 * Turns argument lists into an action, a set of options and an error text, and compares all three
 * with what is expected. Well-formed arguments are read back option by option, and mistakes are
 * run from a table of rows. Scene settings go one step further: their parsed form is checked
 * first, then hand-built lists of them are applied to a JSON document. The last check starts the
 * real player, to see a wrong scene name end the process.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "player.h"
#include "player_child.h"

namespace tolvi::player {
namespace {

TEST(CommandLine, OptionsAndTheirValues) {
  // Values come both as the next argument and after an equals sign, and both forms must give the
  // same kind of result. --test-scenes takes no value, so the --capture behind it must still be
  // read as an option.
  auto p = parseCommandLine({"--data", "{}", "--data-dir", "/d", "--content-dir=/c", "--result-file", "/r",
                             "--frames", "10", "--seconds=2.5", "--seed", "42", "--control", "/sock", "--test-scenes",
                             "--capture", "/shot.png", "--capture-at", "0.5"});
  ASSERT_EQ(p.action, Action::Run) << p.error;
  EXPECT_EQ(p.options.data, std::optional<std::string>("{}"));
  EXPECT_EQ(p.options.dataFile, std::nullopt);
  EXPECT_EQ(p.options.dataDir, "/d");
  EXPECT_EQ(p.options.contentDir, "/c");
  EXPECT_EQ(p.options.resultFile, "/r");
  EXPECT_EQ(p.options.frames, std::optional<long>(10));
  EXPECT_EQ(p.options.seconds, std::optional<double>(2.5));
  EXPECT_EQ(p.options.seed, std::optional<std::uint64_t>(42));
  EXPECT_EQ(p.options.controlPath, "/sock");
  EXPECT_TRUE(p.options.testScenes);
  EXPECT_EQ(p.options.captureFile, "/shot.png");
  // Comparing doubles exactly works here because 0.5, like 2.5 above, has an exact binary form.
  EXPECT_EQ(p.options.captureAt, 0.5);
  EXPECT_FALSE(p.options.headless);

  p = parseCommandLine({"--data", ""});
  EXPECT_EQ(p.options.data, std::optional<std::string>(""));  // an empty extra is still an extra
  p = parseCommandLine({"--virtual-clock"});
  // --headless was not passed: the virtual clock alone switches it on.
  EXPECT_TRUE(p.options.headless);
  EXPECT_FALSE(parseCommandLine({}).options.data.has_value());
}

TEST(CommandLine, HelpVersionAndMistakes) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    const char* error;  // a part of the error text
  };
  // Arguments count in order: -h ahead of --bogus still gives Help.
  const std::vector<Case> cases = {
      {{"--help"}, Action::Help, ""},
      {{"-h", "--bogus"}, Action::Help, ""},
      {{"--version"}, Action::Version, ""},
      {{"--bogus"}, Action::Fail, "unknown option --bogus"},
      {{"data.json"}, Action::Fail, "unknown option data.json"},
      {{"--data"}, Action::Fail, "--data needs a value"},
      {{"--data", "{}", "--data-file", "x"}, Action::Fail, "not both"},
      {{"--frames", "0"}, Action::Fail, "--frames needs a whole number above 0"},
      {{"--frames", "ten"}, Action::Fail, "--frames"},
      {{"--frames", "10x"}, Action::Fail, "--frames"},
      {{"--seconds", "-1"}, Action::Fail, "--seconds"},
      {{"--seconds", "nan"}, Action::Fail, "--seconds"},
      {{"--seed", "-3"}, Action::Fail, "--seed"},
      {{"--headless=yes"}, Action::Fail, "takes no value"},
      {{"--capture-at", "soon"}, Action::Fail, "--capture-at"},
      {{"--data-file", "-", "--control", "-"}, Action::Fail, "both read standard input"},
  };
  for (const Case& c : cases) {
    auto p = parseCommandLine(c.args);
    // Every row needs at least one argument, as front() on an empty list is undefined.
    EXPECT_EQ(p.action, c.action) << c.args.front();
    EXPECT_NE(p.error.find(c.error), std::string::npos) << p.error;
  }
}

// --scene-setting: its forms, its mistakes, and what it makes of a scene's settings document.
TEST(CommandLine, TheSceneSettingOptionSetsOneMemberOfOneScenesSettings) {
  // The value itself holds dots and an equals sign. The scene ends at the first dot and the member
  // at the first equals sign after it; the rest, "?a=b" included, is kept as the value.
  auto parsed = parseCommandLine({"--scene-setting", "Trivella.pingUrl=http://127.0.0.1:5/ping?a=b", "--scene-setting=Trivella.lobbyId=7"});
  ASSERT_EQ(parsed.action, Action::Run) << parsed.error;
  EXPECT_EQ(parsed.options.sceneSettings,
            (std::vector<SceneSetting>{{"Trivella", "pingUrl", "http://127.0.0.1:5/ping?a=b"}, {"Trivella", "lobbyId", "7"}}));
  // In the last form the dot comes after the equals sign, so it belongs to the value and no member
  // is named.
  for (const char* wrong : {"Trivella", "Trivella.pingUrl", ".pingUrl=x", "Trivella.=x", "Trivella=x.y"}) {
    parsed = parseCommandLine({"--scene-setting", wrong});
    EXPECT_EQ(parsed.action, Action::Fail) << wrong;
    EXPECT_NE(parsed.error.find("SCENE.MEMBER=VALUE"), std::string::npos) << wrong;
  }

  const std::string document = R"({"pingUrl":"https://outside.test/","lobbyId":1,"table":{"a":1}})";
  // For Trivella, lobbyId becomes 7 and then 8, as a number; true becomes a boolean, while the
  // address is not valid JSON and stays text. The CallBreak entry must not touch this document.
  const std::vector<SceneSetting> settings = {{"Trivella", "pingUrl", "http://127.0.0.1:5/ping"},
                                              {"Trivella", "lobbyId", "7"},
                                              {"Trivella", "usVariant", "true"},
                                              {"Trivella", "lobbyId", "8"},
                                              {"CallBreak", "lobbyId", "9"}};
  // In place, JSON or text, a new member at the end, the later of two winning.
  EXPECT_EQ(withSceneSettings("Trivella", document, settings),
            R"({"pingUrl":"http://127.0.0.1:5/ping","lobbyId":8,"table":{"a":1},"usVariant":true})");
  // With no setting for the scene, the input comes back as it was, an absent document included.
  // With one, an absent document starts as an empty object.
  EXPECT_EQ(withSceneSettings("Swapfire", document, settings), document);
  EXPECT_EQ(withSceneSettings("Swapfire", std::nullopt, settings), std::nullopt);
  EXPECT_EQ(withSceneSettings("CallBreak", std::nullopt, settings), R"({"lobbyId":9})");
  // A member cannot be set on these, so the text is returned unchanged although CallBreak has a
  // setting.
  for (const char* notAnObject : {"[1,2]", "not json"}) {
    EXPECT_EQ(withSceneSettings("CallBreak", std::string(notAnObject), settings), notAnObject);
  }

  // A scene the player does not have is a mistake of the command line.
  testing::PlayerChild player(TOLVI_PLAYER, {"--headless", "--frames", "5", "--scene-setting", "Trivela.pingUrl=x"});
  ASSERT_TRUE(player.started());
  // The misspelt name has the right form; --frames 5 keeps the run short should it be accepted.
  EXPECT_TRUE(player.readErrUntil("--scene-setting names no game scene Trivela")) << player.err();
  EXPECT_EQ(player.wait(), 1);
}

}  // namespace
}  // namespace tolvi::player
