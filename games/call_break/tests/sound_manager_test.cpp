// The sound manager: preference defaults, effects only with "Sound" on, the stored choices shown
// on the switches without firing them, and the music.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "profile_panel.h"
#include "scene_fixture.h"
#include "tolvi/audio/audio_system.h"
#include "tolvi/bundle/bundles.h"
#include "callbreak_sound_manager.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/rect_transform.h"

namespace MarloGamesCallBreak {
namespace {

namespace audio = tolvi::audio;
namespace core = tolvi::core;

// A short clip of 16-bit PCM silence.
Clip wavClip(const std::string& name, std::uint32_t frames = 2205) {
  // Builds a complete WAV file in memory: a 44-byte header followed by the samples. At 22050
  // frames a second, the default 2205 frames make a clip of a tenth of a second. The sizes in the
  // header have to agree with the bytes that really follow, so change them together.
  std::vector<std::uint8_t> b;
  // WAV numbers are little-endian, so the lowest byte goes first: put(22050, 4) appends 0x22,
  // 0x56, 0, 0.
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  // Copies exactly four characters and no terminator, which is why "fmt " needs its trailing
  // space.
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  tag("RIFF");
  // This size counts everything after the field itself: 4 for "WAVE", 24 for the format chunk and
  // 8 for the data chunk's header make 36, plus two bytes per frame. For 2205 frames that is 4446.
  put(36 + frames * 2, 4);
  tag("WAVE");
  tag("fmt ");
  // The length of the format fields below: 2 + 2 + 4 + 4 + 2 + 2 bytes.
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(22050, 4);
  // Bytes per second, which is the 22050 frame rate times 2 bytes for one mono 16-bit frame. It
  // must change along with the rate, the channels or the sample width.
  put(44100, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(frames * 2, 4);
  b.resize(b.size() + frames * 2, 0);
  return audio::AudioClip::fromBytes(name, std::move(b));
}

class SoundManagerTest : public testing::SceneTest {
 protected:
  // The clips are assigned after addComponent, so nothing that runs while the component is being
  // added can use them. Each call overwrites root and manager, so a test that calls this in a loop
  // has to destroy the old root first.
  CallBreak_SoundManager* makeManager() {
    root = core::Object::create("SoundManager");
    manager = root->addComponent<CallBreak_SoundManager>();
    manager->ButtonClick = wavClip("ButtonClick");
    manager->ThrowCard = wavClip("ThrowCard");
    manager->backClip = wavClip("backClip", 22050);
    return manager;
  }
  // Lists what one player was asked to do, in order, as "playOneShot ButtonClick", or just "stop"
  // when the call carries no clip. The path starts with the object name given in makeManager, so
  // the two must stay the same. Settings calls are left out so that expected lists hold only the
  // playback calls.
  std::vector<std::string> calls(const char* player) {
    std::vector<std::string> out;
    for (const audio::SoundCall& c : sound.recorder().callsOf(std::string("SoundManager/") + player)) {
      if (c.kind == audio::SoundCallKind::Settings) continue;
      out.push_back(std::string(audio::soundCallName(c.kind)) + (c.clip.empty() ? "" : " " + c.clip));
    }
    return out;
  }

  audio::AudioSystem sound{audio::makeSilentBackend()};
  core::Object* root = nullptr;
  CallBreak_SoundManager* manager = nullptr;
};

// Sound decides for two keys: when it is missing, both Sound and Vibrate are written as "ON", even
// over a stored Vibrate of "OFF". When Sound exists, a missing Vibrate stays missing. Music is
// filled in on its own. A value already stored under Sound or Music is kept, whether it is empty,
// unknown text or an integer.
TEST_F(SoundManagerTest, AFirstRunWritesTheMissingChoicesAsOn) {
  struct Case {
    const char* name;
    std::function<void(tolvi::prefs::Store&)> before;
    const char* sound;
    const char* vibrate;
    const char* music;
  };
  const Case cases[] = {
      {"first run", [](auto&) {}, "ON", "ON", "ON"},
      {"sound chosen off", [](auto& s) { s.setString("Sound", "OFF"); }, "OFF", "<missing>", "ON"},
      {"music chosen off", [](auto& s) { s.setString("Music", "OFF"); }, "ON", "ON", "OFF"},
      {"vibrate without sound", [](auto& s) { s.setString("Vibrate", "OFF"); }, "ON", "ON", "ON"},
      {"all chosen", [](auto& s) { s.setString("Sound", ""); s.setString("Vibrate", "OFF"); s.setString("Music", "no"); },
       "", "OFF", "no"},
      {"another game's integer", [](auto& s) { s.setInt("Sound", 1); }, "<int>", "<missing>", "ON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager writes to this same store, so the keys left by the previous case have to go
    // first.
    for (const char* key : {"Sound", "Vibrate", "Music"}) prefs().remove(key);
    c.before(prefs());
    core::Object* object = core::Object::create("SoundManager");
    // No frame runs before the checks below, so the defaults must already be written by the time
    // addComponent returns.
    object->addComponent<CallBreak_SoundManager>();
    // The type is checked before the string is read, and the markers in angle brackets keep a
    // missing key or an integer apart from a stored empty string.
    auto value = [&](const char* key) -> std::string {
      if (!prefs().has(key)) return "<missing>";
      if (prefs().typeOf(key) == tolvi::prefs::ValueType::Int) return "<int>";
      return prefs().getString(key);
    };
    EXPECT_EQ(value("Sound"), c.sound);
    EXPECT_EQ(value("Vibrate"), c.vibrate);
    EXPECT_EQ(value("Music"), c.music);
    EXPECT_EQ(CallBreak_SoundManager::Inst(), object->getComponent<CallBreak_SoundManager>());
    // Destroyed at once, so that Inst() in the next case has to answer with that case's own
    // manager.
    core::destroyImmediate(object);
  }
}

// Only the exact string "ON" lets effects through; "on", "True", an integer and a missing key all
// count as off. One manager serves all the cases, so the choice has to be read again at each
// PlaySFX, not remembered from creation.
TEST_F(SoundManagerTest, EffectsPlayOnlyWhileSoundIsOn) {
  makeManager();
  struct Case {
    std::function<void()> store;
    bool plays;
  };
  const Case cases[] = {
      {[&] { prefs().setString("Sound", "ON"); }, true},
      {[&] { prefs().setString("Sound", "OFF"); }, false},
      {[&] { prefs().setString("Sound", ""); }, false},
      {[&] { prefs().setString("Sound", "on"); }, false},
      {[&] { prefs().setString("Sound", "True"); }, false},
      {[&] { prefs().setInt("Sound", 0); }, false},
      {[&] { prefs().remove("Sound"); }, false},
  };
  for (const Case& c : cases) {
    sound.recorder().clear();
    c.store();
    manager->PlaySFX(manager->ButtonClick);
    // A second effect straight after the first: both must be recorded, in this order, so the later
    // one does not take the place of the earlier.
    manager->PlaySFX(manager->ThrowCard);
    const std::vector<std::string> want =
        c.plays ? std::vector<std::string>{"playOneShot ButtonClick", "playOneShot ThrowCard"} : std::vector<std::string>{};
    EXPECT_EQ(calls("SFX"), want) << prefs().getString("Sound") << " (overlapping effects)";
  }
}

class StoredChoicesTest : public SoundManagerTest {
 protected:
  tolvi::ui::Toggle* toggle(const char* name) {
    core::Object* o = core::Object::create(name, menu);
    o->addComponent<tolvi::ui::RectTransform>();
    auto* t = o->addComponent<tolvi::ui::Toggle>();
    // Records each change as "SoundToggle on" or the like, so an empty list proves that no handler
    // ran. The name is captured as a bare pointer, which holds because the callers pass string
    // literals.
    t->onValueChanged().addListener([this, name](bool on) { fired.push_back(std::string(name) + (on ? " on" : " off")); });
    return t;
  }
  tolvi::ui::Image* image(const char* name) {
    core::Object* o = core::Object::create(name, menu);
    o->addComponent<tolvi::ui::RectTransform>();
    return o->addComponent<tolvi::ui::Image>();
  }
  SettingSwitches sideMenu() {
    // The menu must exist before the calls below, because toggle() and image() create their
    // objects as its children.
    menu = core::Object::create("SideMenu");
    SettingSwitches s;
    s.soundToggle = toggle("SoundToggle");
    s.musicToggle = toggle("MusicToggle");
    s.vibrateToggle = toggle("VibrateToggle");
    s.soundSelectImage = image("SoundSelect");
    s.musicSelectImage = image("MusicSelect");
    s.vibrationSelectImage = image("VibrateSelect");
    s.selectSprite = testing::namedSprite("selectSprite");
    s.deselectSprite = testing::namedSprite("deselectSprite");
    return s;
  }
  // Puts the three switches into one string in the order sound, music, vibrate, such as
  // "on/selectSprite off/deselectSprite on/selectSprite", so a toggle that disagrees with its
  // picture shows up in the comparison.
  static std::string look(const SettingSwitches& s) {
    auto one = [](const core::Ref<tolvi::ui::Toggle>& t, const core::Ref<tolvi::ui::Image>& i) {
      return std::string(t->isOn() ? "on/" : "off/") + (i->sprite() ? i->sprite()->name() : "none");
    };
    return one(s.soundToggle, s.soundSelectImage) + " " + one(s.musicToggle, s.musicSelectImage) + " " +
           one(s.vibrateToggle, s.vibrationSelectImage);
  }

  core::Object* menu = nullptr;
  std::vector<std::string> fired;
};

TEST_F(StoredChoicesTest, AreShownWhenTheManagerStartsWithoutFiringTheSwitches) {
  struct Case {
    const char *sound, *music, *vibrate;
    const char* look;
    SoundChoices choices;
    std::vector<std::string> music_calls;
  };
  // Any text other than "ON" shows as off, including the empty string and "x" in the last row.
  // Music that is off still gives one "stop" call, even though nothing was started.
  const Case cases[] = {
      {"ON", "ON", "ON", "on/selectSprite on/selectSprite on/selectSprite", {true, true, true}, {"play backClip"}},
      {"OFF", "OFF", "ON", "off/deselectSprite off/deselectSprite on/selectSprite", {false, false, true}, {"stop"}},
      {"ON", "OFF", "OFF", "on/selectSprite off/deselectSprite off/deselectSprite", {true, false, false}, {"stop"}},
      {"", "ON", "x", "off/deselectSprite on/selectSprite off/deselectSprite", {false, true, false}, {"play backClip"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sound) + " " + c.music + " " + c.vibrate);
    prefs().setString("Sound", c.sound);
    prefs().setString("Music", c.music);
    prefs().setString("Vibrate", c.vibrate);
    fired.clear();
    sound.recorder().clear();
    // The switches are handed over before the first frame, because the start phase is what sets
    // them from the stored choices.
    makeManager()->switches = sideMenu();
    frame();  // the start phase
    EXPECT_EQ(look(manager->switches), c.look);
    EXPECT_EQ(fired, std::vector<std::string>{}) << "set from code: no change handler runs";
    EXPECT_EQ(calls("BackgroundAudio"), c.music_calls);
    EXPECT_TRUE(manager->backGroundAudio->loop());
    EXPECT_EQ(manager->ShowStoredChoices(manager->switches), c.choices);
    core::destroyImmediate(root);
    // The menu is an object of its own without a parent, so destroying the manager's root does not
    // remove it.
    core::destroyImmediate(menu);
  }
}

TEST_F(SoundManagerTest, FindsItsClipsInTheBuiltCallBreakBundleByName) {
  const auto file = std::filesystem::path(TOLVI_BINARY_DIR) / "content" / "callbreak.bundle";
  std::string error;
  auto bundle = tolvi::bundle::load(file.string(), &error);
  ASSERT_TRUE(bundle) << error << " (the build makes the bundle)";
  core::Object* object = core::Object::create("SoundManager");
  auto* m = object->addComponent<CallBreak_SoundManager>();
  m->LoadClips(*bundle);
  for (const Clip* clip : {&m->CardDealing, &m->HandCollect, &m->UserTurn, &m->ButtonClick, &m->ThrowCard}) {
    // Checked before the lengths, since reading the length of an empty clip handle would go
    // through a null.
    ASSERT_TRUE(*clip);
    EXPECT_GT((*clip)->length(), 0.02) << (*clip)->name();
    EXPECT_LT((*clip)->length(), 1.0) << (*clip)->name() << " is a short effect";
  }
  ASSERT_TRUE(m->backClip);
  EXPECT_GE(m->backClip->length(), 4.0) << "the music is a loop of some seconds";
  tolvi::bundle::releaseAllNow();
}

}  // namespace
}  // namespace MarloGamesCallBreak
