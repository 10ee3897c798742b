// The side features fed straight to the scene: the line log file, the emoji at a seat, the
// three preferences with their icons, mutes and the vibration, the seven effects, and the
// listeners of the table's static events.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "emoji_animation_handler_on_response.h"
#include "game_events.h"
#include "imageloader.h"
#include "sound_master.h"
#include "status.h"
#include "table_messages.h"
#include "tolvi_custom_log_saver.h"

namespace Blackjack::testing {
namespace {

// Returns a file's whole content, or an empty string when it cannot be opened. The tests around it
// act on a loaded scene through messages, static events and button handlers, and read the results
// from the log file, the preference store, the audio recorder and the device's vibration count.
// The recorder and the vibration count accumulate, so a test notes the figure before it acts and
// judges only what came after. Components are reached through their static instance(), so the
// scene is loaded first.
std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(BlackjackLogFile, EveryMessageIsALineAndASceneStartBeginsAFreshFile) {
  // The path is kept outside the block because the file is read again after the first world has
  // been destroyed.
  std::string path;
  {
    BlackjackWorld w;
    w.load(false);
    path = w.engine.findByName("Tolvi_CustomLogSaver")->getComponent<Tolvi_CustomLogSaver>()->filename;
    ASSERT_EQ(std::filesystem::path(path).filename(), "BlackjackLogs.text");
    EXPECT_TRUE(w.log.contains(path)) << "the path is logged";
    tolvi::core::logInfo("first line\nsecond line");
    w.frame();
    w.receive(signUp());
    w.receive(message("HEART_BEAT", {{"message", "PONG"}}));
    w.frame();
    const std::string text = fileText(path);
    EXPECT_EQ(text.find(path), std::string::npos) << "the path line comes before the saver listens";
    // The closing bracket of the prefix is part of the search, so the message must follow it
    // directly, with its inner line break and one final break.
    const std::size_t at = text.find("]first line\nsecond line\n");
    ASSERT_NE(at, std::string::npos) << "a message with line breaks is written unchanged after one prefix";
    // Steps back to the start of the message's line, which must open with the prefix. For the very
    // first line rfind gives npos, and npos + 1 wraps to 0, so the check still reads the right
    // character.
    EXPECT_EQ(text[text.rfind('\n', at) + 1], '[');
    // The sign-up reaches the file by name only: its token is absent, and so are heartbeats.
    EXPECT_NE(text.find("SocketResponseData SIGNUP"), std::string::npos);
    EXPECT_EQ(text.find(kAccessToken), std::string::npos);
    EXPECT_EQ(text.find("HEART_BEAT"), std::string::npos);
  }
  BlackjackWorld second;
  second.load(false);
  EXPECT_EQ(fileText(path).find("first line"), std::string::npos) << "the second start deletes the first file";
}

TEST(BlackjackEmoji, ASeatPlaysOneEmojiAtATimeForItsFramesAndAnotherSeatPlaysBeside) {
  BlackjackWorld w;
  w.load(false);
  w.receive(signUp());
  w.receive(table("JOIN_TABLE", {0, 1, 2}, 0, "ROUND_TIMER_STARTED", 5));
  auto* emoji = EmojiAnimationHandlerOnResponse::instance();
  const std::size_t frames = emoji->allEmojiContainer.allEmojiContainerList.at(2).EmojiList.size();
  ASSERT_GT(frames, 1u);
  // An emoji lasts its frame count times the time per frame; 10 frames of 0.1 s, for example,
  // would last 1 s.
  const double length = frames * emoji->emojiAnimationTime;
  const std::size_t clipsBefore = w.audio.recorder().calls().size();
  // All three arrive before a frame runs. The first occupies seat 1, the second finds that seat
  // busy, and the third goes to seat 2.
  w.receive(message("EMOJIES", {{"seatIndex", 1}, {"emojieNo", 2}, {"userId", "bot-1"}}));
  w.receive(message("EMOJIES", {{"seatIndex", 1}, {"emojieNo", 3}, {"userId", "bot-1"}}));
  w.receive(message("EMOJIES", {{"seatIndex", 2}, {"emojieNo", 3}, {"userId", "bot-2"}}));
  w.frame(0.001);
  EXPECT_TRUE(w.slot(1).isEmojiAnimation);
  EXPECT_TRUE(w.slot(2).isEmojiAnimation) << "another seat plays at the same time";
  int clips = 0;
  const auto calls = w.audio.recorder().calls();
  // Adds 1 for each new clip whose name begins with "Emoji". Emoji 2 at seat 1 and emoji 3 at seat
  // 2 make the expected two.
  for (std::size_t i = clipsBefore; i < calls.size(); ++i) clips += calls[i].clip.rfind("Emoji", 0) == 0;
  EXPECT_EQ(clips, 2) << "the emoji for the busy seat is dropped, not queued";
  // The first picture of emoji 2 shows that the later emoji 3 did not replace it.
  EXPECT_EQ(w.driver.state(BlackjackWorld::slotPath(1) + "/Detail/Emoji")->sprite, "Emoji2_0");
  // With the 0.001 s frame above, this stops about 0.049 s before the end; the next 0.1 s passes
  // it by about 0.051 s. The small step keeps the frame error below those margins.
  w.run(length - 0.05, 0.01);
  EXPECT_TRUE(w.slot(1).isEmojiAnimation);
  w.run(0.1, 0.01);
  EXPECT_FALSE(w.slot(1).isEmojiAnimation) << "frames x the frame time";
  EXPECT_FALSE(w.shown(BlackjackWorld::slotPath(1) + "/Detail/Emoji"));
}

TEST(BlackjackSound, ThePreferencesSetTheIconsTheMutesAndTheVibration) {
  // An absent preference counts as on, and of the stored values only 1 does: 7 is off just like 0.
  const struct {
    const char* what;
    std::optional<int> stored;
    bool on;
  } cases[] = {{"absent", std::nullopt, true}, {"1", 1, true}, {"0", 0, false}, {"7", 7, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BlackjackWorld w;
    // The values are stored before load, because the scene takes its mutes and icons from them as
    // it starts.
    for (std::string_view key : {Status::kSound, Status::kMusic, Status::kVibration}) {
      if (c.stored) w.store.setInt(key, *c.stored);
    }
    w.load(false);
    SoundMaster& sound = *SoundMaster::instance();
    EXPECT_EQ(Status::isSound(), c.on);
    EXPECT_EQ(sound.soundSource->mute(), !c.on);
    EXPECT_EQ(sound.bgSoundSource->mute(), !c.on);
    for (const auto& icon : {sound.soundImage, sound.musicImage, sound.vibrationImage}) {
      EXPECT_EQ(icon->sprite(), c.on ? sound.onBtnSprite : sound.offBtnSprite);
    }
    // The count is taken before the call, so exactly one pulse is expected when the preference is
    // on and none when it is off.
    const int before = w.device.vibrations().pulses;
    sound.PlayVibration();
    EXPECT_EQ(w.device.vibrations().pulses, before + (c.on ? 1 : 0));

    // The toggles flip, write 1 or 0, and refresh every icon; sound off mutes the emoji clips too.
    sound.SoundBtnClick();
    // The fallback of -1 keeps a missing key from passing as a written 0. Starting from 7, the
    // click writes 1.
    EXPECT_EQ(w.store.getInt(Status::kSound, -1), c.on ? 0 : 1);
    EXPECT_EQ(sound.soundSource->mute(), c.on);
    EXPECT_EQ(sound.soundImage->sprite(), c.on ? sound.offBtnSprite : sound.onBtnSprite);
    sound.MusicBtnClick();
    EXPECT_EQ(sound.bgSoundSource->mute(), c.on);
    sound.VibrationBtnClick();
    EXPECT_EQ(w.store.getInt(Status::kVibration, -1), c.on ? 0 : 1);
    EXPECT_EQ(w.device.vibrations().pulses, before + (c.on ? 1 : 0)) << "the toggle does not vibrate";
  }
}

TEST(BlackjackSound, EachEffectPlaysItsOwnClipOnceOverWhateverPlays) {
  BlackjackWorld w;
  w.load(false);
  SoundMaster& sound = *SoundMaster::instance();
  const std::size_t before = w.audio.recorder().calls().size();
  // The effects are fired back to back with no frame between them, so they overlap as closely as
  // possible.
  for (int i = 0; i < kSoundEffectCount; ++i) GameEvents::PlaySoundEvent.call(static_cast<SoundEffects>(i));
  w.frame();
  const auto calls = w.audio.recorder().calls();
  for (int i = 0; i < kSoundEffectCount; ++i) {
    SCOPED_TRACE(kSoundEffectNames[i]);
    // The effect's number is also its index in the clip list, so reordering either one alone would
    // play the wrong sound.
    const auto& clip = sound.audioClipsOfGameplay[static_cast<std::size_t>(i)];
    ASSERT_TRUE(clip);
    int played = 0;
    for (std::size_t k = before; k < calls.size(); ++k) {
      // Both the kind of call and the clip name must match, so a clip started in another way does
      // not count.
      played += calls[k].kind == tolvi::audio::SoundCallKind::PlayOneShot && calls[k].clip == clip->name();
    }
    EXPECT_EQ(played, 1);
  }
  for (std::size_t k = before; k < calls.size(); ++k) {
    EXPECT_NE(calls[k].kind, tolvi::audio::SoundCallKind::Stop) << "an effect plays over the others";
  }
}

TEST(BlackjackStaticEvents, TheListenersJoinWhileEnabledAndLeaveWhenDisabled) {
  // Reads the five listener counts afresh at each call, so the same lambda serves before, during
  // and after the scene.
  const auto sizes = [] {
    return std::vector<std::size_t>{GameEvents::EmojiEvent.size(), GameEvents::DownloadImage.size(),
                                    GameEvents::PlaySoundEvent.size(), GameEvents::EmojiPlaySoundEvent.size(),
                                    GameEvents::PlayVibrationEvent.size()};
  };
  {
    BlackjackWorld w;
    w.load(false);
    EXPECT_EQ(sizes(), std::vector<std::size_t>(5, 1));
    // These three components hold all five listeners: disabling them brings each count to 0, and
    // enabling them again must bring back one each, without doubles.
    tolvi::core::Component* listeners[] = {EmojiAnimationHandlerOnResponse::instance(), Imageloader::instance(),
                                           SoundMaster::instance()};
    for (tolvi::core::Component* c : listeners) {
      ASSERT_NE(c, nullptr);
      c->setEnabled(false);
    }
    EXPECT_EQ(sizes(), std::vector<std::size_t>(5, 0));
    const std::size_t clips = w.audio.recorder().calls().size();
    GameEvents::PlaySoundEvent.call(SoundEffects::Win);
    GameEvents::PlayVibrationEvent.call();
    EXPECT_EQ(w.audio.recorder().calls().size(), clips) << "a disabled listener hears nothing";
    for (tolvi::core::Component* c : listeners) c->setEnabled(true);
    EXPECT_EQ(sizes(), std::vector<std::size_t>(5, 1));
  }
  // The events are static and outlive the scene, so a listener left behind would still be called
  // after its component was gone.
  EXPECT_EQ(sizes(), std::vector<std::size_t>(5, 0)) << "the scene's end leaves no listener behind";
}

}  // namespace
}  // namespace Blackjack::testing
