/*
 * Plays scripted touches and keys into the UI's input, one step per Input phase, with queued
 * scripts running one after another. A completion callback is parked when its last step has run
 * and called from the Render hook. The static builders return step lists that run() accepts.
 */
#include "tolvi/ui/input_script.h"

#include "tolvi/core/log.h"
#include "tolvi/ui/ui_system.h"

namespace tolvi::ui {

InputScript::InputScript(UiSystem& ui) : ui_(ui) {
  core::Engine& engine = ui.engine();
  hooks_.push_back(engine.addPhaseHook(core::Phase::Input, [this](const core::FrameTime&) {
    if (scripts_.empty()) return;
    Script& s = scripts_.front();
    if (s.next < s.steps.size()) s.steps[s.next++](ui_.input());
    if (s.next >= s.steps.size()) {
      if (s.done) finished_.push_back(std::move(s.done));
      scripts_.pop_front();
    }
  }, -100));
  hooks_.push_back(engine.addPhaseHook(core::Phase::Render, [this](const core::FrameTime&) {
    // The list is taken out before the calls, since a callback may call run() with no steps and so
    // append to finished_.
    auto done = std::move(finished_);
    finished_.clear();
    for (auto& fn : done) {
      try {
        fn();
      } catch (const std::exception& e) {
        core::logException(std::string("InputScript || done || ") + e.what());
      }
    }
  }, 1000));
}

InputScript::~InputScript() {
  // The hooks capture this, so they must not outlive the object.
  for (auto id : hooks_) ui_.engine().removeHook(id);
}

void InputScript::run(Steps steps, std::function<void()> done) {
  // An empty script doesn't queue: its callback waits for the Render hook, but not for scripts
  // ahead of it.
  if (steps.empty()) {
    if (done) finished_.push_back(std::move(done));
    return;
  }
  scripts_.push_back({std::move(steps), 0, std::move(done)});
}

InputScript::Steps InputScript::press(Vec2 p, int finger) {
  return {[p, finger](Input& in) { in.touchDown(finger, p); }};
}

InputScript::Steps InputScript::move(Vec2 p, int finger) {
  return {[p, finger](Input& in) { in.touchMove(finger, p); }};
}

InputScript::Steps InputScript::release(Vec2 p, int finger) {
  return {[p, finger](Input& in) { in.touchUp(finger, p); }};
}

InputScript::Steps InputScript::tap(Vec2 p) {
  Steps s = press(p);
  s.push_back(release(p).front());
  return s;
}

// From x 0 to 100 in 4 steps this presses at 0, moves to 25, 50, 75 and 100, then releases at 100:
// six steps in all.
InputScript::Steps InputScript::drag(Vec2 from, Vec2 to, int steps) {
  steps = std::max(1, steps);
  Steps s = press(from);
  for (int i = 1; i <= steps; ++i) {
    Vec2 at = Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
    s.push_back(move(at).front());
  }
  s.push_back(release(to).front());
  return s;
}

InputScript::Steps InputScript::touch(int finger, TouchPhase phase, Vec2 p) {
  switch (phase) {
    case TouchPhase::Began: return press(p, finger);
    case TouchPhase::Moved:
    case TouchPhase::Stationary: return move(p, finger);
    case TouchPhase::Ended: return release(p, finger);
    case TouchPhase::Canceled: return {[finger](Input& in) { in.touchCancel(finger); }};
  }
  return {};
}

InputScript::Steps InputScript::key(Key k) {
  return {[k](Input& in) { in.keyDown(k); }, [k](Input& in) { in.keyUp(k); }};
}

}  // namespace tolvi::ui
