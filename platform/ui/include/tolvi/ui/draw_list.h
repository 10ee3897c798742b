#pragma once
// The draw list: what one frame (or one capture) draws, in order, in screen coordinates. Both
// renderers consume it: the software rasteriser (captures) and the SDL window.

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvi/ui/geometry.h"

namespace tolvi::ui {

class Texture;

struct Vertex {
  Vec2 position;  // screen, y up
  Vec2 uv;        // v from the top row of the texture
  Color color;    // straight alpha, clamped to 0..1
};

struct DrawCommand {
  std::shared_ptr<Texture> texture;  // none: solid colour
  bool grey = false;
  bool wrap = false;                 // sample with wrapping (material offsets)
  int clip = -1;                     // index into DrawList::clips, -1: none
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class DrawList {
 public:
  void clear();
  // Starts a new command unless the current one has the same state.
  void setState(const std::shared_ptr<Texture>& texture, bool grey, bool wrap, int clip);
  int addClip(const Rect& screenRect);
  // Corners in order lower-left, upper-left, upper-right, lower-right.
  void quad(const Vec2 p[4], const Vec2 uv[4], Color c);
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  void fan(const std::vector<Vertex>& ring, const Vertex& centre);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  const std::vector<Rect>& clips() const { return clips_; }
  bool empty() const { return indices_.empty(); }
  // Whether the six indices from `index` are a quad whose edges run along the screen axes, with
  // one colour and texture coordinates along the same axes (renderers draw those as rectangles).
  bool axisQuadAt(std::size_t index) const {
    return index % 6 == 0 && index / 6 < quadFlags_.size() && quadFlags_[index / 6] != 0;
  }

 private:
  std::uint32_t push(const Vertex& v);
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<DrawCommand> commands_;
  std::vector<Rect> clips_;
  std::vector<std::uint8_t> quadFlags_;  // per six indices, when they start at a multiple of six
};

// What a drawable gets to draw itself: its local-to-screen placement, the alpha of the groups
// above it and the clip in force.
struct DrawContext {
  DrawList& list;
  Affine toScreen;
  float alpha = 1;
  int clip = -1;

  // A local rect with texture coordinates `uv` (x/y = u/v of the upper-left corner).
  void rect(const Rect& local, const Rect& uv, Color c, const std::shared_ptr<Texture>& texture,
            bool grey = false, bool wrap = false);
  // Local polygon points with their uvs drawn as a fan around `centre`.
  void fan(Vec2 centre, Vec2 centreUv, const std::vector<Vec2>& points, const std::vector<Vec2>& uvs,
           Color c, const std::shared_ptr<Texture>& texture, bool grey = false);
  Color shade(Color c) const;
};

}  // namespace tolvi::ui
