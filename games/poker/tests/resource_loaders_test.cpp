// The font and particle material loaders with and without the shared resource bundle of the
// Poker scenes.

#include <gtest/gtest.h>

#include "poker_partical_effect_matirial_loader.h"
#include "poker_text_mesh_shader_loader.h"
#include "scene_world.h"
#include "tolvi/shell/all_resource_container.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/ui/rect_transform.h"

namespace Merge_Poker::testing {
namespace {

// Runs the same scene twice, first with no bundle loaded and then with one. The container
// component exists in both passes, so the first covers a container that was never told to load,
// not an absent one.
TEST(PokerResourceLoaders, TheSharedFontAndMaterialOrTheElementsOwn) {
  for (bool withBundle : {false, true}) {
    SCOPED_TRACE(withBundle);
    PokerSceneWorld w;
    auto* container = tolvi::core::Object::create("AllResourceContainer")->addComponent<TolviSDK::AllResourceContainer>();
    if (withBundle) {
      container->LoadBundle(std::string(TOLVI_BINARY_DIR) + "/content/Android/pokerresourcebundle");
      // The load may finish some frames after the call, so frames run until the bundle is there,
      // for ten seconds at most; going on earlier would test the fallback instead.
      ASSERT_TRUE(tolvi::testkit::runUntil(w.engine, [&] { return container->resourceBundle() != nullptr; }, std::chrono::seconds(10), 0));
    }
    TolviSDK::SceneArt art(w.bundle, "Poker");
    tolvi::core::Object* root = tolvi::core::Object::create("Root");
    root->addComponent<tolvi::ui::RectTransform>();
    tolvi::ui::Text* text = TolviSDK::label(art, "Name", root, "Asha", {{0, 0}, {200, 40}});
    // Taken before the loader is attached, since the loader may replace the font; its name is the
    // lookup key below.
    const auto own = text->font();
    ASSERT_NE(own, nullptr);
    text->object().addComponent<TextMeshShaderLoader>();
    tolvi::core::Object* burst = tolvi::core::Object::create("Burst", root);
    auto* effect = burst->addComponent<tolvi::ui::ParticleSystem>();
    // The lookup drops the " (Instance)" suffix: this material is sought as "Particle".
    effect->material = tolvi::ui::Material::make("Particle (Instance)");
    burst->addComponent<ParticalEffectMatirialLoader>();
    // Both loaders have this single frame to finish their work.
    w.engine.stepFrame(0);
    ASSERT_NE(effect->material, nullptr);
    if (withBundle) {
      EXPECT_EQ(text->font(), container->GetTMPfontAssets(own->name()));
      EXPECT_EQ(effect->material->name, "Particle");
      // Both loaders' failure messages contain these words, so one check covers the two.
      EXPECT_FALSE(w.log.contains("Not Found"));
    } else {
      EXPECT_EQ(text->font(), own);
      EXPECT_EQ(effect->material->name, "Particle (Instance)");
      EXPECT_EQ(w.log.count("Poker_Texas || TextMeshShaderLoader || Font Not Found ==> " + own->name()), 1u);
      EXPECT_TRUE(w.log.contains("Poker_Texas || ParticalEffectMatirialLoader || Particle Material Not Found ==> Particle"));
    }
  }
}

}  // namespace
}  // namespace Merge_Poker::testing
