#pragma once
// Animators: a parameter store and a small state machine over clips; flipbooks.
//
// Rules:
// - Parameters (bool, trigger, int, float) are kept by name; reading an unknown one gives its
//   default (false/0). A trigger stays set until a transition consumes it or `resetTrigger`.
// - Clips are scene data: a length, loop flag, an `apply(object, t)` that poses the object at
//   clip time t (a tween script or a flipbook step) and animation events at clip times.
// - The animator runs in the late phase (before the other effects) on game time times `speed`:
//   first the transitions of the current state are checked in order (any-state ones first); the
//   first whose conditions all hold (and whose exit time, when it has one, is reached) switches to
//   its state from time 0, consuming the triggers it tested. Then the clip advances: every event
//   whose time is passed in this step fires once (an event at 0 fires when the state starts);
//   a looping clip wraps, a non-looping one holds its last pose.
// - An event calls the operation of that name (component.h) on the first component of the
//   animator's object that registered it; none: a warning log.
// - `play(state)` jumps to a state at once; an unknown state is an error log and changes nothing.
//   `rebind()` resets the parameters and starts the default state again. A disabled animator
//   stands still.
// - Every parameter change, state change and event is recorded (recorder.h).

#include <map>
#include <memory>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "tolvi/ui/drawable.h"
#include "tolvi/ui/sprite.h"

namespace tolvi::ui {

struct AnimationClip {
  float length = 1;
  bool loop = false;
  std::function<void(core::Object&, float t)> apply;
  struct Event {
    float time;
    std::string function;
  };
  std::vector<Event> events;
};

struct AnimatorController {
  struct Condition {
    enum class Kind { If, IfNot, Trigger, Equals, NotEqual, Greater, Less } kind;
    std::string parameter;
    float value = 0;
  };
  struct Transition {
    std::string from;  // empty: any state
    std::string to;
    std::vector<Condition> conditions;
    float exitTime = -1;  // normalized time of `from` to wait for, -1: none
  };
  std::map<std::string, AnimationClip> states;
  std::vector<std::string> stateOrder;  // states by index
  std::string defaultState;
  std::vector<Transition> transitions;

  void addState(std::string name, AnimationClip clip) {
    if (defaultState.empty()) defaultState = name;
    stateOrder.push_back(name);
    states[std::move(name)] = std::move(clip);
  }
};

class Animator : public UiComponent, public LateUpdatable {
 public:
  std::string typeName() const override { return "Animator"; }

  void setController(std::shared_ptr<AnimatorController> c);
  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
  float speed = 1;

  void setBool(const std::string& name, bool v);
  bool getBool(const std::string& name) const;
  void setInteger(const std::string& name, int v);
  int getInteger(const std::string& name) const;
  void setFloat(const std::string& name, float v);
  float getFloat(const std::string& name) const;
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  bool triggerSet(const std::string& name) const;

  bool play(const std::string& state, float normalizedTime = 0);
  bool play(int stateIndex, float normalizedTime = 0);
  const std::string& currentState() const { return state_; }
  float stateTime() const { return time_; }
  float normalizedTime() const;
  void rebind();

  void lateUpdate(double deltaGame, double deltaReal) override;
  core::Component& asComponent() override { return *this; }
  int lateGroup() const override { return 0; }

 protected:
  void onEnable() override;

 private:
  const AnimationClip* clip() const;
  void enter(const std::string& state, float time);
  bool holds(const AnimatorController::Condition& c) const;
  void fireEvents(float from, float to, bool inclusiveStart);
  float number(const std::string& name) const;

  std::shared_ptr<AnimatorController> controller_;
  std::map<std::string, float, std::less<>> values_;
  std::map<std::string, bool, std::less<>> triggers_;
  std::string state_;
  float time_ = 0;
  bool started_ = false;
};

// Code-driven frame lists: games step them (from routines) or let them run at `fps`.
// The frame is shown on the object's Image or SpriteRenderer.
class Flipbook : public UiComponent, public LateUpdatable {
 public:
  std::string typeName() const override { return "Flipbook"; }
  std::vector<std::shared_ptr<Sprite>> frames;
  float fps = 0;  // 0: stepped by code only
  bool loop = true;

  int frame() const { return frame_; }
  // Clamped to the frames (looping: wrapped).
  void setFrame(int index);
  void next() { setFrame(frame_ + 1); }
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }

  void lateUpdate(double deltaGame, double deltaReal) override;
  core::Component& asComponent() override { return *this; }
  int lateGroup() const override { return 0; }

 private:
  int frame_ = 0;
  bool playing_ = true;
  double carry_ = 0;
};

}  // namespace tolvi::ui
