#pragma once
// A player driven through its control channel: started headless (on the virtual clock, or on the
// wall clock for a game whose timers run on real time) with the channel on its stdin, then
// stepped, searched and tapped until its run ends.

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "player_child.h"
#include "sample_configuration.h"
#include "tolvi/testkit/node_server.h"
#include "tolvi/testkit/temp_folder.h"

namespace tolvi::player::testing {

// The game's sample configuration pointed at the scripted server, written into `folder`.
inline PlayerChild controlledPlayer(std::string_view sample, const testkit::NodeServer& server, testkit::TempFolder& folder,
                                    bool virtualClock = true) {
  const nlohmann::json config = sampleConfiguration(sample, server.port());
  std::ofstream(folder.file("config.json")) << config.dump();
  std::vector<std::string> args = {"--headless", "--control", "-", "--data-file", folder.file("config.json"),
                                   "--content-dir", std::string(TOLVI_BINARY_DIR) + "/content", "--data-dir",
                                   folder.file("data"), "--seconds", "900"};
  if (virtualClock) args.insert(args.begin() + 1, "--virtual-clock");
  return PlayerChild(TOLVI_PLAYER, args, {"TOLVI_LOG_STDERR=error"});
}

// Taps the button until the run ends and its result line is out: a tap before the button is shown
// finds nothing to press. Each round ends with an answer of its own.
inline bool tapUntilTheResult(PlayerChild& player, const std::string& button, int rounds, int frames = 30) {
  for (int round = 0; round < rounds && player.out().find("resultCode") == std::string::npos; ++round) {
    const std::string marker = "no object Round" + std::to_string(round) + "\n";
    player.write("step " + std::to_string(frames) + "\ntap " + button + "\nfind Round" + std::to_string(round) + "\n");
    if (!player.readOutUntil(marker)) break;
  }
  return player.readOutUntil("}}\n");
}

// Steps until the object is in the scene: the bundle and the scene load on their own time.
inline bool stepUntilFound(PlayerChild& player, const std::string& path, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    const std::string marker = "Probe" + std::to_string(round) + "\n";
    player.write("step 30\nfind " + path + "\nfind Probe" + std::to_string(round) + "\n");
    if (!player.readOutUntil(marker)) return false;
    if (player.out().find("ok " + path + "\n") != std::string::npos) return true;
  }
  return false;
}

// What a failed run leaves to read: the end of the player's output, its errors, the server's lines.
inline std::string runReport(const PlayerChild& player, const testkit::NodeServer& server) {
  const std::string& out = player.out();
  std::string text = out.substr(out.size() > 3000 ? out.size() - 3000 : 0) + "\n--- stderr:\n" + player.err() + "\n--- server:\n";
  for (const std::string& line : server.lines()) text += line + "\n";
  return text;
}

}  // namespace tolvi::player::testing
