/*
 * Turns particles, lines, trails and sprites into draw-list geometry in local space, which the
 * draw context maps to the screen. Particles and trails keep state that lateUpdate advances with
 * game time, and draw reads it without changing it. Lines and trails meet in drawStrip, which asks
 * a callback for width and colour along the length. A particle system has two flags: emitting_
 * allows new particles from lateUpdate, while playing_ keeps the simulation running for those
 * still alive after emission ends.
 */
#include "tolvi/ui/effects.h"

#include <cmath>

#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/core/random.h"
#include "tolvi/ui/ui_system.h"

namespace tolvi::ui {
namespace {

struct Look {
  std::shared_ptr<Texture> texture;
  bool grey = false;
};

Look lookOf(const std::shared_ptr<Texture>& own, const std::shared_ptr<Material>& m) {
  Look l{own, false};
  if (m) {
    if (m->mainTexture) l.texture = m->mainTexture;
    l.grey = m->grey;
  }
  return l;
}

// A strip along local points; `at(f)` gives width and colour at the length fraction f.
template <class At>
void drawStrip(DrawContext& ctx, const std::vector<Vec2>& pts, const Look& look, At&& at) {
  if (pts.size() < 2) return;
  // cumulative holds the distance from the first point, so f is a share of length and not of point
  // count. Points (0,0), (3,0), (3,1) give 0, 3, 4, and the first segment runs from f = 0 to 0.75.
  std::vector<float> cumulative(pts.size(), 0);
  for (std::size_t i = 1; i < pts.size(); ++i) cumulative[i] = cumulative[i - 1] + Vec2::distance(pts[i - 1], pts[i]);
  float total = cumulative.back();
  ctx.list.setState(look.texture, look.grey, false, ctx.clip);
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    Vec2 d = pts[i + 1] - pts[i];
    float len = d.length();
    if (len <= 0) continue;
    // The direction turned a quarter left and scaled to length 1: (3,0) gives (0,1). Half the
    // width goes to either side, with v = 0 on the normal's side. Coincident points have no
    // direction, hence the skip above.
    Vec2 n{-d.y / len, d.x / len};
    float f0 = total > 0 ? cumulative[i] / total : 0, f1 = total > 0 ? cumulative[i + 1] / total : 1;
    auto [w0, c0] = at(f0);
    auto [w1, c1] = at(f1);
    Color s0 = ctx.shade(c0), s1 = ctx.shade(c1);
    Vertex a{ctx.toScreen.apply2(pts[i] - n * (w0 / 2)), {f0, 1}, s0};
    Vertex b{ctx.toScreen.apply2(pts[i] + n * (w0 / 2)), {f0, 0}, s0};
    Vertex c{ctx.toScreen.apply2(pts[i + 1] + n * (w1 / 2)), {f1, 0}, s1};
    Vertex e{ctx.toScreen.apply2(pts[i + 1] - n * (w1 / 2)), {f1, 1}, s1};
    ctx.list.triangle(a, b, c);
    ctx.list.triangle(a, c, e);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Particles.

void ParticleSystem::onEnable() {
  // playOnAwake counts for the first enable; enabling again later does not call play.
  if (!awoke_) {
    awoke_ = true;
    if (main.playOnAwake) play();
  }
}

void ParticleSystem::play() {
  if (!playing_ || !emitting_) {
    // If old particles are still alive after a stop, playing_ is still set and emission resumes at
    // the old time_ instead of starting over.
    if (!playing_) {
      time_ = 0;
      nextBurst_ = 0;
      emitCarry_ = 0;
    }
    playing_ = emitting_ = true;
  }
  UiSystem::record(*this, "particles", "play");
}

void ParticleSystem::stop(bool clearParticles) {
  emitting_ = false;
  if (clearParticles) particles_.clear();
  if (particles_.empty()) playing_ = false;
  UiSystem::record(*this, "particles", "stop", clearParticles ? "clear" : "");
}

void ParticleSystem::clear() {
  particles_.clear();
  UiSystem::record(*this, "particles", "clear");
}

void ParticleSystem::restart() {
  particles_.clear();
  // Clearing playing_ sends play through its full reset even if the system was still emitting.
  playing_ = false;
  UiSystem::record(*this, "particles", "restart");
  play();
}

void ParticleSystem::stopAll(core::Engine& engine) {
  for (ParticleSystem* p : Registered<ParticleSystem>::all()) {
    if (&p->engine() == &engine) p->stop();
  }
}

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count && particleCount() < main.maxParticles; ++i) spawn();
}

void ParticleSystem::spawn() {
  core::Random& rnd = core::Random::shared();
  Particle p{};
  Vec2 dir{0, 1};
  switch (shape.kind) {
    case Shape::Kind::Point:
      dir = {0, 1};
      break;
    case Shape::Kind::Circle: {
      float a = rnd.floatRange(0, 360) * core::kDegToRad;
      dir = {std::cos(a), std::sin(a)};
      p.position = dir * rnd.floatRange(0, shape.radius);
      break;
    }
    case Shape::Kind::Cone: {
      // Spreads around straight up: an angle of 25 gives directions from 65 to 115 degrees.
      float a = (90 + rnd.floatRange(-shape.angle, shape.angle)) * core::kDegToRad;
      dir = {std::cos(a), std::sin(a)};
      p.position = {rnd.floatRange(-shape.radius, shape.radius), 0};
      break;
    }
  }
  p.velocity = dir * main.startSpeed;
  // Kept above zero because draw divides age by lifetime.
  p.lifetime = std::max(0.001f, main.startLifetime);
  p.size = main.startSize;
  p.color = main.startColor;
  particles_.push_back(p);
}

void ParticleSystem::lateUpdate(double deltaGame, double) {
  if (!playing_) return;
  auto dt = static_cast<float>(deltaGame);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= main.gravity * dt;
    p.position += p.velocity * dt;
  }
  // Dead particles go before emission, so their places are free under maxParticles in the same
  // update. New ones are spawned after the movement loop and first move in the next update.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) {
    double before = time_;
    time_ += deltaGame;
    // The cursor stops at the first burst that is not yet due, so bursts must be sorted by time.
    while (nextBurst_ < emission.bursts.size() && emission.bursts[nextBurst_].time <= time_) {
      if (emission.bursts[nextBurst_].time >= before || before == 0) emit(emission.bursts[nextBurst_].count);
      ++nextBurst_;
    }
    // The fraction carries over so that low rates still emit: rate 10 with steps of 0.25 gives
    // 2.5, emits 2 and keeps 0.5, then reaches 3 and emits 3.
    emitCarry_ += emission.rateOverTime * deltaGame;
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= n;
    emit(n);
    if (time_ >= main.duration) {
      if (main.loop) {
        // Keeps the overshoot: with a duration of 2, a time of 2.25 becomes 0.25. The lower bound
        // keeps a zero duration out of fmod.
        time_ = std::fmod(time_, std::max(0.001, static_cast<double>(main.duration)));
        nextBurst_ = 0;
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::draw(DrawContext& ctx) const {
  Look look = lookOf(texture, material);
  for (const Particle& p : particles_) {
    float life = p.age / p.lifetime;
    Color c = p.color;
    if (colorOverLifetime) c = c * colorOverLifetime->evaluate(life);
    if (colorBySpeed) {
      float span = colorBySpeed->maxSpeed - colorBySpeed->minSpeed;
      // Places the speed between the limits: with 2 and 6, a speed of 4 gives 0.5. Equal limits
      // give 0.
      float f = span > 0 ? (p.velocity.length() - colorBySpeed->minSpeed) / span : 0;
      c = c * colorBySpeed->gradient.evaluate(core::clamp01(f));
    }
    if (material) c = c * material->color;
    float h = p.size / 2;
    ctx.rect({p.position.x - h, p.position.y - h, p.size, p.size}, {0, 0, 1, 1}, c, look.texture, look.grey);
  }
}

// ---------------------------------------------------------------------------------------------
// Lines and trails.

void LineRenderer::setPositionCount(int n) {
  if (n < 0) {
    core::logError("LineRenderer || setPositionCount || negative count " + std::to_string(n));
    return;
  }
  points_.resize(static_cast<std::size_t>(n));
}

bool LineRenderer::setPosition(int index, Vec3 p) {
  if (index < 0 || index >= positionCount()) {
    core::logError("LineRenderer || setPosition || index " + std::to_string(index) + " outside " +
                   std::to_string(positionCount()) + " points");
    return false;
  }
  points_[static_cast<std::size_t>(index)] = p;
  return true;
}

Vec3 LineRenderer::position(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return points_[static_cast<std::size_t>(index)];
}

void LineRenderer::draw(DrawContext& ctx) const {
  std::vector<Vec2> local;
  local.reserve(points_.size());
  // World points are brought into local space because drawStrip applies toScreen to them.
  for (Vec3 p : points_) local.push_back(useWorldSpace ? transform().inverseTransformPoint(p).xy() : p.xy());
  drawStrip(ctx, local, lookOf(nullptr, lineMaterial), [this](float f) {
    return std::pair{startWidth + (endWidth - startWidth) * f, Color::lerp(startColor, endColor, f)};
  });
}

// Old points expire even when emitting is off, so a stopped trail shrinks away. With a positive
// minVertexDistance, an object at rest ends up with a single point, which drawStrip does not draw.
void TrailRenderer::lateUpdate(double deltaGame, double) {
  clock_ += deltaGame;
  std::erase_if(points_, [this](const Point& p) { return clock_ - p.born > time; });
  if (!emitting) return;
  Vec3 here = transform().position();
  if (points_.empty() || Vec3::distance(points_.back().world, here) >= minVertexDistance) points_.push_back({here, clock_});
}

void TrailRenderer::draw(DrawContext& ctx) const {
  std::vector<Vec2> local;
  local.reserve(points_.size() + 1);
  // Points are stored oldest first and walked backwards, so f = 0, with startWidth and startColor,
  // is the newest one. They are kept in world space and converted with the present transform, so
  // they stay put while the object moves on.
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) local.push_back(transform().inverseTransformPoint(it->world).xy());
  drawStrip(ctx, local, {}, [this](float f) {
    return std::pair{startWidth + (endWidth - startWidth) * f, Color::lerp(startColor, endColor, f)};
  });
}

// ---------------------------------------------------------------------------------------------
// World sprites.

Rect SpriteRenderer::localBounds() const {
  if (!sprite_) return {};
  Vec2 size = sprite_->worldSize();
  // Puts the pivot at the local origin: a 2x1 sprite with pivot (0.5, 0.5) gives (-1, -0.5, 2, 1).
  return {-sprite_->pivot().x * size.x, -sprite_->pivot().y * size.y, size.x, size.y};
}

void SpriteRenderer::draw(DrawContext& ctx) const {
  if (!sprite_) return;
  Rect r = localBounds();
  Rect uv = sprite_->uv();
  // Flips by starting at the far edge with a negative size: x 0.25 and width 0.5 become 0.75 and
  // -0.5. Both flips work on the same uv, so they combine.
  if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
  if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
  Look look = lookOf(sprite_->texture(), material);
  ctx.rect(r, uv, material ? color_ * material->color : color_, look.texture, look.grey);
}

}  // namespace tolvi::ui
