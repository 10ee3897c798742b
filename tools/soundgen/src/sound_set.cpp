/*
 * Renders each sound of a set, encodes it as WAV and writes it to the set's folder. The index goes
 * out last, so a sound that fails to write stops the set before its index is touched.
 */
#include "sound_set.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "wav.h"

namespace tolvi::soundgen {

namespace fs = std::filesystem;

namespace {

bool writeFile(const fs::path& file, const void* data, std::size_t size, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Also catches a failed open, since the stream then stays in its failed state through the write.
  if (!out) error = file.string() + ": cannot be written";
  return static_cast<bool>(out);
}

}  // namespace

bool writeSet(const SoundSet& set, const fs::path& root, std::string& error) {
  const fs::path folder = root / set.name;
  std::error_code ec;
  // The error code isn't read here; a folder that couldn't be made shows up as a failed write
  // below.
  fs::create_directories(folder, ec);
  nlohmann::json sounds = nlohmann::json::object();
  for (const Sound& sound : set.sounds) {
    const std::string file = sound.name + ".wav";
    const std::vector<std::uint8_t> bytes = encodeWav(sound.make());
    if (!writeFile(folder / file, bytes.data(), bytes.size(), error)) return false;
    sounds[sound.name] = {{"file", file}};
  }
  const std::string index = nlohmann::json{{"sounds", sounds}}.dump();
  return writeFile(folder / "index.json", index.data(), index.size(), error);
}

}  // namespace tolvi::soundgen
