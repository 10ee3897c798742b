// tolvi-player started as the host starts it, headless on the real clock, with the shell's test
// scene (which ends the run at once): how long until the boot scene's splash is up, and how much
// the whole start-up adds to its 3 s of waits (1 s, 0.5 s, 1.5 s) up to the scene loaded by name.
// And the same start up to the end of the Call Break table's first frame (no server: the table is
// built and shown while its connection is refused), with a new data folder (the preference store
// made anew, as on a first run) and with the folder of an earlier run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "player_child.h"
#include "tolvi/testkit/temp_folder.h"
#include "tolvi/testkit/zip_writer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kSpecifiedWaits = 3.0;

// A content folder with the built shell bundle and the test scene's bundle.
const tolvi::testkit::TempFolder& content() {
  static tolvi::testkit::TempFolder folder;
  static bool made = [] {
    fs::create_directories(fs::path(folder.file("content")) / "Android");
    fs::copy_file(fs::path(TOLVI_BINARY_DIR) / "content" / "shell.bundle", folder.file("content/shell.bundle"),
                  fs::copy_options::overwrite_existing);
    tolvi::testkit::writeZip(
        folder.file("content/shelltest.bundle"),
        {{"manifest.json", R"({"format":1,"kind":"scene","scenes":["ShellTest"],
            "assets":{"ShellTest":{"type":"settings","entry":"settings/ShellTest.json"}}})"},
         {"settings/ShellTest.json", R"({"ending":"hostQuit"})"}});
    return true;
  }();
  (void)made;
  return folder;
}

std::unique_ptr<tolvi::player::testing::PlayerChild> start() {
  const auto& folder = content();
  return std::make_unique<tolvi::player::testing::PlayerChild>(
      TOLVI_PLAYER,
      std::vector<std::string>{"--headless", "--test-scenes", "--data-file",
                               std::string(TOLVI_SOURCE_DIR) + "/config/shell-test.json", "--content-dir",
                               folder.file("content"), "--data-dir", folder.file("data"), "--seconds", "20"},
      std::vector<std::string>{"TOLVI_LOG_STDERR=log"});
}

// Call Break against no server (the configuration's port 0), its bundles where the build put them.
std::unique_ptr<tolvi::player::testing::PlayerChild> startCallBreak(const std::string& dataDir) {
  return std::make_unique<tolvi::player::testing::PlayerChild>(
      TOLVI_PLAYER,
      std::vector<std::string>{"--headless", "--data-file", std::string(TOLVI_SOURCE_DIR) + "/config/callbreak.json",
                               "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir", dataDir,
                               "--seconds", "20"},
      std::vector<std::string>{"TOLVI_LOG_STDERR=log"});
}

// Each iteration's time: from the spawn to `marker` on the child's standard output or error, less
// `offset` seconds. A child that is not done by then is stopped.
template <class StartChild>
void timeUntil(benchmark::State& state, bool onOutput, const std::string& marker, double offset, StartChild startChild) {
  for (auto _ : state) {
    const auto begin = Clock::now();
    auto child = startChild();
    if (!child->started() || !(onOutput ? child->readOutUntil(marker) : child->readErrUntil(marker))) {
      state.SkipWithError(("the player wrote no " + marker).c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count() - offset);
    child->wait(!onOutput);
  }
}

// From the spawn to the first frame with the boot scene.
void BM_SplashReached(benchmark::State& state) {
  timeUntil(state, false, "tolvi-player || boot scene shown", 0, start);
}

// From the spawn to the result line of the test scene's host quit, less the 3 s of waits.
void BM_StartUpBeyondItsWaits(benchmark::State& state) {
  timeUntil(state, true, "callBackFromUnityToRN", kSpecifiedWaits, start);
}

constexpr const char* kTableShown = "tolvi-player || scene CallBreak shown";

// From the spawn to the end of the Call Break scene's first frame, less the 3 s of waits: each
// run with a data folder of its own, made by that run.
void BM_CallBreakTableFirstRun(benchmark::State& state) {
  static tolvi::testkit::TempFolder folder;
  int run = 0;
  timeUntil(state, false, kTableShown, kSpecifiedWaits,
            [&] { return startCallBreak(folder.file("data" + std::to_string(run++))); });
}

// The same, every run with the data folder the first one made.
void BM_CallBreakTableAgain(benchmark::State& state) {
  static tolvi::testkit::TempFolder folder;
  const std::string data = folder.file("data");
  startCallBreak(data)->readErrUntil(kTableShown);
  timeUntil(state, false, kTableShown, kSpecifiedWaits, [&] { return startCallBreak(data); });
}

BENCHMARK(BM_SplashReached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_StartUpBeyondItsWaits)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_CallBreakTableFirstRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_CallBreakTableAgain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
