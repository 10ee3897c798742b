// tolvi-soundgen: synthesises the game sounds into sound sets beside the generated art.
//   tolvi-soundgen --out DIR

#include <cstdio>
#include <string>

#include "sets.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: tolvi-soundgen --out DIR\n");
    return 2;
  }
  std::string error;
  for (const auto& set : tolvi::soundgen::allSets()) {
    if (!tolvi::soundgen::writeSet(set, argv[2], error)) {
      std::fprintf(stderr, "tolvi-soundgen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
