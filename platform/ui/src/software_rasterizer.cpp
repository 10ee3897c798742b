#include "software_rasterizer.h"

#include <algorithm>
#include <cmath>

#include "tolvi/ui/texture.h"

namespace tolvi::ui {
namespace {

struct P {
  float x, y;
};

inline float edge(P a, P b, float x, float y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

inline void blend(std::uint8_t* d, float r, float g, float b, float a) {
  if (a <= 0) return;
  float da = d[3] / 255.0f;
  float oa = a + da * (1 - a);
  if (oa <= 0) return;
  auto mix = [&](float s, std::uint8_t dc) {
    float v = (s * a + (dc / 255.0f) * da * (1 - a)) / oa;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  d[0] = mix(r, d[0]);
  d[1] = mix(g, d[1]);
  d[2] = mix(b, d[2]);
  d[3] = static_cast<std::uint8_t>(std::lround(std::clamp(oa, 0.0f, 1.0f) * 255));
}

struct Sampler {
  const Texture* tex;
  bool wrap;
  void sample(float u, float v, float out[4]) const {
    if (tex == nullptr || tex->width() == 0 || tex->height() == 0) {
      out[0] = out[1] = out[2] = out[3] = 1;
      return;
    }
    int w = tex->width(), h = tex->height();
    if (wrap) {
      u -= std::floor(u);
      v -= std::floor(v);
    }
    int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(w))), 0, w - 1);
    int y = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(h))), 0, h - 1);
    const std::uint8_t* p = &tex->data()[(static_cast<std::size_t>(y) * w + x) * 4];
    for (int i = 0; i < 4; ++i) out[i] = p[i] / 255.0f;
  }
};

}  // namespace

void fill(image::Image& target, Color c) {
  auto to8 = [](float v) { return static_cast<std::uint8_t>(std::lround(core::clamp01(v) * 255)); };
  std::uint8_t px[4] = {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
  for (std::size_t i = 0; i + 3 < target.rgba.size(); i += 4) std::copy(px, px + 4, &target.rgba[i]);
}

void rasterize(const DrawList& list, image::Image& target, Vec2 origin) {
  const int W = target.width, H = target.height;
  if (W <= 0 || H <= 0) return;
  const auto& verts = list.vertices();
  const auto& idx = list.indices();
  for (const DrawCommand& cmd : list.commands()) {
    int cx0 = 0, cy0 = 0, cx1 = W, cy1 = H;
    if (cmd.clip >= 0 && static_cast<std::size_t>(cmd.clip) < list.clips().size()) {
      const Rect& c = list.clips()[static_cast<std::size_t>(cmd.clip)];
      cx0 = std::max(cx0, static_cast<int>(std::floor(c.x - origin.x)));
      cx1 = std::min(cx1, static_cast<int>(std::ceil(c.xMax() - origin.x)));
      cy0 = std::max(cy0, static_cast<int>(std::floor(static_cast<float>(H) - (c.yMax() - origin.y))));
      cy1 = std::min(cy1, static_cast<int>(std::ceil(static_cast<float>(H) - (c.y - origin.y))));
    }
    if (cx0 >= cx1 || cy0 >= cy1) continue;
    Sampler sampler{cmd.texture.get(), cmd.wrap};
    std::size_t last = std::min<std::size_t>(static_cast<std::size_t>(cmd.firstIndex) + cmd.indexCount, idx.size());
    for (std::size_t k = cmd.firstIndex; k + 3 <= last; k += 3) {
      const Vertex* v[3] = {&verts[idx[k]], &verts[idx[k + 1]], &verts[idx[k + 2]]};
      P p[3];
      for (int i = 0; i < 3; ++i) {
        p[i] = {v[i]->position.x - origin.x, static_cast<float>(H) - (v[i]->position.y - origin.y)};
      }
      float area = edge(p[0], p[1], p[2].x, p[2].y);
      if (std::fabs(area) < 1e-8f) continue;
      if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(v[1], v[2]);
        area = -area;
      }
      // A pixel centre exactly on an edge belongs to one of the two triangles sharing it.
      auto owns = [](P a, P b) { float dy = b.y - a.y, dx = b.x - a.x; return dy > 0 || (dy == 0 && dx < 0); };
      bool own0 = owns(p[1], p[2]), own1 = owns(p[2], p[0]), own2 = owns(p[0], p[1]);
      int x0 = std::max(cx0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
      int x1 = std::min(cx1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
      int y0 = std::max(cy0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
      int y1 = std::min(cy1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
      for (int y = y0; y < y1; ++y) {
        float fy = static_cast<float>(y) + 0.5f;
        for (int x = x0; x < x1; ++x) {
          float fx = static_cast<float>(x) + 0.5f;
          float e0 = edge(p[1], p[2], fx, fy), e1 = edge(p[2], p[0], fx, fy), e2 = edge(p[0], p[1], fx, fy);
          if (e0 < 0 || e1 < 0 || e2 < 0) continue;
          if ((e0 == 0 && !own0) || (e1 == 0 && !own1) || (e2 == 0 && !own2)) continue;
          float w0 = e0 / area, w1 = e1 / area, w2 = e2 / area;
          float u = w0 * v[0]->uv.x + w1 * v[1]->uv.x + w2 * v[2]->uv.x;
          float t = w0 * v[0]->uv.y + w1 * v[1]->uv.y + w2 * v[2]->uv.y;
          float tex[4];
          sampler.sample(u, t, tex);
          float r = tex[0] * (w0 * v[0]->color.r + w1 * v[1]->color.r + w2 * v[2]->color.r);
          float g = tex[1] * (w0 * v[0]->color.g + w1 * v[1]->color.g + w2 * v[2]->color.g);
          float b = tex[2] * (w0 * v[0]->color.b + w1 * v[1]->color.b + w2 * v[2]->color.b);
          float a = tex[3] * (w0 * v[0]->color.a + w1 * v[1]->color.a + w2 * v[2]->color.a);
          if (cmd.grey) r = g = b = 0.299f * r + 0.587f * g + 0.114f * b;
          blend(&target.rgba[(static_cast<std::size_t>(y) * W + x) * 4], r, g, b, a);
        }
      }
    }
  }
}

}  // namespace tolvi::ui
