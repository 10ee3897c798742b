#include <gtest/gtest.h>

#include <map>

#include "sound_bytes.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/audio/source.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/object.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::audio {
namespace {

// Keeps the state of every voice so a test can see what is audible.
class FakeBackend final : public AudioBackend {
 public:
  struct VoiceState {
    std::string clip;
    SoundSettings settings;
    bool paused = false;
    bool stopped = false;
  };
  std::map<Voice, VoiceState> voices;

  std::string_view name() const override { return "fake"; }
  Voice play(const std::shared_ptr<const AudioClip>& clip, const SoundSettings& s) override {
    voices[next_] = {clip->name(), s};
    return next_++;
  }
  void stop(Voice v) override { voices.at(v).stopped = true; }
  void setPaused(Voice v, bool paused) override { voices.at(v).paused = paused; }
  void apply(Voice v, const SoundSettings& s) override { voices.at(v).settings = s; }
  bool playing(Voice v) const override { return !voices.at(v).stopped; }

  // Voices that would be heard now.
  std::vector<std::string> audible() const {
    std::vector<std::string> out;
    for (const auto& [id, v] : voices) {
      if (!v.stopped && !v.paused && !v.settings.muted && v.settings.volume > 0) out.push_back(v.clip);
    }
    return out;
  }

 private:
  Voice next_ = 1;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    auto fake = std::make_unique<FakeBackend>();
    backend = fake.get();
    system = std::make_unique<AudioSystem>(std::move(fake));
    source = core::Object::create("Canvas")->addComponent<AudioSource>();
    source->setClip(music);
  }

  std::shared_ptr<const AudioClip> clip(const char* name, double seconds) {
    return AudioClip::fromBytes(name, testing::wav(seconds, 8000));
  }

  core::Engine engine;
  FakeBackend* backend = nullptr;
  std::unique_ptr<AudioSystem> system;
  std::shared_ptr<const AudioClip> music = clip("Music", 2);
  std::shared_ptr<const AudioClip> click = clip("Click", 0.1);
  AudioSource* source = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(AudioSourceTest, MuteCoversOneShotsPlayingAndNew) {
  source->play();
  source->playOneShot(click);
  EXPECT_EQ(backend->audible(), (Strings{"Music", "Click"}));
  source->setMute(true);
  source->playOneShot(click, 0.5f);
  EXPECT_TRUE(backend->audible().empty());
  source->setMute(false);
  EXPECT_EQ(backend->audible(), (Strings{"Music", "Click", "Click"}));
  EXPECT_FLOAT_EQ(backend->voices.rbegin()->second.settings.volume, 0.5f);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndTheSourcesOneShotsOnly) {
  auto* other = core::Object::create("Other")->addComponent<AudioSource>();
  source->play();
  source->playOneShot(click);
  other->playOneShot(click);
  source->stop();
  EXPECT_EQ(backend->audible(), (Strings{"Click"}));
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, InactiveDisabledAndDestroyedSourcesStop) {
  struct Case {
    const char* name;
    void (*end)(AudioSource*);
  };
  const Case cases[] = {
      {"object hidden", [](AudioSource* s) { s->object().setActive(false); }},
      {"parent hidden", [](AudioSource* s) { s->object().parent()->setActive(false); }},
      {"disabled", [](AudioSource* s) { s->setEnabled(false); }},
      {"destroyed", [](AudioSource* s) { core::destroyImmediate(&s->object()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* parent = core::Object::create("Parent");
    auto* s = core::Object::create("Speaker", parent)->addComponent<AudioSource>();
    s->setClip(music);
    s->play();
    s->playOneShot(click);
    c.end(s);
    EXPECT_TRUE(backend->audible().empty());
  }
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAHiddenObject) {
  testkit::LogCapture log;
  source->setClip(nullptr);
  source->play();
  source->setClip(music);
  source->object().setActive(false);
  source->play();
  source->playOneShot(click);
  EXPECT_TRUE(backend->voices.empty());
  EXPECT_TRUE(log.contains("Audio || Canvas has no clip to play"));
  EXPECT_TRUE(log.contains("Audio || Canvas is not active; Music does not play"));
  EXPECT_TRUE(system->recorder().calls().empty());
}

TEST_F(AudioSourceTest, PauseHoldsClipAndOneShots) {
  source->play();
  source->playOneShot(click);
  source->pause();
  EXPECT_TRUE(backend->audible().empty());
  EXPECT_FALSE(source->isPlaying());
  source->playOneShot(click);
  EXPECT_TRUE(backend->audible().empty()) << "a one-shot of a paused source waits too";
  source->unpause();
  EXPECT_EQ(backend->audible().size(), 3u);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, EveryCallIsRecordedWithSourceClipVolumeLoopAndMute) {
  auto* parent = core::Object::create("Table");
  auto* s = core::Object::create("Sfx", parent)->addComponent<AudioSource>();
  s->setClip(music);
  s->setLoop(true);
  s->setVolume(0.8f);
  s->setVolume(0.8f);  // unchanged: not recorded
  s->play();
  s->setMute(true);
  s->playOneShot(click, 0.5f);
  s->setPitch(9);
  s->stop();
  std::vector<std::string> kinds;
  for (const SoundCall& c : system->recorder().callsOf("Table/Sfx")) kinds.emplace_back(soundCallName(c.kind));
  EXPECT_EQ(kinds, (Strings{"settings", "settings", "play", "settings", "playOneShot", "settings", "stop"}));
  auto calls = system->recorder().callsOf("Table/Sfx");
  EXPECT_EQ(calls[2].clip, "Music");
  EXPECT_TRUE(calls[2].loop);
  EXPECT_FALSE(calls[2].muted);
  EXPECT_FLOAT_EQ(calls[2].volume, 0.8f);
  EXPECT_EQ(calls[4].clip, "Click");
  EXPECT_TRUE(calls[4].muted);
  EXPECT_FALSE(calls[4].loop);
  EXPECT_FLOAT_EQ(calls[4].volume, 0.4f);
  EXPECT_FLOAT_EQ(calls[5].pitch, AudioSource::kMaxPitch);
}

TEST(SilentBackend, VoicesLastTheirLengthOverPitchPausedTimeLeftOut) {
  core::Engine engine;
  AudioSystem system(makeSilentBackend());
  auto* s = core::Object::create("Music")->addComponent<AudioSource>();
  s->setClip(AudioClip::fromBytes("Theme", testing::wav(1, 8000)));
  s->play();
  testkit::runFor(engine, 0.5, 0.125);
  s->pause();
  testkit::runFor(engine, 5, 0.25);
  s->unpause();
  testkit::runFor(engine, 0.375, 0.125);
  EXPECT_TRUE(s->isPlaying());
  testkit::runFor(engine, 0.25, 0.125);
  EXPECT_FALSE(s->isPlaying());

  s->setPitch(2);
  s->play();
  testkit::runFor(engine, 0.5, 0.125);
  EXPECT_FALSE(s->isPlaying()) << "twice as fast";
  s->setPitch(1);
  s->setLoop(true);
  s->play();
  testkit::runFor(engine, 10, 0.25);
  EXPECT_TRUE(s->isPlaying());
}

TEST(AudioWithoutSystem, SourcesStaySilent) {
  core::Engine engine;
  auto* s = core::Object::create("Music")->addComponent<AudioSource>();
  s->setClip(AudioClip::fromBytes("Theme", testing::wav(1, 8000)));
  s->play();
  s->playOneShot(s->clip());
  EXPECT_FALSE(s->isPlaying());
  s->stop();
}

}  // namespace
}  // namespace tolvi::audio
