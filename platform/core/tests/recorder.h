/*
 * Each overridden hook appends "label.hook", such as "seat.wake", to the journal through note().
 * Recorders given the same journal write into one list, so it shows the order of hooks across
 * components as well as within one.
 */
#pragma once
// A component that records its lifecycle hooks into a shared journal.

#include <string>
#include <vector>

#include "tolvi/core/component.h"
#include "tolvi/core/engine.h"

namespace tolvi::core::testing {

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  int updates = 0;

 protected:
  void onWake() override { note("wake"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onUpdate(const FrameTime&) override {
    ++updates;
    note("update");
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onPause(bool p) override { note(p ? "pause" : "resume"); }
  void onFocus(bool f) override { note(f ? "focus" : "blur"); }
  void onQuit() override { note("quit"); }

 private:
  void note(const char* what) { journal_.push_back(label_ + "." + what); }
  // Held by reference: the caller owns the journal and must keep it alive longer than the
  // recorder.
  Journal& journal_;
  std::string label_;
};

}  // namespace tolvi::core::testing
