/*
 * Tests AudioSource against a fake backend that remembers all voices, and the silent backend
 * against a clock the test controls. The fixture owns an engine, an AudioSystem holding the fake
 * and one source with a clip set. Its tests act on the source, then ask the fake what is audible
 * or the system's recorder what was called. The silent backend is tried first alone with a
 * hand-set clock, then behind a source on engine time. A last test runs a source with no
 * AudioSystem at all.
 */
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
  // Entries stay after a stop, so a test can still look at ended voices.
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
    // Ids rise by one, so the map's order is the order of starting: audible() lists voices that
    // way and rbegin() is the latest.
    return next_++;
  }
  // at() throws for an id that was never given out, so a source passing on a 0 or a stale number
  // fails its test.
  void stop(Voice v) override { voices.at(v).stopped = true; }
  void setPaused(Voice v, bool paused) override { voices.at(v).paused = paused; }
  void apply(Voice v, const SoundSettings& s) override { voices.at(v).settings = s; }
  // Voices here don't end with time; a test that needs an ended one sets stopped itself. A paused
  // voice counts as playing.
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
    // The system takes ownership of the fake; this plain pointer stays good as long as the system
    // lives.
    backend = fake.get();
    system = std::make_unique<AudioSystem>(std::move(fake));
    source = core::Object::create("Canvas")->addComponent<AudioSource>();
    source->setClip(music);
  }

  std::shared_ptr<const AudioClip> clip(const char* name, double seconds) {
    return AudioClip::fromBytes(name, testing::wav(seconds, 8000));
  }

  // Declared first, so the engine exists before the system and the source and is destroyed after
  // the system.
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
  // Started while muted, this one-shot must be silent from its first moment and not just after the
  // next change.
  source->playOneShot(click, 0.5f);
  EXPECT_TRUE(backend->audible().empty());
  source->setMute(false);
  EXPECT_EQ(backend->audible(), (Strings{"Music", "Click", "Click"}));
  // Unmuting sends every voice new settings, so 0.5 survives only if the source kept this
  // one-shot's own scale.
  EXPECT_FLOAT_EQ(backend->voices.rbegin()->second.settings.volume, 0.5f);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndTheSourcesOneShotsOnly) {
  auto* other = core::Object::create("Other")->addComponent<AudioSource>();
  source->play();
  source->playOneShot(click);
  other->playOneShot(click);
  source->stop();
  // The click left over belongs to the other source; stop() must not reach across sources.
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
    // The last case destroys the source, so s must not be used after this; the check asks the
    // backend alone.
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
  // Refused plays leave no record either, because the check comes before the recording.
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
  // The clip, the one-shot that was held and the one started during the pause.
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
  // Above the allowed range, so it is recorded as kMaxPitch, not as 9.
  s->setPitch(9);
  s->stop();
  std::vector<std::string> kinds;
  for (const SoundCall& c : system->recorder().callsOf("Table/Sfx")) kinds.emplace_back(soundCallName(c.kind));
  // In order: loop, volume, play, mute, one-shot, pitch, stop. The repeated volume is missing.
  EXPECT_EQ(kinds, (Strings{"settings", "settings", "play", "settings", "playOneShot", "settings", "stop"}));
  auto calls = system->recorder().callsOf("Table/Sfx");
  EXPECT_EQ(calls[2].clip, "Music");
  EXPECT_TRUE(calls[2].loop);
  EXPECT_FALSE(calls[2].muted);
  EXPECT_FLOAT_EQ(calls[2].volume, 0.8f);
  EXPECT_EQ(calls[4].clip, "Click");
  EXPECT_TRUE(calls[4].muted);
  EXPECT_FALSE(calls[4].loop);
  // Volume 0.8 times scale 0.5. Mute has its own flag and doesn't bring the recorded volume to 0.
  EXPECT_FLOAT_EQ(calls[4].volume, 0.4f);
  EXPECT_FLOAT_EQ(calls[5].pitch, AudioSource::kMaxPitch);
}

// A record names its source by the object's path at the time of the call, at any depth.
TEST_F(AudioSourceTest, CallsNameTheSourcesPathAsItStandsAtEachCall) {
  core::Object* deep = core::Object::create("Root");
  std::string expected = "Root";
  // Root and 19 levels make 20 names, more than the 16 that pathOf() in source.cpp gathers itself,
  // so this path comes from Object::path(). The shallow cases take the other way, and both must
  // agree.
  for (int level = 1; level < 20; ++level) {
    deep = core::Object::create("L" + std::to_string(level), deep);
    expected += "/L" + std::to_string(level);
  }
  auto* table = core::Object::create("Table");
  auto* seat = core::Object::create("Seat", table);
  struct Case {
    core::Object* at;
    std::string path;
  };
  const Case cases[] = {{table, "Table"}, {seat, "Table/Seat"}, {deep, expected}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto* s = c.at->addComponent<AudioSource>();
    s->playOneShot(click);
    const auto calls = system->recorder().callsOf(c.path);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, SoundCallKind::PlayOneShot);
    EXPECT_EQ(calls[0].source, c.at->path());
  }
  auto* s = core::Object::create("Sfx", seat)->addComponent<AudioSource>();
  s->playOneShot(click);
  s->object().setName("Speaker");
  s->playOneShot(click);
  s->object().setParent(table, false);
  s->playOneShot(click);
  // Renaming and moving the object must leave the earlier records as they were, so each of the
  // three paths has one call.
  EXPECT_EQ(system->recorder().callsOf("Table/Seat/Sfx").size(), 1u);
  EXPECT_EQ(system->recorder().callsOf("Table/Seat/Speaker").size(), 1u);
  EXPECT_EQ(system->recorder().callsOf("Table/Speaker").size(), 1u);
}

