#pragma once
// The play field of the scene in code: the main camera over the play plane z = 0, the spawner
// with a template per fruit of the server's list and the bomb, the spawn points along the bottom
// edge, the boundaries, and the blade state.

#include <functional>
#include <memory>
#include <string>

#include "tolvi/audio/clip.h"
#include "tolvi/core/object.h"
#include "tolvi/ui/sprite.h"

namespace Slicewave {

// Fruit names and their juice colours, in the server's order (the bomb among them).
struct FruitLook {
  const char* name;
  tolvi::core::Color juice;
};
extern const FruitLook kFruitLooks[10];

// The pictures of the play field by name ("Fruit<Name>", "Half<Name>", "Bomb", "MissCross", "Ray");
// null: none drawn.
using PlayfieldSprites = std::function<std::shared_ptr<tolvi::ui::Sprite>(const std::string& name)>;

// `pixelsPerUnit`: canvas pixels per world unit (the camera's scale); `cutClip` the fruit's cut sound.
tolvi::core::Object* buildPlayfield(float pixelsPerUnit, const std::shared_ptr<const tolvi::audio::AudioClip>& cutClip = nullptr,
                                    const PlayfieldSprites& sprites = {});

}  // namespace Slicewave
