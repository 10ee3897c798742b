// The small components: the sound switches and the deal sound, the screen fit, the log file made
// anew at wake.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pool_rummy_canvas_setting.h"
#include "rummy_world.h"
#include "tolvi/audio/audio_system.h"

namespace PoolRummy::testing {
namespace {

using json = nlohmann::json;

TEST(PoolRummySideFeatures, TheScreenFitFollowsTheAspectRatio) {
  struct Case {
    float w, h, match;
    int sprite;
    float scale;
  };
  // The ratios are about 1.78, 2.0, 2.17 and 1.33. Only the narrowest screen gets match 0 and only
  // the widest gets the larger card scale, while the sprite index does not rise with the ratio:
  // 2.0 takes sprite 0, between 1 and 2.
  for (const Case& c : std::vector<Case>{{1920, 1080, 1, 1, 1.2f}, {2000, 1000, 1, 0, 1.2f}, {2340, 1080, 1, 2, 1.35f},
                                         {1600, 1200, 0, 1, 1.2f}}) {
    const ScreenFit fit = SetMatchRatio(c.w, c.h);
    EXPECT_EQ(fit.matchWidthOrHeight, c.match) << c.w << "x" << c.h;
    EXPECT_EQ(fit.tableSprite, c.sprite) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(fit.cardScale, c.scale) << c.w << "x" << c.h;
  }
}

// A mono 8 kHz 16-bit WAV of 80 silent samples.
std::vector<std::uint8_t> silentWav() {
  std::vector<std::uint8_t> b;
  // Copies exactly four characters without the terminator, so a shorter tag has to be padded, as
  // "fmt " is with its space.
  const auto text = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  // WAV numbers are little-endian, so the low byte goes first: 160 becomes A0 00 00 00.
  const auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
  const auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
  // 80 samples of 2 bytes each; the header sizes below depend on this value.
  const std::uint32_t data = 160;
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes plus 160 of data is 204, less
  // 8 gives 196.
  text("RIFF"); u32(36 + data); text("WAVE");
  text("fmt "); u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
  text("data"); u32(data);
  b.insert(b.end(), data, 0);
  return b;
}

TEST(PoolRummySideFeatures, CardSoundsPlayOnlyWithSoundOnAndTheDealSoundsSeventeenTimes) {
  tolvi::audio::AudioSystem sound{tolvi::audio::makeSilentBackend()};
  RummyWorld w;
  w.load([](json& settings) { settings["gameRunOnSDK"] = false; });
  PoolRummy_AudioManager& audio = *w.network.audio;
  audio.otherAudio = tolvi::core::Object::create("Effects")->addComponent<tolvi::audio::AudioSource>();
  audio.cardMove = tolvi::audio::AudioClip::fromBytes("cardMove", silentWav());
  // Stops here if the clip did not load, since a missing clip could make the silent half below
  // pass for the wrong reason.
  ASSERT_TRUE(audio.cardMove);
  tolvi::audio::AudioSystem* system = &sound;
  system->recorder().clear();
  for (const char* value : {"", "OFF", "on"}) {
    // An empty value skips the write, so the store is then read as it stands; lower-case "on"
    // shows that the match is case-sensitive.
    if (*value) w.store.setString("Sound", value);
    audio.ReadSwitches();
    audio.CardMovement();
    audio.CardDistributeAudio();
    // Two seconds let delayed deal sounds fall due inside their own pass, so none can leak into
    // the count taken with sound on.
    w.advanceGame(2);
  }
  EXPECT_TRUE(system->recorder().calls().empty());
  w.store.setString("Sound", "ON");
  audio.ReadSwitches();
  audio.CardDistributeAudio();
  w.engine.stepFrame(0);
  w.engine.stepFrame(0);
  // Twenty steps of 0.1 s, each with its own frame, leave room for an eighteenth play to show up
  // if there were one.
  for (int i = 0; i < 20; ++i) w.advanceGame(0.1);
  std::size_t plays = 0;
  for (const auto& call : system->recorder().calls()) plays += call.kind == tolvi::audio::SoundCallKind::PlayOneShot;
  EXPECT_EQ(plays, 17u);
}

TEST(PoolRummySideFeatures, TheLogFileOfAnEarlierRunIsDeletedAtWake) {
  RummyWorld w;
  const auto file = w.scope.data() / "PoolRummyLog.text";
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // the load that has to delete it.
  std::ofstream(file) << "an earlier run\n";
  w.load([](json& settings) { settings["gameRunOnSDK"] = false; });
  tolvi::core::logInfo("PoolRummy || a line of this run");
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("an earlier run"), std::string::npos);
  EXPECT_NE(text.find("]PoolRummy || a line of this run"), std::string::npos);
  EXPECT_EQ(text.front(), '[');
}

}  // namespace
}  // namespace PoolRummy::testing
