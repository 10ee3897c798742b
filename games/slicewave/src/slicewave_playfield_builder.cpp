/*
 * Builds the scene's camera and play field and fills them with templates: functions that create
 * one fruit, bomb, blade, ray or miss cross under a parent each time they are called. The
 * templates capture what they need by value, because they run after the builder has returned. The
 * camera's half height is worked out first, since the spawn points and boundaries are placed or
 * sized from it. Pictures come through one lookup that may be empty or return null; the bodies and
 * colliders are built either way.
 */
#include "slicewave_playfield_builder.h"

#include "slicewave_all_tags.h"
#include "slicewave_blade_slice.h"
#include "slicewave_blade_spawn.h"
#include "slicewave_bomb.h"
#include "slicewave_colider_pos.h"
#include "slicewave_destroy_fruit.h"
#include "slicewave_flat_look.h"
#include "slicewave_fruit_controller.h"
#include "slicewave_sliced_fruit.h"
#include "slicewave_spawner.h"
#include "tolvi/physics/collider.h"
#include "tolvi/physics/rigid_body.h"
#include "tolvi/ui/camera.h"

namespace Slicewave {

namespace core = tolvi::core;
namespace physics = tolvi::physics;

// The position in this array becomes the index in the spawner's prefab list, so the order must
// match the server's fruit indexes: 0 is the apple, 2 the bomb, 9 the watermelon. The name also
// selects the pictures, as in "FruitApple" and "HalfApple".
const FruitLook kFruitLooks[10] = {
    {"Apple", core::Color::rgb8(214, 40, 40)},    {"Banana", core::Color::rgb8(245, 214, 60)},
    {"Bomb", core::Color::rgb8(40, 40, 40)},      {"Coconut", core::Color::rgb8(240, 236, 226)},
    {"Lemon", core::Color::rgb8(236, 228, 80)},   {"Orange", core::Color::rgb8(245, 150, 30)},
    {"Peach", core::Color::rgb8(250, 170, 130)},  {"Pear", core::Color::rgb8(190, 214, 80)},
    {"Strawberry", core::Color::rgb8(220, 30, 60)}, {"Watermelon", core::Color::rgb8(230, 50, 70)},
};

namespace {

constexpr float kCanvasHeight = 1080;
constexpr float kFruitRadius = 0.6f;
constexpr float kHalfRadius = 0.4f;
constexpr float kBladeRadius = 0.25f;
// Spawn points just below the bottom edge (clear of the lower boundary), tilted towards the middle: x and the tilt in degrees.
constexpr struct {
  float x, tilt;
} kSpawnPoints[] = {{-6, -12}, {-3, -6}, {0, 0}, {3, 6}, {6, 12}};

physics::RigidBody* body(core::Object* o) {
  auto* b = o->addComponent<physics::RigidBody>();
  b->setMass(1);
  return b;
}

// Declared ahead because the fruit's template calls it before its definition.
core::Template missCrossTemplate(const PlayfieldSprites& sprites);

// A body's flat picture, drawn behind the play plane's effects.
void addLook(core::Object* holder, const PlayfieldSprites& sprites, const std::string& name, bool flip = false) {
  // An empty lookup, or a name that yields null below, leaves the holder without a "Look" child;
  // its colliders are unaffected.
  if (!sprites) return;
  std::shared_ptr<tolvi::ui::Sprite> sprite = sprites(name);
  if (!sprite) return;
  core::Object* o = core::Object::create("Look", holder);
  auto* renderer = o->addComponent<tolvi::ui::SpriteRenderer>();
  renderer->setSprite(std::move(sprite));
  renderer->flipX = flip;
  o->addComponent<FlatLook>();
}

core::Template fruitTemplate(const FruitLook& fruitLook, const std::shared_ptr<const tolvi::audio::AudioClip>& cutClip,
                             const PlayfieldSprites& sprites) {
  // The look is copied into the template. Its name is only a pointer, which stays valid because
  // the table's names are string literals.
  return [look = fruitLook, cutClip, sprites](core::Object* parent) {
    core::Object* root = core::Object::create(look.name, parent);
    body(root);
    auto* fruit = root->addComponent<FruitController>();
    fruit->color = look.juice;
    fruit->fruitCutSoundEffect = cutClip;
    // The whole model carries the trigger, so hiding it ends the fruit's contacts.
    fruit->wholeFruit = core::Object::create("Whole", root);
    fruit->wholeFruit->addComponent<physics::SphereCollider>()->setRadius(kFruitRadius);
    addLook(fruit->wholeFruit, sprites, std::string("Fruit") + look.name);
    fruit->slicedFruit = core::Object::create("Sliced", root);
    // The halves carry triggers of their own, so the boundary ends a cut fruit too.
    for (int half = 0; half < 2; ++half) {
      core::Object* o = core::Object::create("Half" + std::to_string(half), fruit->slicedFruit);
      // The centres lie 0.6 apart and each radius is 0.4, so the two spheres overlap by 0.2 at the
      // start.
      o->transform().setLocalPosition({half == 0 ? -0.3f : 0.3f, 0, 0});
      body(o);
      o->addComponent<SlicedFruit>();
      o->addComponent<physics::SphereCollider>()->setRadius(kHalfRadius);
      // One picture serves both halves; the second shows it mirrored.
      addLook(o, sprites, std::string("Half") + look.name, half == 1);
    }
    // The whole and the sliced model both exist from creation, so the sliced one must start hidden
    // or both would show and collide.
    fruit->slicedFruit->setActive(false);
    fruit->juice = core::Object::create("Juice", root)->addComponent<tolvi::ui::ParticleSystem>();
    // Otherwise the juice would burst as soon as the fruit is created, before any cut.
    fruit->juice->main.playOnAwake = false;
    fruit->juice->main.loop = false;
    fruit->juice->main.duration = 0.3f;
    fruit->juice->main.startColor = look.juice;
    fruit->juice->main.startSpeed = 4;
    fruit->juice->main.startSize = 0.15f;
    fruit->juice->main.startLifetime = 0.5f;
    // With the steady rate at 0, the particles come only from the single burst of 16 at time 0.
    fruit->juice->emission.rateOverTime = 0;
    fruit->juice->emission.bursts = {{0, 16}};
    // Called inside the template, so the cross's picture is looked up anew for each fruit created.
    fruit->missCross = missCrossTemplate(sprites);
    return root;
  };
}

// A picture of the set by name, or null when there is none.
std::shared_ptr<tolvi::ui::Sprite> pictureOf(const PlayfieldSprites& sprites, const std::string& name) {
  return sprites ? sprites(name) : nullptr;
}

core::Template missCrossTemplate(const PlayfieldSprites& sprites) {
  // The picture is fetched when this template is made, not when a cross is, and may be null.
  return [picture = pictureOf(sprites, "MissCross")](core::Object* parent) {
    core::Object* cross = core::Object::create("MissCross", parent);
    auto* renderer = cross->addComponent<tolvi::ui::SpriteRenderer>();
    renderer->setSprite(picture);
    // The picture is red itself; without one the tint keeps the stand-in's colour.
    renderer->setColor(picture ? core::Color::white() : core::Color::rgb8(230, 30, 30));
    return cross;
  };
}

core::Template bombTemplate(const PlayfieldSprites& sprites) {
  // The lookup itself is captured, so the bomb's picture is asked for at each creation.
  return [sprites](core::Object* parent) {
    core::Object* root = core::Object::create(AllTags::Bomb, parent);
    // The same constant is the object's name, its tag and its picture's name, and it picks this
    // template in buildPlayfield.
    root->setTag(AllTags::Bomb);
    body(root);
    root->addComponent<Bomb>();
    root->addComponent<physics::SphereCollider>()->setRadius(kFruitRadius);
    addLook(root, sprites, AllTags::Bomb);
    return root;
  };
}

// The trail lasts 0.15 seconds and tapers from the given width, in white, to a clear end of zero
// width.
tolvi::ui::TrailRenderer* trail(core::Object* o, float width) {
  auto* t = o->addComponent<tolvi::ui::TrailRenderer>();
  t->time = 0.15f;
  t->minVertexDistance = 0.05f;
  t->startWidth = width;
  t->endWidth = 0;
  t->startColor = core::Color::white();
  t->endColor = core::Color::clear();
  return t;
}

// A blade: two trails, a sphere and a box trigger; no body, so its transform moves it.
core::Template bladeTemplate() {
  return [](core::Object* parent) {
    core::Object* root = core::Object::create("Blade", parent);
    auto* slice = root->addComponent<BladeSlice>();
    slice->bladeCol = root->addComponent<physics::SphereCollider>();
    slice->bladeCol->setRadius(kBladeRadius);
    slice->bladeBoxCol = root->addComponent<physics::BoxCollider>();
    // The box matches the sphere's diameter, 0.5 by 0.5, and reaches 2 units along z.
    slice->bladeBoxCol->setSize({2 * kBladeRadius, 2 * kBladeRadius, 2});
    slice->bladeTrail = trail(root, 0.25f);
    slice->bladeChild = trail(core::Object::create("BladeChild", root), 0.12f);
    // A new blade rests until it moves.
    slice->SetColliders(false);
    return root;
  };
}

// One ray of a bomb's explosion: a long soft wedge from the bomb outwards (the picture's pivot is
// its narrow end), clear until it fades in. The picture is 1 x 4 units; stretched to 14 long.
core::Template rayTemplate(const PlayfieldSprites& sprites) {
  return [picture = pictureOf(sprites, "Ray")](core::Object* parent) {
    core::Object* ray = core::Object::create("Triangle", parent);
    ray->transform().setLocalScale({2.4f, 3.5f, 1});
    auto* renderer = ray->addComponent<tolvi::ui::SpriteRenderer>();
    renderer->setSprite(picture);
    renderer->setColor(core::Color::rgb8(255, 240, 200).withAlpha(0));
    return ray;
  };
}

// Sets the size and the active state but no position; where a boundary lies is not decided here.
core::Object* boundary(const std::string& name, core::Object* parent, core::Vec3 size, bool active = true) {
  core::Object* o = core::Object::create(name, parent);
  o->addComponent<physics::BoxCollider>()->setSize(size);
  o->setActive(active);
  return o;
}

}  // namespace

// The camera is created without a parent, so it is not among the returned field's children; the
// spawner's cam keeps a pointer to it.
core::Object* buildPlayfield(float pixelsPerUnit, const std::shared_ptr<const tolvi::audio::AudioClip>& cutClip,
                            const PlayfieldSprites& sprites) {
  core::Object* camera = core::Object::create("Main Camera");
  camera->setTag("MainCamera");
  camera->transform().setPosition({0, 0, -10});
  // Half the visible height in world units: at 100 pixels per unit, 1080 / (2 * 100) = 5.4. A zero
  // or negative scale falls back to 100, which also avoids dividing by zero.
  const float size = kCanvasHeight / (2 * (pixelsPerUnit > 0 ? pixelsPerUnit : 100));
  camera->addComponent<tolvi::ui::Camera>()->setOrthographicSize(size);

  core::Object* field = core::Object::create("Playfield");
  field->addComponent<BladeSpawn>()->bladeTrailPrefab = bladeTemplate();
  auto* spawner = field->addComponent<Spawner>();
  for (const FruitLook& look : kFruitLooks) {
    // The string_view makes this a comparison of text; two plain char pointers would compare
    // addresses.
    const bool bomb = std::string_view(look.name) == AllTags::Bomb;
    spawner->fruitPrefabs.push_back({look.name, bomb ? bombTemplate(sprites) : fruitTemplate(look, cutClip, sprites)});
  }
  core::Object* points = core::Object::create("SpawnPoints", field);
  for (const auto& p : kSpawnPoints) {
    core::Object* point = core::Object::create("SpawnPoint", points);
    // With a half height of 5.4 the points lie at y = -5.7, which is 0.3 below the visible edge.
    point->transform().setPosition({p.x, -size - 0.3f, 0});
    // The point at x = -6 turns by -12 degrees, leaning its up axis to the right; the one at x = 6
    // mirrors it.
    point->transform().setEulerAngles({0, 0, p.tilt});
    spawner->spawnPoints.push_back(point);
  }
  auto* boundaries = core::Object::create("Boundaries", field)->addComponent<ColiderPos>();
  // For a size of 5.4 this is 38.4, twice the 19.2 units visible at 16:9. The order of the factors
  // matters: starting from the float keeps 16 / 9 from becoming an integer division that yields 1.
  const float wide = 4 * size * 16 / 9;
  boundaries->leftCol = boundary("LeftCol", &boundaries->object(), {2, 4 * size, 4});
  boundaries->rightCol = boundary("RightCol", &boundaries->object(), {2, 4 * size, 4});
  boundaries->downCol = boundary("DownCol", &boundaries->object(), {wide, 2, 4});
  // The only boundary that starts inactive; the spawner is given the same object below.
  boundaries->tempCol = boundary("TempCol", &boundaries->object(), {wide, 1, 4}, false);
  boundaries->tempUpCol = boundary("TempUpCol", &boundaries->object(), {wide, 1, 4});
  // DestroyFruit goes on the lower and the temporary boundary only; the side and upper ones get no
  // such component here.
  boundaries->downCol->addComponent<DestroyFruit>();
  boundaries->tempCol->addComponent<DestroyFruit>();
  spawner->tempCol = boundaries->tempCol;
  spawner->cam = camera;
  spawner->trianglePrefab = rayTemplate(sprites);
  return field;
}

}  // namespace Slicewave
