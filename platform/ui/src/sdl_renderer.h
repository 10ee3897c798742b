#pragma once
// Draws draw lists with an SDL_Renderer. Textures are uploaded on first use and again when their
// version changes; grey materials use a grey copy; textures nobody holds any more are released.
// Pictures that can decode again drop their pixels from memory once uploaded.
// Wrapping texture offsets are drawn clamped (SDL has no wrap mode).

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tolvi/ui/draw_list.h"

namespace tolvi::ui {

class Texture;

class SdlRenderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // `canvasHeight` flips the screen's y-up coordinates to SDL's rows.
  void draw(const DrawList& list, int canvasHeight);
  std::size_t textureCount() const { return textures_.size(); }

 private:
  struct Entry {
    std::weak_ptr<Texture> source;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    bool opaque = false;
  };
  Entry* texture(const std::shared_ptr<Texture>& t, bool grey);
  void drawCommand(const DrawList& list, const DrawCommand& cmd, Entry* tex);
  void purge();

  SDL_Renderer* renderer_;
  std::map<std::pair<std::uint64_t, bool>, Entry> textures_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<int> local_;
};

}  // namespace tolvi::ui
