#pragma once
// The UI system of an engine: screen, input, pointer dispatch, layout, hit testing, the frame's
// draw order and captures. One per engine (`UiSystem::current()` is the newest live one).
//
// Per frame:
//   input phase   queued input becomes this frame's state, pointer events are dispatched
//   late phase    animators, then effects (particles, trails, scroll movement), then layout,
//                 then the draw order and hit-test structure of the frame
//   render phase  the window (display.h) draws that structure; headless nothing is drawn until
//                 a capture is asked for
//
// Hit testing (`raycast`): the top-most graphic under a screen point in draw order whose touch
// target flag is on, that is active and enabled, inside every mask above it, inside an enabled
// canvas whose nearest canvas carries a touch receiver, and under no canvas group that stops
// blocking touches. It is always computed on the tree as it is at the call.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/image/image.h"
#include "tolvi/ui/draw_list.h"
#include "tolvi/ui/event_system.h"
#include "tolvi/ui/geometry.h"
#include "tolvi/ui/input.h"
#include "tolvi/ui/layout.h"
#include "tolvi/ui/recorder.h"

namespace tolvi::ui {

class Camera;
class Canvas;
class Drawable;
class Graphic;
struct FrameWalk;

enum class Orientation { Landscape, Portrait };

struct Screen {
  int width = 1920;
  int height = 1080;
  float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
  Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

struct RaycastHit {
  core::Object* object = nullptr;
  Graphic* graphic = nullptr;
  int sortingOrder = 0;
};

class UiSystem {
 public:
  explicit UiSystem(core::Engine& engine, Orientation orientation = Orientation::Landscape);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  static UiSystem* currentOrNull();
  static UiSystem& current();

  core::Engine& engine() const { return engine_; }
  const Screen& screen() const { return screen_; }
  Orientation orientation() const { return orientation_; }
  // 1920x1080 landscape, 1080x1920 portrait.
  void setOrientation(Orientation o);
  Input& input() { return input_; }
  EventSystem& events() { return events_; }
  EffectRecorder& recorder() { return recorder_; }
  // Records an effect action of `component` (particles, animators).
  static void record(const core::Component& component, std::string kind, std::string action, std::string detail = {});

  // Layout now (the late phase does it every frame).
  void layout();
  // Every hit under a point, top-most first, and the top-most one.
  std::vector<RaycastHit> raycastAll(Vec2 screenPoint);
  RaycastHit raycast(Vec2 screenPoint);
  core::Object* hitAt(Vec2 screenPoint) { return raycast(screenPoint).object; }

  Vec2 worldToScreen(Vec3 world) const;
  Vec3 screenToWorld(Vec2 screen, float distance = 0) const;

  // The draw list of the tree as it is now (or of one subtree), screen coordinates.
  DrawList drawList(const core::Object* subtree = nullptr);
  // The draw list of the last frame's structure (the window draws this).
  void drawLastFrame(DrawList& list);
  // Software-rendered picture at the logical resolution; a subtree is cropped to its bounds.
  image::Image capture(const core::Object* subtree = nullptr);
  bool capturePng(const std::string& path, const core::Object* subtree = nullptr);
  Color clearColor() const;

  // The structure of the last frame (late phase).
  const FrameWalk& lastFrame() const { return *frame_; }
  // Rebuilds the frame structure from the tree now.
  const FrameWalk& walkNow();

 private:
  void inputPhase();
  void latePhase(const core::FrameTime& time);

  core::Engine& engine_;
  Screen screen_;
  Orientation orientation_;
  Input input_;
  EventSystem events_{*this};
  EffectRecorder recorder_;
  std::unique_ptr<FrameWalk> frame_;
  struct RootsKey {
    std::uint64_t tree = 0, epoch = 0, shape = 0;
    bool operator==(const RootsKey&) const = default;
  };
  RootsKey rootsKey_;
  std::vector<Canvas*> screenRoots_;
  LayoutPass layoutPass_;
  std::vector<core::Engine::HookId> hooks_;
  UiSystem* previous_ = nullptr;
};

}  // namespace tolvi::ui
