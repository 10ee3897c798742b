// tolvi-player: the host app's activity on a desktop. See README.md for the command line.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "command_line.h"
#include "player.h"

int main(int argc, char** argv) {
  using namespace tolvi::player;
  // Skips argv[0], the program's own path, which runPlayer gets separately to look for the content
  // folder.
  ParsedCommandLine parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (parsed.action) {
    case Action::Help:
      std::fputs(kUsage, stdout);
      return 0;
    case Action::Version:
      std::printf("tolvi-player %s\n", TOLVI_VERSION);
      return 0;
    case Action::Fail:
      // Errors go to standard error, which keeps standard output free for the result line.
      std::fprintf(stderr, "tolvi-player: %s\n", parsed.error.c_str());
      return kExitFatal;
    case Action::Run:
      break;
  }
  // An exception that left main would end in std::terminate; caught here, it becomes a message and
  // exit code 1.
  try {
    return runPlayer(parsed.options, argv[0]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tolvi-player: fatal error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "tolvi-player: fatal error\n");
  }
  return kExitFatal;
}
