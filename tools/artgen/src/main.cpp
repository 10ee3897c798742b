// tolvi-artgen: draws the game art into picture sets.
//   tolvi-artgen --fonts DIR --out DIR [--set NAME]...   (every set when none is named)
//   tolvi-artgen --list

#include "sets.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace {

// Returns 2 for main to pass on as the exit code; a run that fails after its arguments were
// accepted exits with 1 instead. An empty problem prints the usage line alone.
int usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "tolvi-artgen: %s\n", problem.c_str());
  std::fprintf(stderr, "usage: tolvi-artgen --fonts DIR --out DIR [--set NAME]... | --list\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  namespace artgen = tolvi::artgen;
  std::string fontsDir, outDir;
  std::vector<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    // Returns at once, so no fonts are needed and options after it are not looked at.
    if (flag == "--list") {
      // The precision in %.*s is an int, hence the cast; it limits the read to the name's own
      // length.
      for (const auto& set : artgen::allSets()) std::printf("%.*s\n", static_cast<int>(set.name.size()), set.name.data());
      return 0;
    }
    // A last argument without a value stops here, before its name is checked: a trailing --out is
    // reported as unexpected.
    if (i + 1 >= argc) return usage("unexpected argument " + flag);
    std::string value = argv[++i];
    if (flag == "--fonts") {
      fontsDir = value;
    } else if (flag == "--out") {
      outDir = value;
    } else if (flag == "--set") {
      wanted.push_back(value);
    } else {
      return usage("unknown option " + flag);
    }
  }
  if (fontsDir.empty() || outDir.empty()) return usage("--fonts and --out are required");
  // Checked before the fonts are opened, so one misspelt name ends the run before anything is
  // drawn.
  for (const auto& name : wanted) {
    bool known = false;
    for (const auto& set : artgen::allSets()) known = known || set.name == name;
    if (!known) return usage("no art set named " + name);
  }

  // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into 1,
  // and 32 cores into 8.
  const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  std::string error;
  auto fonts = artgen::Fonts::open(fontsDir, error);
  if (!fonts) {
    std::fprintf(stderr, "tolvi-artgen: %s\n", error.c_str());
    return 1;
  }
  try {
    for (const auto& maker : artgen::allSets()) {
      // Sets are drawn in the order of allSets(), not of the command line, and naming one twice
      // does not draw it twice.
      bool take = wanted.empty();
      for (const auto& name : wanted) take = take || maker.name == name;
      if (!take) continue;
      artgen::ArtSet set = maker.make(*fonts);
      if (!set.write(outDir, workers, error)) {
        std::fprintf(stderr, "tolvi-artgen: %s\n", error.c_str());
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tolvi-artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
