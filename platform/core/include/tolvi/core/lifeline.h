#pragma once
// Liveness tokens. An owner holds a `Lifeline`; anything that must not outlive the owner (an item
// posted to the main loop, a timer, a callback of a replaced socket manager) holds a
// `LifelineWatch` taken from it and checks `alive()` before it runs. Cutting the line (or
// destroying it) makes every watch report dead at once.

#include <memory>

namespace tolvi::core {

class LifelineWatch {
 public:
  LifelineWatch() = default;
  // A watch that is always alive: for items with no owner.
  static LifelineWatch always() {
    LifelineWatch w;
    w.always_ = true;
    return w;
  }
  bool alive() const { return always_ || !token_.expired(); }

 private:
  friend class Lifeline;
  explicit LifelineWatch(std::weak_ptr<const void> token) : token_(std::move(token)) {}
  std::weak_ptr<const void> token_;
  bool always_ = false;
};

class Lifeline {
 public:
  Lifeline() : token_(std::make_shared<char>(0)) {}
  Lifeline(const Lifeline&) = delete;
  Lifeline& operator=(const Lifeline&) = delete;
  Lifeline(Lifeline&&) = default;
  Lifeline& operator=(Lifeline&&) = default;

  LifelineWatch watch() const { return LifelineWatch(token_); }
  // Every watch taken so far dies; later watches are alive again (a new epoch).
  void renew() { token_ = std::make_shared<char>(0); }
  void cut() { token_.reset(); }
  bool cutOff() const { return token_ == nullptr; }

 private:
  std::shared_ptr<const void> token_;
};

}  // namespace tolvi::core
