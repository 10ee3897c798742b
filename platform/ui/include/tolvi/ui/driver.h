#pragma once
// The in-process test driver: find objects by path and read their state, inject input, hit test,
// capture, read the effect recorder. Input calls run the frames they need at once (a tap is two
// frames of `frameDelta` on the manual clock); `step` runs frames.
//
// Paths are "Root/Child/Grandchild", a step "Name[n]" taking the n-th child of that name.
// Points are screen points: logical canvas pixels, origin lower-left, y up.

#include <optional>
#include <string>
#include <string_view>

#include "tolvi/ui/input_script.h"
#include "tolvi/ui/node_state.h"
#include "tolvi/ui/ui_system.h"

namespace tolvi::ui {

class Driver {
 public:
  explicit Driver(UiSystem& ui);

  double frameDelta = 1.0 / 60.0;
  void step(int frames = 1);

  core::Object* find(std::string_view path) const;
  std::optional<NodeState> state(std::string_view path) const;
  // Centre of an object's screen rect, when it has one with a size.
  std::optional<Vec2> centreOf(std::string_view path) const;

  // False (with an error log) when the path names nothing on the screen.
  bool tap(std::string_view path);
  bool drag(std::string_view path, Vec2 to, int steps = 5);
  void tapAt(Vec2 p);
  void press(Vec2 p);
  void move(Vec2 p);
  void release(Vec2 p);
  void drag(Vec2 from, Vec2 to, int steps = 5);
  void touch(int finger, TouchPhase phase, Vec2 p);
  void back();
  void key(Key k);

  core::Object* hitAt(Vec2 p) { return ui_.hitAt(p); }
  image::Image capture(std::string_view path = {});
  bool capturePng(const std::string& file, std::string_view path = {});
  EffectRecorder& recorder() { return ui_.recorder(); }

 private:
  void play(InputScript::Steps steps);
  UiSystem& ui_;
  InputScript script_;
};

}  // namespace tolvi::ui
