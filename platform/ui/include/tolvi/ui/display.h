#pragma once
// The display of the player: a real SDL2 window or none (headless).
//
// Rules:
// - The logical canvas is the screen of the UI system (1920x1080 landscape, 1080x1920 portrait),
//   letterboxed into whatever size the window has (black bars), so pointer positions are always
//   canvas pixels.
// - The mouse is finger 0 (left button down, moves while held, up); Escape is the back key; typed
//   text goes to the focused input field.
// - Minimising the window sends the engine to the background, restoring it brings it back; focus
//   changes of a window that is not minimised are focus events (a focus loss in the same pump as
//   the minimise is part of the background); closing the window is the application quit.
// - Each frame: `pumpEvents()` before the engine's frame; the frame's render phase draws the late
//   phase's structure and presents. Headless nothing is drawn (captures rasterise on request).
// - With an accelerated SDL renderer the draw list goes to SDL as geometry; with SDL's software
//   renderer (no GPU, Xvfb) the frame is rasterised by the capture rasteriser and presented as one
//   texture, which is several times faster than SDL's software fills of many small rects.

#include <memory>
#include <string>

#include "tolvi/core/engine.h"
#include "tolvi/image/image.h"
#include "tolvi/ui/ui_system.h"

namespace tolvi::ui {

struct DisplayOptions {
  bool headless = true;
  int windowWidth = 0;   // 0: half the canvas
  int windowHeight = 0;
  std::string title = "Tolvi";
  // The SDL software renderer (works without a GPU, e.g. under Xvfb).
  bool softwareRenderer = false;
  bool resizable = true;
  // No window: the SDL software renderer draws into a surface of the window size every frame
  // (benchmarks and tests of the SDL drawing path without a display).
  bool offscreen = false;
  // Draw through SDL geometry even on a software renderer (tests of that path).
  bool sdlGeometry = false;
};

class Display {
 public:
  Display(core::Engine& engine, UiSystem& ui, DisplayOptions options);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Opens the window (windowed mode); false with an error log when SDL cannot.
  bool open();
  bool windowed() const;
  // Drawing through SDL (a window or the offscreen surface).
  bool rendering() const;
  bool headless() const { return options_.headless; }

  void pumpEvents();
  // Draws the last frame and presents it (the render phase does this when windowed).
  void present();
  // One player frame: events, the engine's frame (live clock), present.
  void runFrame();

  // The window's pixels as last presented (window size, rows from the top).
  image::Image readWindow();
  std::pair<int, int> windowSize() const;
  void setWindowSize(int width, int height);
  // Window pixel to canvas point (y up), and back.
  Vec2 windowToCanvas(int x, int y) const;
  std::pair<int, int> canvasToWindow(Vec2 canvas) const;
  // The SDL id of the window (0 headless), for tests that push window events.
  std::uint32_t windowId() const;

 private:
  struct Window;
  void handle(const void* sdlEvent, bool minimiseFollows);
  // False when no frame texture can be made (the list is then drawn through SDL).
  bool presentRasterised(Color background);

  core::Engine& engine_;
  UiSystem& ui_;
  DisplayOptions options_;
  std::unique_ptr<Window> window_;
  core::Engine::HookId renderHook_ = 0;
  bool minimised_ = false;
  bool leftHeld_ = false;
};

}  // namespace tolvi::ui