// However many one-shots a source started, ended or not, pause, mute and stop reach every one
// still playing.
TEST_F(AudioSourceTest, ManyOneShotsAreAllHeldMutedAndStopped) {
  // Forty starts fill the source's list several times over, so ended voices are dropped at some
  // starts and still listed at others.
  for (int i = 0; i < 40; ++i) {
    source->playOneShot(click);
    // Hits i = 0, 3, up to 39, which is 14 voices, leaving 26 alive.
    if (i % 3 == 0) backend->voices.rbegin()->second.stopped = true;  // ended by itself
  }
  const std::size_t live = backend->audible().size();
  EXPECT_EQ(live, 26u);
  source->pause();
  EXPECT_TRUE(backend->audible().empty());
  source->unpause();
  EXPECT_EQ(backend->audible().size(), live);
  source->setMute(true);
  EXPECT_TRUE(backend->audible().empty());
  source->setMute(false);
  EXPECT_EQ(backend->audible().size(), live);
  source->stop();
  EXPECT_TRUE(backend->audible().empty());
}

// Overlapping voices each keep their own length, pitch, pause and stop; a voice never given or
// already ended reads as not playing and ignores stop and pause.
TEST(SilentBackend, OverlappingVoicesKeepTheirOwnTime) {
  double now = 0;
  // The clock reads now by reference, so assigning to it below moves the backend's time.
  auto backend = makeSilentBackend([&now] { return now; });
  auto clip = [](const char* name, double seconds) { return AudioClip::fromBytes(name, testing::wav(seconds, 8000)); };
  const auto shortClip = clip("Short", 1);
  const auto longClip = clip("Long", 2);
  const AudioBackend::Voice a = backend->play(shortClip, {});
  const AudioBackend::Voice b = backend->play(longClip, {});
  const AudioBackend::Voice c = backend->play(shortClip, {1, 1, true, false});
  // Two seconds of clip at pitch 2 last one second of clock time.
  const AudioBackend::Voice d = backend->play(longClip, {1, 2, false, false});
  const AudioBackend::Voice e = backend->play(longClip, {});
  EXPECT_EQ(backend->play(nullptr, {}), 0u);
  EXPECT_FALSE(backend->playing(0));
  EXPECT_FALSE(backend->playing(999));
  backend->stop(b);
  // Held at time 0, so none of its 2 seconds are used up before it resumes.
  backend->setPaused(e, true);
  now = 0.9;
  EXPECT_TRUE(backend->playing(a));
  EXPECT_FALSE(backend->playing(b)) << "stopped";
  EXPECT_TRUE(backend->playing(d));
  now = 1.5;
  EXPECT_FALSE(backend->playing(a));
  EXPECT_FALSE(backend->playing(d)) << "two seconds at pitch 2";
  EXPECT_TRUE(backend->playing(c)) << "a loop lasts";
  EXPECT_TRUE(backend->playing(e)) << "a paused voice counts";
  const AudioBackend::Voice f = backend->play(shortClip, {});  // drops the ended ones
  // An ended voice's id must not be given out again, or a source still holding it would act on
  // another sound.
  EXPECT_NE(f, a);
  // The voice is gone by now; neither stopping nor resuming it may bring it back.
  backend->stop(a);
  backend->setPaused(a, false);
  EXPECT_FALSE(backend->playing(a));
  // Resumes at 1.5, so 1.9 seconds are played at 3.4 and 2.1, past the end, at 3.6.
  backend->setPaused(e, false);
  now = 3.4;
  EXPECT_TRUE(backend->playing(e)) << "1.9 of its 2 seconds played";
  EXPECT_FALSE(backend->playing(f));
  now = 3.6;
  EXPECT_FALSE(backend->playing(e));
  backend->stop(c);
  EXPECT_FALSE(backend->playing(c));
}

TEST(SilentBackend, VoicesLastTheirLengthOverPitchPausedTimeLeftOut) {
  core::Engine engine;
  // Without a clock argument the voices follow the engine's time, which runFor moves on.
  AudioSystem system(makeSilentBackend());
  auto* s = core::Object::create("Music")->addComponent<AudioSource>();
  s->setClip(AudioClip::fromBytes("Theme", testing::wav(1, 8000)));
  s->play();
  testkit::runFor(engine, 0.5, 0.125);
  s->pause();
  testkit::runFor(engine, 5, 0.25);
  s->unpause();
  // 0.5 + 0.375 = 0.875 of 1 second is played, the 5 paused seconds left out. The next 0.25 brings
  // it to 1.125, past the end.
  testkit::runFor(engine, 0.375, 0.125);
  EXPECT_TRUE(s->isPlaying());
  testkit::runFor(engine, 0.25, 0.125);
  EXPECT_FALSE(s->isPlaying());

  s->setPitch(2);
  s->play();
  // At pitch 2 the 1 second clip needs 0.5, so a voice counts as ended as soon as its full length
  // is reached.
  testkit::runFor(engine, 0.5, 0.125);
  EXPECT_FALSE(s->isPlaying()) << "twice as fast";
  s->setPitch(1);
  s->setLoop(true);
  s->play();
  // Ten times the clip's length, which only a loop outlasts.
  testkit::runFor(engine, 10, 0.25);
  EXPECT_TRUE(s->isPlaying());
}

// With no AudioSystem made, a source finds no backend: nothing is recorded, no voice is kept, and
// each call must return without harm.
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
