/*
 * Declares a tween that drives other tweens and callbacks, with a `duration` that grows as they
 * are placed. It shares ownership of its tweens, while each of them points back through a plain
 * `parent`.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "node.h"

namespace tolvi::tween::detail {

class SequenceNode final : public Node {
 public:
  // With a linear ease the timeline runs at the pace of the clock.
  SequenceNode() { ease = Ease::Linear; }

  // Places a tween at `at`; false (with a warning) when it cannot be placed.
  bool place(double at, const std::shared_ptr<Node>& tween);
  bool placeCallback(double at, std::function<void()> fn);
  bool extend(double seconds);
  bool shift(double seconds);
  double lastStart() const { return lastStart_; }

  void endChildren(bool silent) override;
  void visit(const std::function<void(const Node&)>& fn) const override;

 protected:
  void startup() override;
  void render(float eased, int pass) override;

 private:
  struct Item {
    double at = 0;
    // Delay and all passes of the tween; 0 for a callback.
    double length = 0;
    std::shared_ptr<Node> tween;
    std::function<void()> callback;
    bool done = false;   // this pass
    bool fired = false;  // this pass
  };
  bool open() const;
  void forward(double time);
  void backward(double time);
  void rewind();

  std::vector<Item> items_;
  double lastStart_ = 0;
  // -1 until the first render, which therefore has no earlier pass to close.
  int lastPass_ = -1;
  double lastTime_ = 0;
};

}  // namespace tolvi::tween::detail
