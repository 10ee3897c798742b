/*
 * Draws a DrawList into an RGBA pixel buffer on the CPU. rasterize works out a clip box for each
 * command, sends axis-aligned quads to drawAxisQuad and fills the remaining triangles with edge
 * functions. Both routes multiply texel by vertex colour in 8 bits, turn the result grey if asked
 * and finish in blend8. Positions are shifted by the origin and flipped, because the list's y
 * points up and rows run down. Nothing carries over between calls except per-thread scratch
 * buffers.
 */
#include "software_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tolvi/ui/texture.h"

namespace tolvi::ui {
namespace {

struct P {
  float x, y;
};

// Twice the signed area of the triangle a, b, (x, y): zero on the line and of opposite sign on its
// two sides. For a (0,0), b (4,0) and the point (1,2) it is 8.
inline float edge(P a, P b, float x, float y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

// Source-over for a destination that may be translucent itself. Colours are not premultiplied,
// hence the division by the resulting alpha: painting at alpha 0.5 onto an empty pixel keeps the
// full colour and stores alpha 0.5.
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
  // Needs a texture with a nonzero size; rasterize checks that through its textured flag before
  // calling.
  const std::uint8_t* texel(float u, float v) const {
    int w = tex->width(), h = tex->height();
    if (wrap) {
      // Keeps the fractional part, also below zero: 1.25 becomes 0.25 and -0.25 becomes 0.75.
      u -= std::floor(u);
      v -= std::floor(v);
    }
    // The clamp matters at the far edge: u = 1 on a 64-wide texture would be column 64 and is held
    // at 63.
    int x = std::clamp(static_cast<int>(u * static_cast<float>(w)), 0, w - 1);
    int y = std::clamp(static_cast<int>(v * static_cast<float>(h)), 0, h - 1);
    return &tex->data()[(static_cast<std::size_t>(y) * w + x) * 4];
  }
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

// Product of two 0..255 values scaled back to 0..255 and rounded. Multiplying by 255 returns the
// other value unchanged, so a white tint costs no precision.
inline std::uint8_t mul8(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

// Source-over of an 8-bit straight-alpha colour; the common opaque destination in integers.
inline void blend8(std::uint8_t* d, int r, int g, int b, int a) {
  if (a <= 0) return;
  if (a >= 255) {
    d[0] = static_cast<std::uint8_t>(r);
    d[1] = static_cast<std::uint8_t>(g);
    d[2] = static_cast<std::uint8_t>(b);
    d[3] = 255;
    return;
  }
  // An opaque destination stays opaque, so its alpha is not written. 200 over 100 at alpha 128
  // gives (25600 + 12700 + 127) / 255 = 150.
  if (d[3] == 255) {
    int k = 255 - a;
    d[0] = static_cast<std::uint8_t>((r * a + d[0] * k + 127) / 255);
    d[1] = static_cast<std::uint8_t>((g * a + d[1] * k + 127) / 255);
    d[2] = static_cast<std::uint8_t>((b * a + d[2] * k + 127) / 255);
    return;
  }
  blend(d, r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

inline int to8(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// One row of a solid colour, copied onto rows of the target (fast and alias-free).
const std::vector<std::uint8_t>& solidRow(const std::uint8_t px[4], int width) {
  // The buffer is reused by later calls on the same thread, so the returned reference holds good
  // until the next one.
  thread_local std::vector<std::uint8_t> row;
  row.resize(static_cast<std::size_t>(width) * 4);
  for (std::size_t i = 0; i < row.size(); i += 4) std::memcpy(&row[i], px, 4);
  return row;
}

// Pixel box in target rows and columns; x1 and y1 are exclusive.
struct Clip {
  int x0, y0, x1, y1;
};

// a and c are opposite corners in either order. The quad takes its colour from a alone.
void drawAxisQuad(const PixelView& target, const Vertex& a, const Vertex& c, Vec2 origin, const Clip& clip,
                  const Texture* tex, bool grey, bool wrap) {
  const int H = target.height;
  float ax = a.position.x - origin.x, cx = c.position.x - origin.x;
  float ay = static_cast<float>(H) - (a.position.y - origin.y), cy = static_cast<float>(H) - (c.position.y - origin.y);
  float x0 = std::min(ax, cx), x1 = std::max(ax, cx), y0 = std::min(ay, cy), y1 = std::max(ay, cy);
  // Pixels whose centres lie inside [x0, x1) x [y0, y1).
  int px0 = std::max(clip.x0, static_cast<int>(std::ceil(x0 - 0.5f)));
  // For x0 = 2.3 and x1 = 5.5 the range is ceil(1.8) = 2 up to ceil(5.0) = 5, so pixels 2, 3 and
  // 4. A neighbour starting at 5.5 begins with pixel 5, leaving neither a gap nor an overlap.
  int px1 = std::min(clip.x1, static_cast<int>(std::ceil(x1 - 0.5f)));
  int py0 = std::max(clip.y0, static_cast<int>(std::ceil(y0 - 0.5f)));
  int py1 = std::min(clip.y1, static_cast<int>(std::ceil(y1 - 0.5f)));
  // Also catches quads of zero width or height, so the divisions by cx - ax and cy - ay further
  // down never see zero.
  if (px0 >= px1 || py0 >= py1) return;
  int cr = to8(a.color.r), cg = to8(a.color.g), cb = to8(a.color.b), ca = to8(a.color.a);
  if (tex == nullptr || tex->width() == 0 || tex->height() == 0) {
    // Integer luma: the weights add up to 1000 and the 500 rounds to nearest.
    if (grey) cr = cg = cb = (cr * 299 + cg * 587 + cb * 114 + 500) / 1000;
    if (ca >= 255) {
      const std::uint8_t px[4] = {static_cast<std::uint8_t>(cr), static_cast<std::uint8_t>(cg),
                                  static_cast<std::uint8_t>(cb), 255};
      const std::vector<std::uint8_t>& line = solidRow(px, px1 - px0);
      for (int y = py0; y < py1; ++y) std::memcpy(target.pixel(px0, y), line.data(), line.size());
      return;
    }
    for (int y = py0; y < py1; ++y) {
      std::uint8_t* row = target.pixel(0, y);
      for (int x = px0; x < px1; ++x) blend8(row + static_cast<std::ptrdiff_t>(x) * 4, cr, cg, cb, ca);
    }
    return;
  }
  const int tw = tex->width(), th = tex->height();
  // Texel column per pixel column and texel row per pixel row (nearest texel at the centre).
  float ua = a.uv.x, uc = c.uv.x, va = a.uv.y, vc = c.uv.y;
  auto texel = [wrap](float t, int n) {
    if (wrap) t -= std::floor(t);
    return std::clamp(static_cast<int>(std::floor(t * static_cast<float>(n))), 0, n - 1);
  };
  // In an axis-aligned quad the texture column depends on x alone, so it is worked out once here
  // and reused for each row.
  thread_local std::vector<int> cols;
  cols.resize(static_cast<std::size_t>(px1 - px0));
  for (int x = px0; x < px1; ++x) {
    // Fraction of the way from a to c at the pixel centre: with ax = 10 and cx = 20, pixel 12
    // gives 0.25. If a lies to the right, both signs turn and the image comes out mirrored.
    float f = (static_cast<float>(x) + 0.5f - ax) / (cx - ax);
    cols[static_cast<std::size_t>(x - px0)] = texel(ua + (uc - ua) * f, tw);
  }
  const std::uint8_t* data = tex->data().data();
  for (int y = py0; y < py1; ++y) {
    float f = (static_cast<float>(y) + 0.5f - ay) / (cy - ay);
    int ty = texel(va + (vc - va) * f, th);
    // Assumes tightly packed rows of four bytes per texel.
    const std::uint8_t* trow = data + static_cast<std::size_t>(ty) * tw * 4;
    std::uint8_t* row = target.pixel(0, y);
    for (int x = px0; x < px1; ++x) {
      const std::uint8_t* t = trow + static_cast<std::size_t>(cols[static_cast<std::size_t>(x - px0)]) * 4;
      int r = mul8(t[0], cr), g = mul8(t[1], cg), b = mul8(t[2], cb), al = mul8(t[3], ca);
      if (grey) r = g = b = (r * 299 + g * 587 + b * 114 + 500) / 1000;
      blend8(row + static_cast<std::ptrdiff_t>(x) * 4, r, g, b, al);
    }
  }
}

}  // namespace

// Overwrites all four channels, alpha included, without blending, so a transparent colour clears
// the target.
void fill(const PixelView& target, Color c) {
  const std::uint8_t px[4] = {static_cast<std::uint8_t>(to8(c.r)), static_cast<std::uint8_t>(to8(c.g)),
                              static_cast<std::uint8_t>(to8(c.b)), static_cast<std::uint8_t>(to8(c.a))};
  const std::vector<std::uint8_t>& line = solidRow(px, target.width);
  for (int y = 0; y < target.height; ++y) std::memcpy(target.pixel(0, y), line.data(), line.size());
}

// origin is the point of the list's space that falls on the lower left corner of the target.
void rasterize(const DrawList& list, const PixelView& target, Vec2 origin) {
  const int W = target.width, H = target.height;
  if (W <= 0 || H <= 0) return;
  const auto& verts = list.vertices();
  const auto& idx = list.indices();
  for (const DrawCommand& cmd : list.commands()) {
    // Starts from the whole target and can only shrink, which keeps the writes below inside the
    // buffer; the drawing loops rely on this box for their bounds.
    int cx0 = 0, cy0 = 0, cx1 = W, cy1 = H;
    if (cmd.clip >= 0 && static_cast<std::size_t>(cmd.clip) < list.clips().size()) {
      const Rect& c = list.clips()[static_cast<std::size_t>(cmd.clip)];
      // Rounds outwards, so a pixel partly covered by the clip is still drawn. For rows the flip
      // makes yMax the upper bound.
      cx0 = std::max(cx0, static_cast<int>(std::floor(c.x - origin.x)));
      cx1 = std::min(cx1, static_cast<int>(std::ceil(c.xMax() - origin.x)));
      cy0 = std::max(cy0, static_cast<int>(std::floor(static_cast<float>(H) - (c.yMax() - origin.y))));
      cy1 = std::min(cy1, static_cast<int>(std::ceil(static_cast<float>(H) - (c.y - origin.y))));
    }
    if (cx0 >= cx1 || cy0 >= cy1) continue;
    Sampler sampler{cmd.texture.get(), cmd.wrap};
    std::size_t last = std::min<std::size_t>(static_cast<std::size_t>(cmd.firstIndex) + cmd.indexCount, idx.size());
    Clip clip{cx0, cy0, cx1, cy1};
    for (std::size_t k = cmd.firstIndex; k + 3 <= last; k += 3) {
      if (k + 6 <= last && list.axisQuadAt(k)) {
        drawAxisQuad(target, verts[idx[k]], verts[idx[k + 2]], origin, clip, cmd.texture.get(), cmd.grey, cmd.wrap);
        // A quad uses six indices: three are skipped here and three by the loop.
        k += 3;
        continue;
      }
      const Vertex* v[3] = {&verts[idx[k]], &verts[idx[k + 1]], &verts[idx[k + 2]]};
      P p[3];
      for (int i = 0; i < 3; ++i) {
        p[i] = {v[i]->position.x - origin.x, static_cast<float>(H) - (v[i]->position.y - origin.y)};
      }
      float area = edge(p[0], p[1], p[2].x, p[2].y);
      // Drops triangles with practically no area, which would otherwise blow up the 1 / area
      // below.
      if (std::fabs(area) < 1e-8f) continue;
      // Brings both windings to positive area, so one inside test serves them. The vertex pointers
      // are swapped too, to keep colours and uvs with their corners.
      if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(v[1], v[2]);
        area = -area;
      }
      // A pixel centre exactly on an edge belongs to one of the two triangles sharing it.
      auto owns = [](P a, P b) { float dy = b.y - a.y, dx = b.x - a.x; return dy > 0 || (dy == 0 && dx < 0); };
      // Two triangles with the same winding run along a shared edge in opposite directions, so
      // owns is true for just one of them. Without this, a translucent pixel on the seam would be
      // blended twice or left out.
      bool own0 = owns(p[1], p[2]), own1 = owns(p[2], p[0]), own2 = owns(p[0], p[1]);
      int x0 = std::max(cx0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
      int x1 = std::min(cx1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
      int y0 = std::max(cy0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
      int y1 = std::min(cy1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
      // Edge functions step linearly along a row.
      auto stepX = [](P p0, P p1) { return -(p1.y - p0.y); };
      float d0 = stepX(p[1], p[2]), d1 = stepX(p[2], p[0]), d2 = stepX(p[0], p[1]);
      bool textured = sampler.tex != nullptr && sampler.tex->width() > 0 && sampler.tex->height() > 0;
      // With equal corner colours the values converted here serve for the whole triangle, sparing
      // the interpolation per pixel.
      bool flat = v[0]->color == v[1]->color && v[0]->color == v[2]->color;
      int fr = to8(v[0]->color.r), fg = to8(v[0]->color.g), fb = to8(v[0]->color.b), fa = to8(v[0]->color.a);
      float inv = 1.0f / area;
      for (int y = y0; y < y1; ++y) {
        float fy = static_cast<float>(y) + 0.5f;
        float fx0 = static_cast<float>(x0) + 0.5f;
        // Evaluated afresh at the start of each row, so rounding from the additions along x does
        // not build up down the triangle.
        float e0 = edge(p[1], p[2], fx0, fy), e1 = edge(p[2], p[0], fx0, fy), e2 = edge(p[0], p[1], fx0, fy);
        std::uint8_t* row = target.pixel(0, y);
        for (int x = x0; x < x1; ++x, e0 += d0, e1 += d1, e2 += d2) {
          if (e0 < 0 || e1 < 0 || e2 < 0) continue;
          if ((e0 == 0 && !own0) || (e1 == 0 && !own1) || (e2 == 0 && !own2)) continue;
          // Each edge value is measured against the side opposite its vertex, and the three add up
          // to area, so these are weights summing to 1.
          float w0 = e0 * inv, w1 = e1 * inv, w2 = e2 * inv;
          int r = fr, g = fg, b = fb, al = fa;
          if (!flat) {
            r = to8(w0 * v[0]->color.r + w1 * v[1]->color.r + w2 * v[2]->color.r);
            g = to8(w0 * v[0]->color.g + w1 * v[1]->color.g + w2 * v[2]->color.g);
            b = to8(w0 * v[0]->color.b + w1 * v[1]->color.b + w2 * v[2]->color.b);
            al = to8(w0 * v[0]->color.a + w1 * v[1]->color.a + w2 * v[2]->color.a);
          }
          if (textured) {
            float u = w0 * v[0]->uv.x + w1 * v[1]->uv.x + w2 * v[2]->uv.x;
            float t = w0 * v[0]->uv.y + w1 * v[1]->uv.y + w2 * v[2]->uv.y;
            const std::uint8_t* texel = sampler.texel(u, t);
            r = mul8(texel[0], r);
            g = mul8(texel[1], g);
            b = mul8(texel[2], b);
            al = mul8(texel[3], al);
          }
          // Grey is applied after tinting, so the vertex colour affects brightness but leaves no
          // hue.
          if (cmd.grey) r = g = b = (r * 299 + g * 587 + b * 114 + 500) / 1000;
          blend8(row + static_cast<std::ptrdiff_t>(x) * 4, r, g, b, al);
        }
      }
    }
  }
}

}  // namespace tolvi::ui
