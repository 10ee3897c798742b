/*
 * Collects 2D triangles into vertex and index arrays, grouped into commands that share texture,
 * grey, wrap and clip. DrawContext tints its shapes and moves them to the screen, then adds them
 * through DrawList. setState must come before the geometry it applies to, because new indices are
 * counted into the last command. Shapes with no visible alpha are dropped before setState, so they
 * start no command.
 */
#include "tolvi/ui/draw_list.h"

#include <algorithm>

namespace tolvi::ui {

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  clips_.clear();
  quadFlags_.clear();
}

void DrawList::setState(const std::shared_ptr<Texture>& texture, bool grey, bool wrap, int clip) {
  if (!commands_.empty()) {
    DrawCommand& last = commands_.back();
    if (last.texture == texture && last.grey == grey && last.wrap == wrap && last.clip == clip) return;
    // A command without indices is overwritten, so state changes with nothing drawn in between do
    // not pile up.
    if (last.indexCount == 0) {
      last = {texture, grey, wrap, clip, static_cast<std::uint32_t>(indices_.size()), 0};
      return;
    }
  }
  commands_.push_back({texture, grey, wrap, clip, static_cast<std::uint32_t>(indices_.size()), 0});
}

int DrawList::addClip(const Rect& r) {
  clips_.push_back(r);
  return static_cast<int>(clips_.size()) - 1;
}

std::uint32_t DrawList::push(const Vertex& v) {
  vertices_.push_back(v);
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void DrawList::triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  if (commands_.empty()) setState(nullptr, false, false, -1);
  indices_.push_back(push(a));
  indices_.push_back(push(b));
  indices_.push_back(push(c));
  commands_.back().indexCount += 3;
}

void DrawList::quad(const Vec2 p[4], const Vec2 uv[4], Color c) {
  if (commands_.empty()) setState(nullptr, false, false, -1);
  // quadFlags_ has one entry per six indices, 1 for a quad whose corners and uvs are exactly
  // axis-aligned. After two loose triangles there are 6 indices, so the resize adds a 0 for them
  // and this quad's flag lands at index 1. A quad that starts off a multiple of six gets no flag
  // set.
  if (indices_.size() % 6 == 0) {
    bool axis = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y && uv[0].x == uv[1].x &&
                uv[1].y == uv[2].y && uv[2].x == uv[3].x && uv[3].y == uv[0].y;
    quadFlags_.resize(indices_.size() / 6, 0);
    quadFlags_.push_back(axis ? 1 : 0);
  }
  std::uint32_t i0 = push({p[0], uv[0], c});
  std::uint32_t i1 = push({p[1], uv[1], c});
  std::uint32_t i2 = push({p[2], uv[2], c});
  std::uint32_t i3 = push({p[3], uv[3], c});
  for (std::uint32_t i : {i0, i1, i2, i0, i2, i3}) indices_.push_back(i);
  commands_.back().indexCount += 6;
}

// Does not close the ring: 5 points give 4 triangles, so a full circle must repeat its first point
// at the end.
void DrawList::fan(const std::vector<Vertex>& ring, const Vertex& centre) {
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) triangle(centre, ring[i], ring[i + 1]);
}

// Alpha is clamped before the context's alpha is applied, so 2 at half opacity gives 0.5 rather
// than 1.
Color DrawContext::shade(Color c) const {
  return {core::clamp01(c.r), core::clamp01(c.g), core::clamp01(c.b), core::clamp01(core::clamp01(c.a) * alpha)};
}

void DrawContext::rect(const Rect& r, const Rect& uv, Color c, const std::shared_ptr<Texture>& texture,
                       bool grey, bool wrap) {
  if (r.width == 0 || r.height == 0) return;
  Color s = shade(c);
  if (s.a <= 0) return;
  list.setState(texture, grey, wrap, clip);
  Vec2 p[4] = {toScreen.apply2({r.x, r.y}), toScreen.apply2({r.x, r.yMax()}),
               toScreen.apply2({r.xMax(), r.yMax()}), toScreen.apply2({r.xMax(), r.y})};
  // The low-y edge takes uv.yMax, as local y and v run in opposite directions.
  Vec2 t[4] = {{uv.x, uv.yMax()}, {uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}};
  list.quad(p, t, s);
}

void DrawContext::fan(Vec2 centre, Vec2 centreUv, const std::vector<Vec2>& points,
                      const std::vector<Vec2>& uvs, Color c, const std::shared_ptr<Texture>& texture,
                      bool grey) {
  Color s = shade(c);
  if (s.a <= 0 || points.size() < 2) return;
  list.setState(texture, grey, false, clip);
  std::vector<Vertex> ring;
  ring.reserve(points.size());
  // uvs is read at the same indices as points, so it needs at least as many entries.
  for (std::size_t i = 0; i < points.size(); ++i) ring.push_back({toScreen.apply2(points[i]), uvs[i], s});
  list.fan(ring, {toScreen.apply2(centre), centreUv, s});
}

}  // namespace tolvi::ui
