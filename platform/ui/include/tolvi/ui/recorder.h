#pragma once
// The effect recorder of the test hooks: what particle systems and animators were told to do,
// in order (play/stop/clear; parameters, states, animation events). Tests and the control
// channel read it; it keeps the last 10,000 records.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace tolvi::ui {

struct EffectRecord {
  std::uint64_t frame = 0;
  std::string source;  // object path
  std::string kind;    // "particles", "animator"
  std::string action;  // "play", "stop", "clear", "set", "trigger", "state", "event"
  std::string detail;
};

class EffectRecorder {
 public:
  static constexpr std::size_t kLimit = 10000;
  void add(EffectRecord r);
  const std::deque<EffectRecord>& records() const { return records_; }
  std::vector<EffectRecord> of(const std::string& kind) const;
  // "source action detail" lines of one kind, for compact checks.
  std::vector<std::string> lines(const std::string& kind) const;
  void clear() { records_.clear(); }

 private:
  std::deque<EffectRecord> records_;
};

}  // namespace tolvi::ui
