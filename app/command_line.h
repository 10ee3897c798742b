#pragma once
// The command line of tolvi-player: the host app's start of the activity (its "data" extra and
// the data folders) and the player's own switches. See README.md.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvi::player {

// One member of a scene's settings document set for the run (--scene-setting SCENE.MEMBER=VALUE):
// a local server's own endpoints in place of the shipped ones, without rebuilding the bundle.
struct SceneSetting {
  std::string scene;
  std::string member;
  std::string value;  // JSON; text that is not JSON stands for itself as a JSON string
  bool operator==(const SceneSetting&) const = default;
};

struct PlayerOptions {
  std::optional<std::string> data;      // --data TEXT
  std::optional<std::string> dataFile;  // --data-file PATH ("-": standard input)
  std::string dataDir;                  // --data-dir: the persistent data folder
  std::string contentDir;               // --content-dir: the read-only data folder
  std::string resultFile;               // --result-file
  std::string controlPath;              // --control: the test driver's channel
  std::string captureFile;              // --capture: a PNG of the screen
  double captureAt = 1;                 // --capture-at: after this many seconds of the run
  bool headless = false;
  bool virtualClock = false;  // --virtual-clock: frames of 1/60 s, as fast as they run
  std::optional<long> frames;      // --frames N: stop after N frames
  std::optional<double> seconds;   // --seconds S: stop after S seconds of real time
  std::optional<std::uint64_t> seed;
  bool testScenes = false;  // --test-scenes: also the scenes of the shell's own tests
  std::vector<SceneSetting> sceneSettings;  // --scene-setting, in the order given
};

enum class Action { Run, Help, Version, Fail };

struct ParsedCommandLine {
  Action action = Action::Run;
  PlayerOptions options;
  std::string error;  // for Fail: what is wrong, for the user
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace tolvi::player
