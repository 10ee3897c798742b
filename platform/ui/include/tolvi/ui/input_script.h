#pragma once
// Scripted input for the test hooks: a queue of per-frame input steps fed into the UI system's
// input at the start of each frame's input phase (before pointer dispatch), one step a frame.
// A script's `done` runs in the render phase of the frame that took its last step, so what it
// reports includes that frame. Scripts run one after another in the order given.
//
// Points are screen points: logical canvas pixels, origin lower-left, y up.

#include <deque>
#include <functional>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/ui/input.h"

namespace tolvi::ui {

class UiSystem;

class InputScript {
 public:
  using Step = std::function<void(Input&)>;
  using Steps = std::vector<Step>;

  explicit InputScript(UiSystem& ui);
  ~InputScript();
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;

  void run(Steps steps, std::function<void()> done = {});
  bool busy() const { return !scripts_.empty() || !finished_.empty(); }

  // Finger 0 down and up in the next two frames.
  static Steps tap(Vec2 p);
  static Steps press(Vec2 p, int finger = 0);
  static Steps move(Vec2 p, int finger = 0);
  static Steps release(Vec2 p, int finger = 0);
  // Down at `from`, `steps` moves along the line (one a frame), up at `to`.
  static Steps drag(Vec2 from, Vec2 to, int steps);
  static Steps touch(int finger, TouchPhase phase, Vec2 p);
  // Down in one frame, up in the next.
  static Steps key(Key k);

 private:
  struct Script {
    Steps steps;
    std::size_t next = 0;
    std::function<void()> done;
  };
  UiSystem& ui_;
  std::deque<Script> scripts_;
  std::vector<std::function<void()>> finished_;
  std::vector<core::Engine::HookId> hooks_;
};

}  // namespace tolvi::ui
