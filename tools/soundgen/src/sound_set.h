#pragma once
// A named set of generated sounds, written as one folder: <name>.wav for each sound and an
// index.json the bundler reads as an art set of sounds,
//   {"sounds": {"<name>": {"file": "<name>.wav"}}}

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "synth.h"

namespace tolvi::soundgen {

struct Sound {
  std::string name;
  std::function<Samples()> make;
};

struct SoundSet {
  std::string name;
  std::vector<Sound> sounds;
};

// Writes the folder `root`/<set name>; false with `error` set when a file cannot be written.
bool writeSet(const SoundSet& set, const std::filesystem::path& root, std::string& error);

}  // namespace tolvi::soundgen
