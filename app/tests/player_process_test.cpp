// tolvi-player run as a process, as the host app would start it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "player_child.h"
#include "tolvi/image/image.h"
#include "tolvi/testkit/temp_folder.h"
#include "tolvi/testkit/zip_writer.h"

namespace tolvi::player {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  // Stays -1 when the pipe cannot be opened, and is -1 too when the command did not exit normally.
  int exitCode = -1;
  std::string out;
};

// The command line goes through the shell, which splits `args` at spaces, so paths in it must hold
// no spaces or shell characters. Only standard output is returned; standard error goes to
// `errFile`, which the shell empties first.
Outcome runPlayer(const std::string& args, const std::string& errFile = "/dev/null") {
  // Every log line on standard error, whatever level the caller's environment asks for.
  const std::string command = "TOLVI_LOG_STDERR=log " + std::string(TOLVI_PLAYER) + " " + args + " 2>" + errFile;
  Outcome run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A file that cannot be opened reads as an empty string, so a check that some text is absent
// proves nothing unless another check shows the file has content.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A content folder with the built shell bundle and a scene bundle carrying "ShellTest" whose
// settings say how the scene ends the run.
class PlayerProcess : public ::testing::Test {
 protected:
  // `endingSettings` goes into the bundle as it stands, under the path the manifest names as the
  // entry of "ShellTest"; the two paths must stay the same.
  void content(const std::string& endingSettings) {
    fs::create_directories(fs::path(folder.file("content")) / "Android");
    fs::copy_file(fs::path(TOLVI_BINARY_DIR) / "content" / "shell.bundle", folder.file("content/shell.bundle"));
    testkit::writeZip(folder.file("content/shelltest.bundle"),
                              {{"manifest.json", R"({"format":1,"kind":"scene","scenes":["ShellTest"],
                                  "assets":{"ShellTest":{"type":"settings","entry":"settings/ShellTest.json"}}})"},
                               {"settings/ShellTest.json", endingSettings}});
  }
  std::string args(const std::string& more) const {
    return "--virtual-clock --test-scenes --data-file " + std::string(TOLVI_SOURCE_DIR) +
           "/config/shell-test.json --content-dir " + folder.file("content") + " --data-dir " + folder.file("data") +
           " --result-file " + folder.file("result.txt") + " " + more;
  }
  testkit::TempFolder folder;
};

TEST_F(PlayerProcess, TheTestSceneEndsTheRunWithItsResult) {
  struct Case {
    const char* settings;
    int exitCode;
    const char* line;
  };
  // The inner value is a string with single quotes and capitalised True and False, not JSON of its
  // own, so the whole line is compared as text.
  const std::vector<Case> cases = {
      {R"({"ending":"hostQuit","isLowInternet":false})", 0,
       R"({"resultCode":-1,"extras":{"callBackFromUnityToRN":"{'data':'game End.', 'score':'0','isLowInternet':False}"}})"},
      {R"({"ending":"hostQuit","isLowInternet":true,"afterSeconds":1})", 0,
       R"({"resultCode":-1,"extras":{"callBackFromUnityToRN":"{'data':'game End.', 'score':'0','isLowInternet':True}"}})"},
      {R"({"ending":"quitApplication"})", 3, R"({"quit":true})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    // copy_file throws when its target exists, so the content of the previous case has to go
    // before content() builds the next.
    fs::remove_all(folder.file("content"));
    content(c.settings);
    const std::string err = folder.file("stderr.txt");
    Outcome run = runPlayer(args("--seconds 30"), err);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, std::string(c.line) + "\n");
    // The result file is left in place between cases, so this also checks that a run replaces the
    // old line and does not add to it.
    EXPECT_EQ(readFile(folder.file("result.txt")), std::string(c.line) + "\n");
    // The scene was reached through the whole start-up; the token never reached the log.
    const std::string log = readFile(err);
    EXPECT_NE(log.find("ShellTest || ending"), std::string::npos) << log;
    EXPECT_EQ(log.find("shell-test-access-token"), std::string::npos);
  }
}

