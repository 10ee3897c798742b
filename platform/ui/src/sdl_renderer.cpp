/*
 * Replays a DrawList through SDL. draw converts the vertices once into vertices_ and indices_,
 * then walks the commands in order, setting the clip, fetching the texture and handing each to
 * drawCommand, which relies on those two buffers being filled. Textures are cached by id and grey
 * flag; the cache owns the SDL textures but holds the pictures weakly, and purge clears dead
 * entries at the end of a draw.
 */
#include "sdl_renderer.h"

#include <cmath>

#include "tolvi/core/log.h"
#include "tolvi/ui/texture.h"

namespace tolvi::ui {

// The SDL renderer is borrowed and must outlive this object, because destroying a renderer also
// frees its textures.
SdlRenderer::~SdlRenderer() {
  for (auto& [key, e] : textures_) {
    if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
  }
}

void SdlRenderer::purge() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

// Null means there is nothing to sample, and drawCommand then paints plain vertex colours. The
// pointer refers into a std::map, so adding other entries does not move it; erasing this one ends
// it.
SdlRenderer::Entry* SdlRenderer::texture(const std::shared_ptr<Texture>& t, bool grey) {
  if (!t || t->width() <= 0 || t->height() <= 0) return nullptr;
  // operator[] adds a blank entry when the key is new, which is why a failed creation below erases
  // it again.
  Entry& e = textures_[{t->id(), grey}];
  if (e.texture != nullptr && e.version == t->version()) return &e;
  // A new version is written into the existing SDL texture, which keeps the size it was created
  // with.
  if (e.texture == nullptr) {
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
    if (e.texture == nullptr) {
      core::logError(std::string("SdlRenderer || texture || ") + SDL_GetError());
      textures_.erase({t->id(), grey});
      return nullptr;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  }
  e.source = t;
  e.version = t->version();
  e.opaque = true;
  const auto& px = t->data();
  // Looks at every fourth byte, the alpha, and stops at the first that is not 255. drawCommand
  // uses the result to copy quads without blending.
  for (std::size_t i = 3; i < px.size() && e.opaque; i += 4) e.opaque = px[i] == 255;
  if (!grey) {
    SDL_UpdateTexture(e.texture, nullptr, t->data().data(), t->width() * 4);
  } else {
    // Works on a copy so the picture itself stays coloured. The weights add up to 1, so white
    // stays 255 while pure red becomes 76; alpha is left alone.
    std::vector<std::uint8_t> g = t->data();
    for (std::size_t i = 0; i + 3 < g.size(); i += 4) {
      auto l = static_cast<std::uint8_t>(std::lround(0.299 * g[i] + 0.587 * g[i + 1] + 0.114 * g[i + 2]));
      g[i] = g[i + 1] = g[i + 2] = l;
    }
    SDL_UpdateTexture(e.texture, nullptr, g.data(), t->width() * 4);
  }
  // The GPU holds it now; a capture or a grey copy decodes the picture again.
  t->releasePixels();
  return &e;
}

// Walks the command six indices at a time. Groups that are not axis-aligned quads pile up as a run
// starting at runStart.
void SdlRenderer::drawCommand(const DrawList& list, const DrawCommand& cmd, Entry* entry) {
  SDL_Texture* tex = entry != nullptr ? entry->texture : nullptr;
  // Unrotated quads go through the rectangle paths, which the software renderer does far faster
  // than general triangles; the rest as triangles.
  const int* idx = indices_.data() + cmd.firstIndex;
  int count = static_cast<int>(cmd.indexCount);
  int runStart = 0;
  // SDL walks every vertex it is handed: hand it only the run's own, with rebased indices.
  auto flush = [&](int end) {
    if (end <= runStart) return;
    // Finds the span of vertices the run touches: indices 40, 41, 42 are sent as 0, 1, 2 with
    // three vertices starting at 40.
    int lo = idx[runStart], hi = idx[runStart];
    for (int k = runStart; k < end; ++k) {
      lo = std::min(lo, idx[k]);
      hi = std::max(hi, idx[k]);
    }
    local_.resize(static_cast<std::size_t>(end - runStart));
    for (int k = runStart; k < end; ++k) local_[static_cast<std::size_t>(k - runStart)] = idx[k] - lo;
    SDL_RenderGeometry(renderer_, tex, vertices_.data() + lo, hi - lo + 1, local_.data(), end - runStart);
  };
  for (int i = 0; i + 6 <= count; i += 6) {
    if (!list.axisQuadAt(cmd.firstIndex + static_cast<std::size_t>(i))) continue;
    // Draws the waiting triangles before this quad, since later items must paint over earlier
    // ones.
    flush(i);
    runStart = i + 6;
    // Indices 0 and 2 of the group are taken as opposite corners, in either order, hence the min
    // and max. The colour of the first one serves for the whole quad.
    const SDL_Vertex& a = vertices_[static_cast<std::size_t>(idx[i])];
    const SDL_Vertex& c = vertices_[static_cast<std::size_t>(idx[i + 2])];
    float x0 = std::min(a.position.x, c.position.x), x1 = std::max(a.position.x, c.position.x);
    float y0 = std::min(a.position.y, c.position.y), y1 = std::max(a.position.y, c.position.y);
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    // Opaque quads are copied, not blended (much cheaper in the software renderer).
    bool opaque = a.color.a == 255 && (tex == nullptr || entry->opaque);
    if (tex == nullptr) {
      SDL_SetRenderDrawColor(renderer_, a.color.r, a.color.g, a.color.b, a.color.a);
      SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderFillRectF(renderer_, &dst);
      continue;
    }
    SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float u0 = a.tex_coord.x, u1 = c.tex_coord.x, v0 = c.tex_coord.y, v1 = a.tex_coord.y;
    int flip = SDL_FLIP_NONE;
    // Mirrored texture coordinates and mirrored positions cancel out, so a flip is needed when
    // exactly one of them is reversed. The vertical test allows for y already pointing down: a
    // lower corner with the larger v is upright.
    if ((u1 < u0) != (a.position.x > c.position.x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((v1 < v0) != (a.position.y < c.position.y)) flip |= SDL_FLIP_VERTICAL;
    // A source rect has no direction, so it starts at the smaller coordinate and the flags carry
    // the mirroring. u from 0.25 to 0.5 on a 128-wide texture gives x 32, width 32; the minimum of
    // one texel keeps very thin regions drawable.
    float su = std::min(u0, u1), sv = std::min(v0, v1);
    SDL_Rect src{static_cast<int>(std::lround(su * static_cast<float>(tw))), static_cast<int>(std::lround(sv * static_cast<float>(th))),
                 std::max(1, static_cast<int>(std::lround(std::fabs(u1 - u0) * static_cast<float>(tw)))),
                 std::max(1, static_cast<int>(std::lround(std::fabs(v1 - v0) * static_cast<float>(th))))};
    SDL_SetTextureColorMod(tex, a.color.r, a.color.g, a.color.b);
    SDL_SetTextureAlphaMod(tex, a.color.a);
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  // SDL stores modulation and blend mode on the texture itself. Blending has to be back on before
  // the last flush, as an opaque quad may have switched it off.
  if (tex != nullptr) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  flush(count);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::draw(const DrawList& list, int canvasHeight) {
  const auto& src = list.vertices();
  vertices_.resize(src.size());
  auto to8 = [](float v) { return static_cast<Uint8>(std::lround(core::clamp01(v) * 255)); };
  float h = static_cast<float>(canvasHeight);
  for (std::size_t i = 0; i < src.size(); ++i) {
    const Vertex& v = src[i];
    // Flips y: on a canvas 600 high, y = 10 lands on row 590.
    vertices_[i].position = {v.position.x, h - v.position.y};
    vertices_[i].color = {to8(v.color.r), to8(v.color.g), to8(v.color.b), to8(v.color.a)};
    vertices_[i].tex_coord = {v.uv.x, v.uv.y};
  }
  const auto& idx = list.indices();
  indices_.assign(idx.begin(), idx.end());
  // Remembers the clip last sent, so SDL is told when it changes. The start value matches neither
  // a valid index nor -1.
  int clipShown = -2;
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.indexCount == 0) continue;
    if (cmd.clip != clipShown) {
      if (cmd.clip >= 0 && static_cast<std::size_t>(cmd.clip) < list.clips().size()) {
        const Rect& c = list.clips()[static_cast<std::size_t>(cmd.clip)];
        // The top row comes from the upper edge: a clip at y 10 and 50 high on a 600-high canvas
        // starts at 600 - 60 = 540.
        SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(h - c.yMax())),
                   static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
        // Leaves clipShown untouched, so the next command with this empty clip is tested and
        // skipped as well.
        if (r.w <= 0 || r.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, &r);
      } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
      }
      clipShown = cmd.clip;
    }
    drawCommand(list, cmd, texture(cmd.texture, cmd.grey));
  }
  // Lifts the clip so it does not affect whatever is drawn next on the same renderer.
  SDL_RenderSetClipRect(renderer_, nullptr);
  purge();
}

}  // namespace tolvi::ui
