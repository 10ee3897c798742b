#pragma once
// Input state of one frame: raw touches, keys, typed text.
//
// Rules:
// - The window and the test driver feed events into a queue; the input phase of each frame takes
//   them in order. A finger or key changes phase at most once per frame: a second down/up of
//   the same finger (or key) in one frame waits, with everything after it, for the next frame.
//   Moves of a frame are merged.
// - The mouse is finger 0. With multi-touch off (the games' single pointer) only the first
//   finger that goes down is seen until it is lifted; other fingers are dropped entirely.
// - Touch phases: Began in the frame of the down, Moved in a frame with movement, Stationary
//   while held still, Ended/Canceled in the frame of the up; an ended touch is gone the next frame.
// - Keys are polled: `keyDown` is true in the frame the key went down. The "R" debug key is seen
//   only in developer builds.
// - `anyPressThisFrame`: a primary press (finger or mouse) began this frame.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tolvi/ui/geometry.h"

namespace tolvi::ui {

enum class Key { Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, R };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// A pointer change handed to the event system, in queue order.
struct PointerChange {
  enum class Kind { Down, Move, Up, Cancel } kind;
  int fingerId;
  Vec2 position;
};

class Input {
 public:
  // Feeding.
  void touchDown(int finger, Vec2 position);
  void touchMove(int finger, Vec2 position);
  void touchUp(int finger, Vec2 position);
  void touchCancel(int finger);
  void keyDown(Key key);
  void keyUp(Key key);
  void typeText(std::string utf8);
  void clear();

  // Polling.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  bool multiTouchEnabled() const { return multiTouch_; }
  void setMultiTouchEnabled(bool on) { multiTouch_ = on; }
  bool keyDownThisFrame(Key key) const;
  bool keyHeld(Key key) const;
  bool keyUpThisFrame(Key key) const;
  bool backPressed() const { return keyDownThisFrame(Key::Escape); }
  bool anyPressThisFrame() const { return anyPress_; }
  // Position of finger 0 (the mouse), while held or last seen.
  Vec2 pointerPosition() const { return pointer_; }
  const std::string& typedText() const { return typed_; }
  bool developerBuild() const { return developer_; }
  void setDeveloperBuild(bool on) { developer_ = on; }

  // The input phase: applies queued events to this frame's state, returns the pointer changes.
  std::vector<PointerChange> beginFrame();

 private:
  struct Event {
    enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, Text } kind;
    int finger = 0;
    Vec2 position;
    Key key = Key::Escape;
    std::string text;
  };
  struct Finger {
    int id;
    Vec2 position;
    Vec2 frameStart;
    TouchPhase phase;
  };
  std::vector<Event> queue_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  std::set<Key> held_, down_, up_;
  std::string typed_;
  std::optional<int> soleFinger_;
  Vec2 pointer_;
  bool multiTouch_ = true;
  bool anyPress_ = false;
  bool developer_ = false;
};

}  // namespace tolvi::ui
