// tolvi-player started as the host starts it, headless on the real clock, with the shell's test
// scene (which ends the run at once): how long until the boot scene's splash is up, and how much
// the whole start-up adds to its 3 s of waits (1 s, 0.5 s, 1.5 s) up to the scene loaded by name.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "zip_writer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kSpecifiedWaits = 3.0;

// A content folder with the built shell bundle and the test scene's bundle.
const tolvi::bundle::testing::TempFolder& content() {
  static tolvi::bundle::testing::TempFolder folder;
  static bool made = [] {
    fs::create_directories(fs::path(folder.file("content")) / "Android");
    fs::copy_file(fs::path(TOLVI_BINARY_DIR) / "content" / "shell.bundle", folder.file("content/shell.bundle"),
                  fs::copy_options::overwrite_existing);
    tolvi::bundle::testing::writeZip(
        folder.file("content/shelltest.bundle"),
        {{"manifest.json", R"({"format":1,"kind":"scene","scenes":["ShellTest"],
            "assets":{"ShellTest":{"type":"settings","entry":"settings/ShellTest.json"}}})"},
         {"settings/ShellTest.json", R"({"ending":"hostQuit"})"}});
    return true;
  }();
  (void)made;
  return folder;
}

struct Child {
  pid_t pid = -1;
  int out = -1;  // standard output
  int err = -1;  // standard error
};

Child start() {
  const auto& folder = content();
  std::vector<std::string> args = {TOLVI_PLAYER,   "--headless",
                                   "--test-scenes", "--data-file",
                                   std::string(TOLVI_SOURCE_DIR) + "/config/shell-test.json",
                                   "--content-dir", folder.file("content"),
                                   "--data-dir",    folder.file("data"),
                                   "--seconds",     "20"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  ::setenv("TOLVI_LOG_STDERR", "log", 1);
  Child child;
  if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  child.out = out[0];
  child.err = err[0];
  return child;
}

// Reads `fd` until its text holds `marker`; false at the end of the stream.
bool readUntil(int fd, const std::string& marker) {
  std::string text;
  char buffer[4096];
  while (text.find(marker) == std::string::npos) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

void finish(Child& child, bool kill) {
  if (kill) ::kill(child.pid, SIGTERM);
  int status = 0;
  ::waitpid(child.pid, &status, 0);
  ::close(child.out);
  ::close(child.err);
}

// Each iteration's time: from the spawn to `marker` on the child's standard output or error, less
// `offset` seconds. A child that is not done by then is stopped.
void timeUntil(benchmark::State& state, bool onOutput, const std::string& marker, double offset) {
  for (auto _ : state) {
    const auto begin = Clock::now();
    Child child = start();
    if (child.pid < 0 || !readUntil(onOutput ? child.out : child.err, marker)) {
      state.SkipWithError(("the player wrote no " + marker).c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count() - offset);
    finish(child, !onOutput);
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
