// The loaders that put the shared resource bundle's font and particle material on a scene's own
// elements: found by name (the material's up to the first blank), or logged and the own kept.
#include <gtest/gtest.h>

#include <string>

#include "shell_world.h"
#include "tolvi/shell/resource_loaders.h"
#include "tolvi/ui/font.h"
#include "tolvi/ui/text.h"

namespace TolviSDK::testing {
namespace {

namespace core = tolvi::core;
namespace ui = tolvi::ui;

TEST(ResourceLoaders, TheSharedFontAndMaterialReplaceTheOwnOnesByName) {
  ShellWorld world;
  world.writeResourceBundle("dominoesresources");
  world.boot(std::nullopt);
  world.container()->LoaddResourceAssetBundle("Dominoes");
  world.run(0.1);
  const auto shared = world.container()->GetTMPfontAssets("Main");
  ASSERT_NE(shared, nullptr);

  struct Case {
    std::string font;       // the text's own font's name
    std::string material;   // the particle system's own material's name
    bool found;
  };
  for (const Case& c : {Case{"Main", "Sparkle (Instance)", true}, Case{"NoSuchFont", "NoSuchMaterial (Instance)", false}}) {
    SCOPED_TRACE(c.font);
    auto own = ui::Font::fromFile(ui::Font::defaultFontPath(), c.font);
    auto ownMaterial = ui::Material::make(c.material);
    core::Object* object = core::Object::create("Loaded");
    auto* text = object->addComponent<ui::Text>();
    text->setFont(own);
    auto* particles = core::Object::create("Sparkles")->addComponent<ui::ParticleSystem>();
    particles->material = ownMaterial;
    object->addComponent<TextMeshShaderLoader>();
    auto* materialLoader = particles->object().addComponent<ParticalEffectMatirialLoader>();
    world.run(0.05);
    if (c.found) {
      EXPECT_EQ(text->font(), shared);
      ASSERT_NE(particles->material, nullptr);
      EXPECT_NE(particles->material, ownMaterial);
      EXPECT_EQ(particles->material->name.substr(0, 7), "Sparkle");
      EXPECT_EQ(materialLoader->myMatirial, particles->material);
    } else {
      EXPECT_EQ(text->font(), own);
      EXPECT_EQ(particles->material, ownMaterial);
      EXPECT_TRUE(world.log.contains("no shared font NoSuchFont"));
      EXPECT_TRUE(world.log.contains("no shared material NoSuchMaterial,"));
    }
  }
  // A game's own wording of the miss.
  auto* particles = core::Object::create("Sparkles")->addComponent<ui::ParticleSystem>();
  particles->material = ui::Material::make("Missing (Instance)");
  particles->object().addComponent<ParticalEffectMatirialLoader>()->notFoundLog = "Game || not found ==> ";
  world.run(0.05);
  EXPECT_TRUE(world.log.contains("Game || not found ==> Missing"));
  EXPECT_FALSE(world.log.contains("no shared material Missing"));
}

}  // namespace
}  // namespace TolviSDK::testing
