/*
 * Registers the Trivella scene under its name, with a builder that reads the settings from the
 * context each time it runs.
 */
#include "teen_patti_online/teen_patti_online_scene.h"
#include "trivella_network.h"
#include "trivella_scene_views.h"

namespace TeenPatti {

void registerTrivellaScene(tolvi::core::SceneManager& scenes) {
  scenes.registerScene(std::string(kTrivellaScene), [](tolvi::core::SceneContext& context) {
    const TrivellaSceneSettings settings = TrivellaSceneSettings::read(context.settings);
    buildTrivellaScene(context, settings);
  });
}

}  // namespace TeenPatti