TEST_F(PlayerProcess, WithoutAnExtraTheSplashStaysUntilTheBound) {
  content("{}");
  // args() is not used because it would pass a data file. The capture at 4 seconds falls before
  // the bound of 5, while the run is still going.
  Outcome run = runPlayer("--virtual-clock --content-dir " + folder.file("content") + " --data-dir " + folder.file("data") +
                          " --seconds 5 --capture " + folder.file("splash.png") + " --capture-at 4");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  const std::string png = readFile(folder.file("splash.png"));
  auto shot = image::decode(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 1920);
  EXPECT_EQ(shot->height, 1080);
}

TEST_F(PlayerProcess, TheControlChannelDrivesThePlayer) {
  content("{}");
  testing::PlayerChild player(TOLVI_PLAYER, {"--control", "-", "--virtual-clock", "--content-dir", folder.file("content"),
                                             "--data-dir", folder.file("data"), "--seconds", "60"});
  ASSERT_TRUE(player.started());
  player.write("step 40\n");
  ASSERT_TRUE(player.readOutUntil("ok frame="));
  // The commands are answered in order, so once the error for the last one has arrived, the
  // answers to the first two are in out() as well.
  player.write("state Splash/LoadingText\nnetwork Carrier\nnetwork bogus\n");
  ASSERT_TRUE(player.readOutUntil("error usage: network"));
  player.write("quit\n");
  ASSERT_TRUE(player.readOutUntil(R"({"quit":true})"));
  EXPECT_EQ(player.wait(), 3);
  // The second text spans three answers: the closing brace of the state, the plain ok for Carrier
  // and the start of the error for bogus. It is found only if they follow each other with nothing
  // between.
  for (const char* answer : {R"("text":"Loading)", "}\nok\nerror"}) {
    EXPECT_NE(player.out().find(answer), std::string::npos) << answer << " in " << player.out();
  }
}

TEST_F(PlayerProcess, RunsInARealWindow) {
  if (::access("/usr/bin/xvfb-run", X_OK) != 0) GTEST_SKIP() << "no xvfb-run (scripts/setup installs xvfb)";
  content("{}");
  const std::string err = folder.file("stderr.txt");
  // The X11 libraries SDL loads keep a few blocks for the process: not ours to check for leaks.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 TOLVI_LOG_STDERR=log xvfb-run -a " + std::string(TOLVI_PLAYER) +
                              " --frames 30 --content-dir " + folder.file("content") + " --data-dir " +
                              folder.file("data") + " >/dev/null 2>" + err;
  // std::system returns a wait status, not an exit code, but zero means a normal exit with code 0,
  // so it needs no unpacking.
  EXPECT_EQ(std::system(command.c_str()), 0);
  const std::string log = readFile(err);
  // Finding the boot line also shows that the log was written; in an empty one the search for
  // errors below would pass for nothing.
  EXPECT_NE(log.find("tolvi-player || boot scene shown"), std::string::npos) << log;
  EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
}

TEST(PlayerCommandLine, HelpVersionAndFatalErrors) {
  struct Case {
    const char* args;
    int exitCode;
    // An empty text matches any output, so the two failing cases check the exit code alone.
    const char* out;  // the start of standard output
  };
  for (const Case& c : std::vector<Case>{{"--help", 0, "Usage: tolvi-player"},
                                         {"--version", 0, "tolvi-player "},
                                         {"--no-such-option", 1, ""},
                                         {"--data-file /no/such/file --virtual-clock --frames 1", 1, ""}}) {
    SCOPED_TRACE(c.args);
    Outcome run = runPlayer(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test: "tolvi-player " at the front gives 0, and the same text further in gives npos.
    EXPECT_EQ(run.out.rfind(c.out, 0), 0u) << run.out;
  }
}

}  // namespace
}  // namespace tolvi::player
