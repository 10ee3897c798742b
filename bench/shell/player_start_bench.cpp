// tolvi-player started as the host starts it, headless on the real clock, with the shell's test
// scene (which ends the run at once): how long until the boot scene's splash is up, and how much
// the whole start-up adds to its 3 s of waits (1 s, 0.5 s, 1.5 s) up to the scene loaded by name.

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

// Each iteration's time: from the spawn to `marker` on the child's standard output or error, less
// `offset` seconds. A child that is not done by then is stopped.
void timeUntil(benchmark::State& state, bool onOutput, const std::string& marker, double offset) {
  for (auto _ : state) {
    const auto begin = Clock::now();
    auto child = start();
    if (!child->started() || !(onOutput ? child->readOutUntil(marker) : child->readErrUntil(marker))) {
      state.SkipWithError(("the player wrote no " + marker).c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count() - offset);
    child->wait(!onOutput);
  }
}

// From the spawn to the first frame with the boot scene.
void BM_SplashReached(benchmark::State& state) { timeUntil(state, false, "tolvi-player || boot scene shown", 0); }

// From the spawn to the result line of the test scene's host quit, less the 3 s of waits.
void BM_StartUpBeyondItsWaits(benchmark::State& state) {
  timeUntil(state, true, "callBackFromUnityToRN", kSpecifiedWaits);
}

BENCHMARK(BM_SplashReached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_StartUpBeyondItsWaits)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
