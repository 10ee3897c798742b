// The small services: the line log (a fresh file each scene start, the setting that writes none),
// the sound player's clips on its two channels, and the font and material loaders with and without
// the shell's resource bundle.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "slicewave_line_material_loader.h"
#include "slicewave_partical_effect_matirial_loader.h"
#include "slicewave_resource_lookup.h"
#include "slicewave_text_mesh_shader_loader.h"
#include "slicewave_trail_material_loader.h"
#include "slicewave_world.h"
#include "tolvi/shell/all_resource_container.h"
#include "tolvi/shell/scene_parts.h"

namespace Slicewave::testing {
namespace {

using json = nlohmann::json;

// A file that cannot be opened reads as an empty string, because the stream iterator is then at
// its end from the start.
std::string read(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SlicewaveLogSaver, EachSceneStartBeginsTheFileAfreshAndTheSettingWritesNone) {
  SlicewaveWorld world;
  world.network(false);
  const auto file = world.scope.data() / "SlicewaveLog.text";
  // The temporary stream closes at the end of this statement, so the old line is on disk before
  // load() starts the scene.
  std::ofstream(file) << "a line of the last run\n";
  world.load();
  tolvi::core::logInfo("Slicewave || a line of this run");
  const std::string text = read(file);
  EXPECT_EQ(text.find("a line of the last run"), std::string::npos);
  // The closing bracket must stand directly before the message, and the file must open with '[':
  // together they check that a bracketed prefix is written without tying the test to its content.
  EXPECT_NE(text.find("]Slicewave || a line of this run"), std::string::npos);
  EXPECT_EQ(text.front(), '[');
}

TEST(SlicewaveLogSaver, WriteLogToFileOffLeavesNoFile) {
  SlicewaveWorld world;
  world.network(false);
  // The edit changes the parsed settings before the scene is built from them, so the log is off
  // from the scene's first moment.
  world.load([](json& s) { s["writeLogToFile"] = false; });
  tolvi::core::logInfo("Slicewave || not kept");
  EXPECT_FALSE(std::filesystem::exists(world.scope.data() / "SlicewaveLog.text"));
}

TEST(SlicewaveSoundMaster, EffectsPlayTheirClipOnTheEffectChannelAndBladeAndSplatterPickAtRandom) {
  SlicewaveWorld world;
  world.network(false);
  world.load();
  world.connection().StopPoll();
  const struct {
    SoundEffects effect;
    const char* clip;
  } byValue[] = {{SoundEffects::ThrowFruit, "ThrowFruit"}, {SoundEffects::BombExplode, "BombExplode"},
                 {SoundEffects::MissFruit, "MissFruit"},   {SoundEffects::Combo, "Combo"},
                 {SoundEffects::GameOver, "GameOver"}};
  for (const auto& c : byValue) {
    AllAction::PlaySoundEvent()(c.effect);
    // Exactly one call also shows that loading the scene had not already played the clip on this
    // channel.
    EXPECT_EQ(world.soundCalls("Effects", c.clip), 1u) << c.clip;
  }
  std::set<std::string> blades, splatters;
  // Thirty draws make a missed clip very unlikely: with two equally likely clips, all thirty fall
  // on the same one in 2 of 2^30 runs.
  for (int i = 0; i < 30; ++i) {
    AllAction::PlaySoundEvent()(SoundEffects::Blade);
    AllAction::PlaySoundEvent()(SoundEffects::Splatter);
  }
  for (const auto& call : world.audio.recorder().calls()) {
    if (call.kind != tolvi::audio::SoundCallKind::PlayOneShot) continue;
    // rfind with position 0 tests for a prefix. A clip named just "Blade" passes it too and lands
    // in the set, which is what lets the later check prove that it was not played.
    if (call.clip.rfind("Blade", 0) == 0) blades.insert(call.clip);
    if (call.clip.rfind("Splatter", 0) == 0) splatters.insert(call.clip);
  }
  EXPECT_GE(blades.size(), 2u);
  EXPECT_EQ(blades.count("Blade"), 0u) << "the list, not the clip at the value";
  EXPECT_EQ(splatters.size(), 2u);
  // Every effect plays once over what plays: nothing was stopped.
  for (const auto& call : world.audio.recorder().calls()) EXPECT_NE(call.kind, tolvi::audio::SoundCallKind::Stop);
  // The reset is what has to reach the music channel here; its calls are found by the full path of
  // the source, apart from those of the effects.
  world.screens().ResetData();
  EXPECT_FALSE(world.audio.recorder().callsOf("SlicewaveManagers/SoundMaster/Music").empty());
}

TEST(SlicewaveLoaders, TheMaterialKeyIsTheNameUpToItsFirstSpace) {
  EXPECT_EQ(materialKey("Particle (Instance)"), "Particle");
  EXPECT_EQ(materialKey("Trail"), "Trail");
  // No space means the whole name is the key, and a space at index 0 leaves nothing before it, so
  // both the empty name and " Lead" give an empty key.
  EXPECT_EQ(materialKey(""), "");
  EXPECT_EQ(materialKey(" Lead"), "");
}

TEST(SlicewaveLoaders, TheSharedFontAndMaterialsOrTheElementsOwn) {
  for (const bool withBundle : {false, true}) {
    SCOPED_TRACE(withBundle);
    // A world for each pass: its destructor releases the loaded bundles, so neither pass sees the
    // other's resources.
    SlicewaveWorld world;
    auto* container = tolvi::core::Object::create("AllResourceContainer")->addComponent<TolviSDK::AllResourceContainer>();
    if (withBundle) {
      container->LoadBundle(std::string(TOLVI_BINARY_DIR) + "/content/Android/slicewaveresources");
      // The bundle has to be in before the loaders below are created and run, or this pass would
      // fall back to the elements' own materials.
      ASSERT_TRUE(world.waitFor([&] { return container->resourceBundle() != nullptr; }));
    }
    tolvi::core::Object* o = tolvi::core::Object::create("Effects");
    auto* particles = o->addComponent<tolvi::ui::ParticleSystem>();
    particles->material = tolvi::ui::Material::make("Particle (Instance)");
    o->addComponent<ParticalEffectMatirialLoader>();
    auto* line = o->addComponent<LineMaterialLoader>();
    line->myMatirial = tolvi::ui::Material::make("Line (Instance)");
    // The object has no trail renderer with a material, so this loader's message is expected in
    // both passes.
    o->addComponent<TrailMaterialLoader>();
    auto* text = tolvi::core::Object::create("Label")->addComponent<tolvi::ui::Text>();
    text->setFont(TolviSDK::SceneArt(world.bundle, "Test").font(false));
    text->object().addComponent<TextMeshShaderLoader>();
    // A frame of zero length lets the new components run while the game clock stays where it is.
    world.frame(0);
    EXPECT_EQ(particles->material->name, withBundle ? "Particle" : "Particle (Instance)");
    EXPECT_EQ(line->myMatirial->name, "Line (Instance)") << "the line keeps its own";
    EXPECT_EQ(line->shared != nullptr, withBundle);
    EXPECT_TRUE(world.log.contains("TrailMaterialLoader || the renderer has no material"));
    EXPECT_NE(text->font(), nullptr);
    // The message carries the key "Particle", not "Particle (Instance)": the name is cut at its
    // space before the lookup.
    EXPECT_EQ(world.log.contains("Particle Material Not Found ==> Particle"), !withBundle);
    EXPECT_EQ(world.log.contains("TextMeshShaderLoader || Font Not Found ==> "), !withBundle);
  }
}

}  // namespace
}  // namespace Slicewave::testing
