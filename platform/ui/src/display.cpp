/*
 * Connects the UI to an SDL window or offscreen surface and feeds SDL events back into the engine.
 * open builds the SDL objects in a Window and registers a Render hook, from which present runs.
 * There the UI's draw list is either rasterised into one canvas-sized texture or handed to the SDL
 * drawer. In the other direction, pumpEvents drains the SDL queue and handle turns events into
 * touches, keys, text and engine state changes. Canvas y runs up and window y runs down, so the
 * conversions flip it.
 */
#include "tolvi/ui/display.h"

#include <SDL.h>

#include <vector>

#include "sdl_renderer.h"
#include "software_rasterizer.h"
#include "tolvi/core/log.h"

namespace tolvi::ui {

// Owns the SDL objects of one display. A windowed display sets window and leaves surface null, an
// offscreen one does the reverse. open fills it step by step, so the destructor has to cope with a
// half-built instance.
struct Display::Window {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlRenderer> drawer;
  DrawList list;
  bool videoInit = false;
  // With a software SDL renderer, frames are rasterised here and presented as one texture
  // (SDL's own software fills are slow on many small rects).
  bool rasterise = false;
  int frameWidth = 0, frameHeight = 0;
  SDL_Texture* frameTexture = nullptr;
  // Destroying a renderer also frees its textures, so the texture goes first, and the drawer,
  // built on the renderer, goes while that still exists. The window or surface being drawn to goes
  // after the renderer.
  ~Window() {
    if (frameTexture != nullptr) SDL_DestroyTexture(frameTexture);
    drawer.reset();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (videoInit) {
      SDL_StopTextInput();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      // The last SDL user gone: let SDL release what it keeps for the process (D-Bus and such).
      if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
  }
};

Display::Display(core::Engine& engine, UiSystem& ui, DisplayOptions options)
    : engine_(engine), ui_(ui), options_(std::move(options)) {}

Display::~Display() {
  // The hook's lambda captures this, so it is removed before the window it draws to is destroyed.
  if (renderHook_ != 0) engine_.removeHook(renderHook_);
  window_.reset();
}

bool Display::windowed() const { return window_ != nullptr && window_->window != nullptr; }
bool Display::rendering() const { return window_ != nullptr && window_->renderer != nullptr; }

// Returns true when nothing is left to do, which includes headless mode without offscreen: no
// renderer exists then and rendering() stays false. On failure the local Window cleans up after
// itself and window_ stays null.
bool Display::open() {
  if (rendering()) return true;
  if (options_.headless && !options_.offscreen) return true;
  auto w = std::make_unique<Window>();
  const Screen& s = ui_.screen();
  int ww = 0, wh = 0;
  if (options_.offscreen) {
    ww = options_.windowWidth > 0 ? options_.windowWidth : s.width;
    wh = options_.windowHeight > 0 ? options_.windowHeight : s.height;
    w->surface = SDL_CreateRGBSurfaceWithFormat(0, ww, wh, 32, SDL_PIXELFORMAT_RGBA32);
    w->renderer = w->surface != nullptr ? SDL_CreateSoftwareRenderer(w->surface) : nullptr;
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      core::logError(std::string("Display || open || SDL video: ") + SDL_GetError());
      return false;
    }
    w->videoInit = true;
    ww = options_.windowWidth > 0 ? options_.windowWidth : s.width / 2;
    wh = options_.windowHeight > 0 ? options_.windowHeight : s.height / 2;
    Uint32 flags = SDL_WINDOW_SHOWN | (options_.resizable ? SDL_WINDOW_RESIZABLE : 0);
    w->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
    if (w->window == nullptr) {
      core::logError(std::string("Display || open || window: ") + SDL_GetError());
      return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 rflags = options_.softwareRenderer ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    w->renderer = SDL_CreateRenderer(w->window, -1, rflags);
    // When acceleration is not available the software renderer is tried; if software was asked
    // for, this would repeat the same call.
    if (w->renderer == nullptr && !options_.softwareRenderer) {
      w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  if (w->renderer == nullptr) {
    core::logError(std::string("Display || open || renderer: ") + SDL_GetError());
    return false;
  }
  // With a logical size, SDL scales canvas coordinates to the output, centres them with bars where
  // the aspect differs, and reports mouse positions in canvas pixels.
  SDL_RenderSetLogicalSize(w->renderer, s.width, s.height);
  SDL_SetRenderDrawBlendMode(w->renderer, SDL_BLENDMODE_BLEND);
  w->drawer = std::make_unique<SdlRenderer>(w->renderer);
  SDL_RendererInfo info{};
  // Looks at the renderer that was actually made, so a fallback from accelerated to software also
  // takes the rasterising path.
  w->rasterise = !options_.sdlGeometry && SDL_GetRendererInfo(w->renderer, &info) == 0 &&
                 (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (w->window != nullptr) SDL_StartTextInput();
  window_ = std::move(w);
  renderHook_ = engine_.addPhaseHook(core::Phase::Render, [this](const core::FrameTime&) { present(); });
  core::logInfo("Display || open || " + std::string(options_.offscreen ? "offscreen " : "window ") + std::to_string(ww) +
                "x" + std::to_string(wh) + ", canvas " + std::to_string(s.width) + "x" + std::to_string(s.height));
  return true;
}

// Falls back to the canvas size when there is neither surface nor window, which makes the two
// conversions below work at scale 1 with no offset.
std::pair<int, int> Display::windowSize() const {
  if (rendering() && window_->surface != nullptr) return {window_->surface->w, window_->surface->h};
  if (!windowed()) return {ui_.screen().width, ui_.screen().height};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->window, &w, &h);
  return {w, h};
}

void Display::setWindowSize(int width, int height) {
  if (windowed()) SDL_SetWindowSize(window_->window, width, height);
}

// The canvas is scaled to fit and centred, so the bar offset comes off before dividing by scale,
// and then y is flipped. For a 1920x1080 canvas in a 960x600 window, scale is min(0.5, 0.556) =
// 0.5, ox is 0 and oy is (600 - 540) / 2 = 30, so window point (480, 30) gives canvas (960, 1080),
// the middle of the top edge.
Vec2 Display::windowToCanvas(int x, int y) const {
  const Screen& s = ui_.screen();
  auto [w, h] = windowSize();
  float scale = std::min(static_cast<float>(w) / static_cast<float>(s.width), static_cast<float>(h) / static_cast<float>(s.height));
  // A window of zero width or height would otherwise lead to a division by zero below.
  if (scale <= 0) return {};
  float ox = (static_cast<float>(w) - static_cast<float>(s.width) * scale) / 2;
  float oy = (static_cast<float>(h) - static_cast<float>(s.height) * scale) / 2;
  return {(static_cast<float>(x) - ox) / scale, static_cast<float>(s.height) - (static_cast<float>(y) - oy) / scale};
}

// Inverse of windowToCanvas up to rounding to whole pixels: with the same sizes, canvas (960,
// 1080) goes back to (480, 30).
std::pair<int, int> Display::canvasToWindow(Vec2 c) const {
  const Screen& s = ui_.screen();
  auto [w, h] = windowSize();
  float scale = std::min(static_cast<float>(w) / static_cast<float>(s.width), static_cast<float>(h) / static_cast<float>(s.height));
  float ox = (static_cast<float>(w) - static_cast<float>(s.width) * scale) / 2;
  float oy = (static_cast<float>(h) - static_cast<float>(s.height) * scale) / 2;
  return {static_cast<int>(std::lround(ox + c.x * scale)),
          static_cast<int>(std::lround(oy + (static_cast<float>(s.height) - c.y) * scale))};
}

std::uint32_t Display::windowId() const { return windowed() ? SDL_GetWindowID(window_->window) : 0; }

namespace {
std::optional<Key> keyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_r: return Key::R;
    default: return std::nullopt;
  }
}
}  // namespace

// Takes the whole queue before handling anything, since handle must know whether a minimise comes
// later in the same batch. Given a focus loss and then a minimise, the first arrives with
// minimiseFollows true and is ignored, so the engine sees background() alone.
void Display::pumpEvents() {
  if (!windowed()) return;
  std::vector<SDL_Event> events;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) events.push_back(e);
  for (std::size_t i = 0; i < events.size(); ++i) {
    bool minimiseFollows = false;
    for (std::size_t k = i + 1; k < events.size(); ++k) {
      if (events[k].type == SDL_WINDOWEVENT && events[k].window.event == SDL_WINDOWEVENT_MINIMIZED) minimiseFollows = true;
    }
    handle(&events[i], minimiseFollows);
  }
}

// raw must point at an SDL_Event. minimised_ and leftHeld_ persist between calls and filter out
// repeated or unpaired events, so background pairs with foreground and touchDown with touchUp.
void Display::handle(const void* raw, bool minimiseFollows) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  Input& in = ui_.input();
  // Mouse coordinates arrive in canvas pixels (the renderer's logical size), y down.
  auto canvasPoint = [this](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(ui_.screen().height - y)}; };
  switch (e.type) {
    case SDL_QUIT:
      engine_.quit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!minimised_) {
            minimised_ = true;
            engine_.background();
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          if (minimised_) {
            minimised_ = false;
            engine_.foreground();
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (!minimised_) engine_.focus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (!minimised_ && !minimiseFollows) engine_.focus(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          engine_.quit();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && !leftHeld_) {
        leftHeld_ = true;
        in.touchDown(0, canvasPoint(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (leftHeld_) in.touchMove(0, canvasPoint(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && leftHeld_) {
        leftHeld_ = false;
        in.touchUp(0, canvasPoint(e.button.x, e.button.y));
      }
      break;
    case SDL_KEYDOWN:
      // Auto-repeat is dropped, so a held key gives one keyDown.
      if (e.key.repeat == 0) {
        if (auto k = keyOf(e.key.keysym.sym)) in.keyDown(*k);
      }
      break;
    case SDL_KEYUP:
      if (auto k = keyOf(e.key.keysym.sym)) in.keyUp(*k);
      break;
    case SDL_TEXTINPUT:
      in.typeText(e.text.text);
      break;
    default:
      break;
  }
}

void Display::present() {
  if (!rendering()) return;
  SDL_Renderer* r = window_->renderer;
  const Screen& s = ui_.screen();
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(r, &lw, &lh);
  if (lw != s.width || lh != s.height) SDL_RenderSetLogicalSize(r, s.width, s.height);
  Color bg = ui_.clearColor();
  auto to8 = [](float v) { return static_cast<Uint8>(std::lround(core::clamp01(v) * 255)); };
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r, &ow, &oh);
  // Compares aspect ratios by cross-multiplying, without rounding: a 960x600 output for a
  // 1920x1080 canvas gives 1036800 against 1152000, so there are bars.
  bool bars = static_cast<long>(ow) * s.height != static_cast<long>(oh) * s.width;
  if (bars) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
  }
  ui_.drawLastFrame(window_->list);
  // The rasterised frame brings its own background over the whole canvas.
  if (!window_->rasterise || !presentRasterised(bg)) {
    SDL_SetRenderDrawColor(r, to8(bg.r), to8(bg.g), to8(bg.b), 255);
    // SDL_RenderClear ignores the viewport and would paint over the black bars, so with bars the
    // background is a filled canvas rectangle. Blending is off for that fill and then goes back to
    // the mode open set.
    if (bars) {
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_Rect all{0, 0, s.width, s.height};
      SDL_RenderFillRect(r, &all);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    } else {
      SDL_RenderClear(r);
    }
    window_->drawer->draw(window_->list, s.height);
  }
  SDL_RenderPresent(r);
}

// Draws window_->list, which present has just filled, at canvas resolution and lets SDL scale the
// result to the output. Returns false when the texture cannot be made; rasterise is then cleared,
// so later frames go straight to the SDL drawer.
bool Display::presentRasterised(Color background) {
  Window& w = *window_;
  const Screen& s = ui_.screen();
  if (w.frameWidth != s.width || w.frameHeight != s.height) {
    w.frameWidth = s.width;
    w.frameHeight = s.height;
    if (w.frameTexture != nullptr) SDL_DestroyTexture(w.frameTexture);
    w.frameTexture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, s.width, s.height);
    if (w.frameTexture == nullptr) {
      core::logError(std::string("Display || present || frame texture: ") + SDL_GetError());
      w.rasterise = false;
      return false;
    }
    SDL_SetTextureBlendMode(w.frameTexture, SDL_BLENDMODE_NONE);
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(w.frameTexture, nullptr, &pixels, &pitch) == 0) {
    PixelView view{static_cast<std::uint8_t*>(pixels), s.width, s.height, pitch};
    // A locked streaming texture does not promise to hold the last frame, so the whole view is
    // filled before the shapes go on.
    fill(view, background.withAlpha(1));
    rasterize(w.list, view);
    SDL_UnlockTexture(w.frameTexture);
  }
  SDL_RenderCopy(w.renderer, w.frameTexture, nullptr, nullptr);
  return true;
}

// Input is pumped first so the tick that follows can act on it. present is not called here; it
// runs from the Render hook.
void Display::runFrame() {
  pumpEvents();
  engine_.tick();
}

// Returns the output at its real pixel size, bars included, or an empty image when there is no
// renderer or the read fails.
image::Image Display::readWindow() {
  if (!rendering()) return {};
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window_->renderer, &w, &h);
  image::Image img(w, h);
  // Read the whole output, not the logical viewport.
  SDL_RenderSetLogicalSize(window_->renderer, 0, 0);
  SDL_RenderSetViewport(window_->renderer, nullptr);
  SDL_RenderSetScale(window_->renderer, 1, 1);
  if (SDL_RenderReadPixels(window_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) != 0) {
    core::logError(std::string("Display || readWindow || ") + SDL_GetError());
    img = {};
  }
  // Put back after a failed read as well, since drawing and mouse positions depend on the logical
  // size.
  SDL_RenderSetLogicalSize(window_->renderer, ui_.screen().width, ui_.screen().height);
  return img;
}

}  // namespace tolvi::ui
