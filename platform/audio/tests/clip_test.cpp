/*
 * Checks that AudioClip::fromBytes works out format and length from encoded bytes, and refuses
 * bytes it can't recognise with one log message. The inputs are built by the helpers in
 * sound_bytes.h, some of them cut short or mislabelled.
 */
#include <gtest/gtest.h>

#include <string>

#include "sound_bytes.h"
#include "tolvi/audio/clip.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::audio {
namespace {

TEST(AudioClip, LengthComesFromTheHeaders) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    AudioClip::Format format;
    double length;
  };
  // Lengths are frames over rate, whatever the channel count: the Ogg case is 96000 / 48000 = 2
  // seconds.
  const Case cases[] = {
      {"mono", testing::wav(0.5, 22050, 1), AudioClip::Format::Wav, 0.5},
      {"stereo with a padded chunk", testing::wav(0.25, 44100, 2, true), AudioClip::Format::Wav, 0.25},
      {"ogg vorbis", testing::oggStream("vorbis", 48000, 96000), AudioClip::Format::OggVorbis, 2.0},
  };
  for (const Case& c : cases) {
    auto clip = AudioClip::fromBytes(c.name, c.bytes);
    ASSERT_TRUE(clip) << c.name;
    EXPECT_EQ(clip->format(), c.format) << c.name;
    EXPECT_NEAR(clip->length(), c.length, 1e-4) << c.name;
    EXPECT_EQ(clip->name(), c.name);
  }
}

TEST(AudioClip, ATruncatedDataChunkCountsWhatIsThere) {
  auto bytes = testing::wav(1, 8000);
  // One second is 16000 data bytes. The header still claims them all, but the 8000 left hold 4000
  // frames, or 0.5 seconds.
  bytes.resize(bytes.size() - 8000);  // half the samples are missing
  auto clip = AudioClip::fromBytes("cut", bytes);
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.5, 1e-3);
}

TEST(AudioClip, BytesThatAreNoSoundAreRefusedWithALogLine) {
  auto riffOnly = testing::wav(0.1);
  // Keeps the RIFF tag, the size and the WAVE tag, with no chunk after them.
  riffOnly.resize(12);
  const std::vector<std::uint8_t> cases[] = {
      {},
      riffOnly,
      {'h', 'e', 'l', 'l', 'o'},
      testing::oggStream("opusXY", 48000, 100),
      {'O', 'g', 'g', 'S', 0, 0},
  };
  for (const auto& bytes : cases) {
    testkit::LogCapture log;
    EXPECT_FALSE(AudioClip::fromBytes("Click", bytes));
    EXPECT_TRUE(log.contains("Audio || clip Click is neither WAV nor OGG Vorbis"));
  }
}

}  // namespace
}  // namespace tolvi::audio
