// The sound component's channels and clips, and its four buttons in the settings popup.
#include <functional>

#include "tambola_scene_views.h"
#include "tambola_sound_master.h"
#include "tolvi/audio/source.h"

namespace Tambola::scene {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

// Fills the public fields that SoundMaster works with. It appends to the clip lists, so it is
// meant to run once for each SoundMaster.
void buildSound(SceneParts& parts) {
  SceneBuilder& kit = parts.kit;
  SoundMaster& sound = parts.sound;
  core::Object* root = &sound.object();
  sound.clipAudioSource = core::Object::create("Effects", root)->addComponent<tolvi::audio::AudioSource>();
  sound.loopAudioSource = core::Object::create("Music", root)->addComponent<tolvi::audio::AudioSource>();
  // Each result is pushed without a test, so that number n stays at element n - 1; a skipped entry
  // would shift all later call-outs. Pattern clips are looked up by name, so a null one can be
  // left out.
  for (int n = 1; n <= 90; ++n) sound.allBallAudio.push_back(kit.clip("Ball" + std::to_string(n)));
  for (const char* type : kPatternTypes) {
    if (auto clip = kit.clip(type)) sound.allPattern.push_back(clip);
  }
  sound.welcomeTambolaAudio = kit.clip("Welcome");
  sound.winningAudio = kit.clip("Winning");
  sound.clickAudio = kit.clip("Click");
  sound.gameOverAudio = kit.clip("GameOver");
  sound.countDownTimeAudio = kit.clip("CountDown");
  sound.musicAudio = kit.clip("Music");
  // Only prepares the channel; the music starts when PlayMusicIfOn is called.
  sound.loopAudioSource->setClip(sound.musicAudio);
  sound.loopAudioSource->setLoop(true);
  sound.onBtnSprite = kit.sprite("ToggleOn");
  sound.offBtnSprite = kit.sprite("ToggleOff");
  sound.onSoundBtnSprite = kit.sprite("IconSound");
  sound.offSoundBtnSprite = kit.sprite("IconSoundOff");

  core::Object* box = parts.canvas->find("Popups/Settings/Box");
  // The click handlers outlive this function, so they capture a copy of this pointer and no local
  // reference.
  SoundMaster* master = &sound;
  struct Row {
    const char* name;
    const char* caption;
    tolvi::core::Ref<ui::Image> SoundMaster::*image;
    std::function<void()> onClick;
  };
  // Each row ties a button image to the click method of the switch ChangeSprite draws on it; the
  // pair must stay matched, or a button would show another switch.
  const Row rows[] = {{"Sound", "Tap sound", &SoundMaster::disableBtn, [master] { master->SoundBtnClick(); }},
                      {"Music", "Music", &SoundMaster::gameBtn, [master] { master->MusicBtnClick(); }},
                      {"Effects", "Effects", &SoundMaster::effectBtn, [master] { master->EffectSoundBtnClick(); }},
                      {"AllSounds", "All sounds", &SoundMaster::disableSoundBtn, [master] { master->DisableAllBtnClick(); }}};
  // The rows land at y = 130, 20, -90 and -200: a step of 110 for rows 100 high.
  float y = 130;
  for (const Row& row : rows) {
    core::Object* line = kit.node(row.name, box, {{0, y}, {700, 100}});
    kit.text("Caption", line, row.caption, {{20, 0}, {420, 70}, kLeft, kLeft}, {38, kCream, ui::Alignment::MiddleLeft});
    // "ToggleOn" is only the first picture; SoundMaster's ChangeSprite replaces it according to
    // the stored switch when the component starts.
    ui::Button* toggle = kit.button("Toggle", line, "ToggleOn", {{-80, 0}, {110, 56}, kRight, kCentre}, "", row.onClick);
    sound.*row.image = toggle->object().getComponent<ui::Image>();
    y -= 110;
  }
}

}  // namespace Tambola::scene
