// The particle material loader of the scene's capture and home bursts, with and without the
// shared resource bundle of "LudoClassicMode".

#include <gtest/gtest.h>

#include "ludo_number_gs_new.h"
#include "ludo_world.h"
#include "tolvi/shell/all_resource_container.h"

namespace LudoClassic::testing {
namespace {

// Runs the scene twice, each pass in a fresh world: first with a container that has no bundle
// loaded, then with one holding the shared bundle. The expected material name tells which source
// the loader used.
TEST(LudoParticleLoader, TheSharedMaterialOrTheEffectsOwn) {
  for (bool withBundle : {false, true}) {
    SCOPED_TRACE(withBundle);
    LudoWorld w;
    auto* container = tolvi::core::Object::create("AllResourceContainer")->addComponent<TolviSDK::AllResourceContainer>();
    if (withBundle) {
      // The bundle has to be in place before the scene loads, because the checks below run
      // straight after load(), which steps just two frames.
      container->LoadBundle(std::string(TOLVI_BINARY_DIR) + "/content/Android/ludoclassicresources");
      ASSERT_TRUE(w.waitFor([&] { return container->resourceBundle() != nullptr; }));
    }
    w.load();
    for (tolvi::ui::ParticleSystem* effect : {LudoNumberGsNew::instance()->killPratical, LudoNumberGsNew::instance()->homePartical}) {
      ASSERT_NE(effect, nullptr);
      ASSERT_NE(effect->material, nullptr) << "never left without a material";
      // The "(Instance)" suffix marks the effect's own material, the fallback; the plain name is
      // the bundle's shared one.
      EXPECT_EQ(effect->material->name, withBundle ? "Particle" : "Particle (Instance)");
    }
    // Logged in both passes, even when the shared material ends up on the effect.
    EXPECT_TRUE(w.log.contains("material name Particle (Instance) (Material)"));
    if (withBundle) {
      EXPECT_TRUE(w.log.contains("material name 1 Particle (Material)"));
      EXPECT_TRUE(w.log.contains("material name else 1 Particle (Material)"));
      EXPECT_FALSE(w.log.contains("Particle Material Not Found"));
    } else {
      EXPECT_TRUE(w.log.contains("material name 1 null"));
      EXPECT_TRUE(w.log.contains("DUZ || ParticalEffectMatirialLoader || Particle Material Not Found ==> Particle"));
    }
  }
}

}  // namespace
}  // namespace LudoClassic::testing
