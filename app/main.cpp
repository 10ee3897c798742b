// tolvi-player: the host app's activity on a desktop. See README.md for the command line.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/host/host_bridge.h"

namespace {

const char* kUsage = R"(Usage: tolvi-player [options]

Starts the game client as the host app's activity would.

  --data TEXT          the intent extra "data" (the host configuration JSON)
  --data-file PATH     read the intent extra "data" from PATH ("-" reads standard input)
  --data-dir PATH      the persistent data folder (default: $XDG_DATA_HOME/tolvi-player)
  --content-dir PATH   the read-only data folder holding "Android/<bundle files>"
  --result-file PATH   also write the activity result line to PATH
  --headless           no window: same tree, layout, timers; PNG capture on request
  --frames N           headless: stop after N frames
  --help               this text
  --version            the version

On finish the activity result is printed as one JSON line on standard output and the
player exits 0; the application quit prints {"quit":true} and exits 3; a fatal error
exits 1.
)";

struct Options {
  std::optional<std::string> data;
  std::string resultFile;
  bool headless = false;
  long frames = 600;  // ten seconds at 60 frames per second
};

bool readFile(const std::string& path, std::string& out) {
  if (path == "-") {
    std::stringstream ss;
    ss << std::cin.rdbuf();
    out = ss.str();
    return true;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "tolvi-player: %s needs a value\n", name);
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("tolvi-player %s\n", TOLVI_VERSION);
      return 0;
    } else if (a == "--data") {
      auto v = value("--data");
      if (!v) return 1;
      options.data = *v;
    } else if (a == "--data-file") {
      auto v = value("--data-file");
      if (!v) return 1;
      std::string text;
      if (!readFile(*v, text)) {
        std::fprintf(stderr, "tolvi-player: cannot read %s\n", v->c_str());
        return 1;
      }
      options.data = text;
    } else if (a == "--result-file") {
      auto v = value("--result-file");
      if (!v) return 1;
      options.resultFile = *v;
    } else if (a == "--data-dir" || a == "--content-dir") {
      if (!value(a.c_str())) return 1;
    } else if (a == "--headless") {
      options.headless = true;
    } else if (a == "--frames") {
      auto v = value("--frames");
      if (!v) return 1;
      options.frames = std::atol(v->c_str());
    } else {
      std::fprintf(stderr, "tolvi-player: unknown option %s (see --help)\n", a.c_str());
      return 1;
    }
  }

  tolvi::core::Engine engine(tolvi::core::Engine::Options{.manualClock = true});
  tolvi::host::HostBridge bridge(options.data);
  tolvi::host::HostBridge::setCurrent(&bridge);
  int exitCode = 0;
  bridge.onEnd = [&](tolvi::host::Ending ending, const tolvi::host::ActivityResult& result) {
    std::string line = tolvi::host::resultLine(ending, result);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (!options.resultFile.empty()) std::ofstream(options.resultFile) << line << "\n";
    exitCode = ending == tolvi::host::Ending::QuitApplication ? 3 : 0;
  };

  tolvi::core::logInfo(std::string("tolvi-player || boot || ") +
                       (bridge.hasExtra("data") ? "a host configuration was given"
                                                : "no host configuration: nothing is loaded"));
  for (long frame = 0; frame < options.frames && !engine.finished(); ++frame) engine.stepFrame(1.0 / 60);
  tolvi::host::HostBridge::setCurrent(nullptr);
  return exitCode;
}
