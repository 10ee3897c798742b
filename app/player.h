#pragma once
// The activity of the host app on a desktop: makes the engine (live clock) and the services the
// shell and the games call on, starts the boot scene and runs frames until the activity ends.
//
// Rules:
// - Exit codes: 0 when the activity finished (its result line printed) or a --frames/--seconds
//   bound stopped the run; 3 on the application quit, closing the window included; 1 on a fatal
//   error.
// - Standard output carries the result line only; every log line goes to standard error.
// - Frames run at the target frame rate a game set, else 60 a second in a window and 240 a second
//   headless: with nothing to draw, short frames keep every wait close to its length.
// - The device's orientation is the UI's; the control channel (--control PATH, "-" for standard
//   input and output) has the UI's commands and "network" for the reachability override.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"

namespace tolvi::player {

inline constexpr int kExitFinished = 0;
inline constexpr int kExitFatal = 1;
inline constexpr int kExitQuit = 3;
inline constexpr int kHeadlessFrameRate = 240;
inline constexpr int kDisplayFrameRate = 60;

// The "data" extra of the options: the text, the file's content, or none. False with `error` set
// when the file cannot be read.
bool readDataExtra(const PlayerOptions& options, std::optional<std::string>& data, std::string& error);

// `document` (the scene's settings from its bundle, none when it has none) with the run's settings
// for `scene` set over it. A document that is no JSON object is logged and kept as it is.
std::optional<std::string> withSceneSettings(std::string_view scene, std::optional<std::string> document,
                                             const std::vector<SceneSetting>& settings);

// Runs the player; returns the exit code.
int runPlayer(const PlayerOptions& options, const std::string& executablePath);

}  // namespace tolvi::player
