/*
 * Runs the SDL mixer backend against SDL's dummy driver, a driver that does not exist and a
 * library that fails to load. In the last two cases play() must still give working voices, kept by
 * the silent backend, and the reason must be logged once. Each test sets SDL_AUDIODRIVER before
 * making its backend, because the environment is shared by the whole process and SDL reads the
 * driver's name from it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "mixer_library.h"
#include "sound_bytes.h"
#include "tolvi/audio/backend.h"
#include "tolvi/core/engine.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::audio {
namespace {

// SDL's dummy driver: a real mixer without a sound card (CI has none).
TEST(SdlMixerBackend, PlaysStopsAndResamplesOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testkit::LogCapture log;
  auto backend = makeSdlMixerBackend();
  auto clip = AudioClip::fromBytes("Tone", testing::wav(2, 22050, 2));
  AudioBackend::Voice a = backend->play(clip, {});
  // On failure the last log line is printed, which is where the backend's reason would be.
  ASSERT_NE(a, 0u) << (log.texts().empty() ? "" : log.texts().back());
  EXPECT_EQ(backend->name(), "sdl_mixer");
  // Settings are volume, pitch, loop and muted. This voice loops, so it can't run out before the
  // last check.
  AudioBackend::Voice b = backend->play(clip, {0.5f, 2.0f, true, false});
  EXPECT_TRUE(backend->playing(a));
  EXPECT_TRUE(backend->playing(b));
  backend->setPaused(a, true);
  EXPECT_TRUE(backend->playing(a)) << "a paused voice has not finished";
  backend->apply(b, {0.2f, 2.0f, true, true});
  backend->stop(a);
  EXPECT_FALSE(backend->playing(a));
  EXPECT_TRUE(backend->playing(b));
}

TEST(SdlMixerBackend, AClipThatDoesNotDecodeIsLoggedAndPlaysNothing) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testkit::LogCapture log;
  auto backend = makeSdlMixerBackend();
  // 77 is written as the format field of the header. fromBytes accepts the clip all the same, so
  // the failure shows up at play.
  auto clip = AudioClip::fromBytes("Broken", testing::wav(0.1, 8000, 1, false, 77));
  ASSERT_TRUE(clip) << "the headers are fine; the encoding is not";
  EXPECT_EQ(backend->play(clip, {}), 0u);
  EXPECT_TRUE(log.contains("Audio || clip Broken could not be decoded"));
}

TEST(SdlMixerBackend, WithoutAnAudioDeviceItGoesOnSilently) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  core::Engine engine;
  testkit::LogCapture log;
  auto backend = makeSdlMixerBackend();
  auto clip = AudioClip::fromBytes("Tone", testing::wav(1, 8000));
  AudioBackend::Voice v = backend->play(clip, {});
  EXPECT_NE(v, 0u);
  EXPECT_EQ(backend->name(), "silent");
  EXPECT_TRUE(backend->playing(v));
  // One step of 1.5 seconds takes the engine past the end of the 1 second clip, which shows that
  // the silent voice runs on engine time.
  engine.stepFrame(1.5);
  EXPECT_FALSE(backend->playing(v));
  EXPECT_EQ(log.count("Audio || no audio device, sound is off"), 1u);
  backend->play(clip, {});
  EXPECT_EQ(log.count("Audio || no audio device, sound is off"), 1u) << "said once";
}

TEST(SdlMixerBackend, WithoutTheLibraryItGoesOnSilently) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  core::Engine engine;
  testkit::LogCapture log;
  // Stands in for the library loader: null means failure, and the text put in error must come back
  // at the end of the log line.
  auto backend = makeSdlMixerBackend([](std::string& error) -> const MixerLibrary* {
    error = "libSDL2_mixer-2.0.so.0: cannot open shared object file";
    return nullptr;
  });
  auto clip = AudioClip::fromBytes("Tone", testing::wav(1, 8000));
  AudioBackend::Voice v = backend->play(clip, {});
  EXPECT_NE(v, 0u);
  EXPECT_EQ(backend->name(), "silent");
  EXPECT_TRUE(backend->playing(v));
  backend->setPaused(v, true);
  backend->stop(v);
  EXPECT_FALSE(backend->playing(v));
  backend->play(clip, {});
  EXPECT_EQ(log.count("Audio || no SDL_mixer, sound is off || libSDL2_mixer-2.0.so.0: cannot open shared object file"), 1u);
}

}  // namespace
}  // namespace tolvi::audio
