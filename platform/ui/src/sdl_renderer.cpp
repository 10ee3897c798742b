#include "sdl_renderer.h"

#include <cmath>

#include "tolvi/core/log.h"
#include "tolvi/ui/texture.h"

namespace tolvi::ui {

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

SDL_Texture* SdlRenderer::texture(const std::shared_ptr<Texture>& t, bool grey) {
  if (!t || t->width() <= 0 || t->height() <= 0) return nullptr;
  Entry& e = textures_[{t->id(), grey}];
  if (e.texture != nullptr && e.version == t->version()) return e.texture;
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
  if (!grey) {
    SDL_UpdateTexture(e.texture, nullptr, t->data().data(), t->width() * 4);
  } else {
    std::vector<std::uint8_t> g = t->data();
    for (std::size_t i = 0; i + 3 < g.size(); i += 4) {
      auto l = static_cast<std::uint8_t>(std::lround(0.299 * g[i] + 0.587 * g[i + 1] + 0.114 * g[i + 2]));
      g[i] = g[i + 1] = g[i + 2] = l;
    }
    SDL_UpdateTexture(e.texture, nullptr, g.data(), t->width() * 4);
  }
  return e.texture;
}

void SdlRenderer::draw(const DrawList& list, int canvasHeight) {
  const auto& src = list.vertices();
  vertices_.resize(src.size());
  auto to8 = [](float v) { return static_cast<Uint8>(std::lround(core::clamp01(v) * 255)); };
  float h = static_cast<float>(canvasHeight);
  for (std::size_t i = 0; i < src.size(); ++i) {
    const Vertex& v = src[i];
    vertices_[i].position = {v.position.x, h - v.position.y};
    vertices_[i].color = {to8(v.color.r), to8(v.color.g), to8(v.color.b), to8(v.color.a)};
    vertices_[i].tex_coord = {v.uv.x, v.uv.y};
  }
  const auto& idx = list.indices();
  indices_.assign(idx.begin(), idx.end());
  int clipShown = -2;
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.indexCount == 0) continue;
    if (cmd.clip != clipShown) {
      if (cmd.clip >= 0 && static_cast<std::size_t>(cmd.clip) < list.clips().size()) {
        const Rect& c = list.clips()[static_cast<std::size_t>(cmd.clip)];
        SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(h - c.yMax())),
                   static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
        if (r.w <= 0 || r.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, &r);
      } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
      }
      clipShown = cmd.clip;
    }
    SDL_Texture* tex = texture(cmd.texture, cmd.grey);
    SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data() + cmd.firstIndex, static_cast<int>(cmd.indexCount));
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  purge();
}

}  // namespace tolvi::ui
