#pragma once
// Effect renderers: particles, lines, trails and world sprites.
//
// Rules:
// - Particles simulate in the late phase on game time, in the emitter's local space (moving the
//   emitter moves its particles), with the shared seedable random. `play` starts emitting (from
//   the start of the duration), `stop` stops emitting and lets live particles finish (`stop(true)`
//   also clears them), `clear` removes live particles, `restart` clears and plays. A system with
//   play-on-awake plays when first enabled. `stopAll` stops every system of the engine (the
//   "stop every particle system in the scene" of the games). Every call is recorded.
// - Sizes and speeds are in the emitter's local units (canvas pixels under a canvas, world units
//   outside).
// - Lines: points in world space (or local with `useWorldSpace` off); width and colour go from the
//   start to the end along the line's length. Indices outside the point count are refused with an
//   error log.
// - Trails follow their object: each late phase adds its world position once it moved at least
//   `minVertexDistance`; points live `time` seconds of game time; colour and width go from start
//   (newest) to end (oldest). `clear` drops every point; a hidden trail (inactive or disabled)
//   neither records nor draws.
// - World sprites: the sprite's pixel size / pixels per unit around its pivot, flips mirror it.

#include <memory>
#include <optional>
#include <vector>

#include "tolvi/ui/drawable.h"
#include "tolvi/ui/gradient.h"
#include "tolvi/ui/material.h"
#include "tolvi/ui/registry.h"
#include "tolvi/ui/sprite.h"

namespace tolvi::ui {

class ParticleSystem : public Drawable, public LateUpdatable, public Registered<ParticleSystem> {
 public:
  std::string typeName() const override { return "ParticleSystem"; }

  struct Main {
    float duration = 5;
    bool loop = true;
    float startLifetime = 1;
    float startSpeed = 100;
    float startSize = 10;
    Color startColor = Color::white();
    float gravity = 0;  // local units per second squared, downwards
    int maxParticles = 1000;
    bool playOnAwake = true;
  };
  struct Burst {
    float time = 0;
    int count = 10;
  };
  struct Emission {
    float rateOverTime = 10;
    std::vector<Burst> bursts;
  };
  struct Shape {
    enum class Kind { Point, Circle, Cone } kind = Shape::Kind::Cone;
    float radius = 0;
    float angle = 25;  // cone half angle around +y, degrees
  };
  struct ColorBySpeed {
    Gradient gradient;
    float minSpeed = 0, maxSpeed = 1;
  };
  Main main;
  Emission emission;
  Shape shape;
  std::optional<Gradient> colorOverLifetime;
  std::optional<ColorBySpeed> colorBySpeed;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Material> material;

  void play();
  void stop(bool clearParticles = false);
  void clear();
  void restart();
  void emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  static void stopAll(core::Engine& engine);

  void lateUpdate(double deltaGame, double deltaReal) override;
  core::Component& asComponent() override { return *this; }
  void draw(DrawContext& context) const override;

 protected:
  void onEnable() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size;
    Color color;
  };
  void spawn();
  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false, awoke_ = false;
  double time_ = 0, emitCarry_ = 0;
  std::size_t nextBurst_ = 0;
};

class LineRenderer : public Drawable {
 public:
  std::string typeName() const override { return "LineRenderer"; }
  int positionCount() const { return static_cast<int>(points_.size()); }
  void setPositionCount(int n);
  bool setPosition(int index, Vec3 p);
  Vec3 position(int index) const;
  void setPositions(std::vector<Vec3> points) { points_ = std::move(points); }
  bool useWorldSpace = true;
  Color startColor = Color::white(), endColor = Color::white();
  float startWidth = 1, endWidth = 1;
  std::shared_ptr<Material> lineMaterial;

  void draw(DrawContext& context) const override;

 private:
  std::vector<Vec3> points_;
};

class TrailRenderer : public Drawable, public LateUpdatable {
 public:
  std::string typeName() const override { return "TrailRenderer"; }
  float time = 1;
  float minVertexDistance = 0.1f;
  Color startColor = Color::white(), endColor = Color::clear();
  float startWidth = 1, endWidth = 0;
  bool emitting = true;
  void clear() { points_.clear(); }
  int pointCount() const { return static_cast<int>(points_.size()); }

  void lateUpdate(double deltaGame, double deltaReal) override;
  core::Component& asComponent() override { return *this; }
  void draw(DrawContext& context) const override;

 private:
  struct Point {
    Vec3 world;
    double born;
  };
  std::vector<Point> points_;
  double clock_ = 0;
};

class SpriteRenderer : public Drawable {
 public:
  std::string typeName() const override { return "SpriteRenderer"; }
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = a; }
  bool flipX = false, flipY = false;
  std::shared_ptr<Material> material;

  // The local rect the sprite covers.
  Rect localBounds() const;
  void draw(DrawContext& context) const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
};

}  // namespace tolvi::ui
