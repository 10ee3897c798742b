// The generated sound sets: well-formed 16-bit PCM files, an index naming each, the same bytes on
// every run, and sounds that are neither silent nor clipped.

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "sets.h"
#include "wav.h"

namespace tolvi::soundgen {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Walks from the last byte back so that the one at `at` ends lowest, undoing put() in wav.cpp:
// 0x34, 0x12 gives 0x1234. The unsigned char cast keeps bytes from 0x80 up from sign-extending
// over the rest of v.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

TEST(SoundGen, EverySetIsWrittenTheSameWayEachRun) {
  // The process id keeps test processes running at the same time out of each other's files.
  const fs::path root = fs::temp_directory_path() / ("soundgen-" + std::to_string(::getpid()));
  std::string error;
  for (const SoundSet& set : allSets()) {
    SCOPED_TRACE(set.name);
    ASSERT_TRUE(writeSet(set, root / "a", error)) << error;
    ASSERT_TRUE(writeSet(set, root / "b", error)) << error;
    for (const Sound& sound : set.sounds) {
      SCOPED_TRACE(sound.name);
      const std::string bytes = readFile(root / "a" / set.name / (sound.name + ".wav"));
      EXPECT_EQ(bytes, readFile(root / "b" / set.name / (sound.name + ".wav"))) << "no clock, no randomness";
      // Stops here on a short file, since the header reads below index up to byte 43.
      ASSERT_GT(bytes.size(), 44u);
      EXPECT_EQ(bytes.substr(0, 4), "RIFF");
      // The RIFF size leaves out its own tag and size field, 8 bytes.
      EXPECT_EQ(le(bytes, 4, 4), bytes.size() - 8);
      EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
      EXPECT_EQ(le(bytes, 20, 2), 1u) << "PCM";
      EXPECT_EQ(le(bytes, 22, 2), 1u) << "one channel";
      EXPECT_EQ(le(bytes, 24, 4), static_cast<std::uint32_t>(kRate));
      EXPECT_EQ(le(bytes, 34, 2), 16u);
      EXPECT_EQ(bytes.substr(36, 4), "data");
      EXPECT_EQ(le(bytes, 40, 4), bytes.size() - 44);
      int loudest = 0;
      for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        // The int16_t cast restores the sign: 0x8001 is read as 32769 and becomes -32767, a
        // loudness of 32767.
        loudest = std::max(loudest, std::abs(static_cast<int>(static_cast<std::int16_t>(le(bytes, at, 2)))));
      }
      EXPECT_GT(loudest, 8000) << "audible";
      // encodeWav turns a sample at or beyond full scale into 32767 or -32767, so a peak must stay
      // below that.
      EXPECT_LT(loudest, 32767) << "not clipped";
      const std::string index = readFile(root / "a" / set.name / "index.json");
      EXPECT_NE(index.find("\"" + sound.name + "\":{\"file\":\"" + sound.name + ".wav\"}"), std::string::npos) << index;
    }
  }
  fs::remove_all(root);
}

TEST(SoundGen, SamplesBeyondFullScaleAreClipped) {
  const auto bytes = encodeWav({2.0f, -2.0f, 0.5f});
  // 44 header bytes and three 2-byte samples; the copy below relies on those 6 bytes being there.
  ASSERT_EQ(bytes.size(), 50u);
  std::int16_t values[3];
  std::memcpy(values, bytes.data() + 44, sizeof values);
  EXPECT_EQ(values[0], 32767);
  EXPECT_EQ(values[1], -32767);
  // 0.5 * 32767 is 16383.5, which lround takes away from zero.
  EXPECT_EQ(values[2], 16384);
}

}  // namespace
}  // namespace tolvi::soundgen
