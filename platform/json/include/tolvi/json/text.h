#pragma once
// A text field that keeps "absent" apart from "": a missing member or a null leaves it absent,
// while "" is a present, empty text. Reading it as a string gives "" when absent.
//
// Rules:
// - `==` with a string is true only for a present text with that content, so an absent text
//   equals neither "" nor anything else; two absent texts are equal.
// - Assigning any string makes the text present; `reset()` makes it absent again.

#include <string>
#include <string_view>
#include <utility>

namespace tolvi::json {

class Text {
 public:
  Text() = default;
  Text(std::string value) : value_(std::move(value)), present_(true) {}  // NOLINT: implicit
  Text(std::string_view value) : value_(value), present_(true) {}        // NOLINT: implicit
  Text(const char* value) : value_(value), present_(true) {}             // NOLINT: implicit

  bool present() const { return present_; }
  bool absent() const { return !present_; }
  // The content; "" when absent.
  const std::string& str() const { return value_; }
  const char* c_str() const { return value_.c_str(); }
  bool empty() const { return value_.empty(); }
  operator const std::string&() const { return value_; }  // NOLINT: implicit
  operator std::string_view() const { return value_; }    // NOLINT: implicit

  // Mutable content for the reader; makes the text present.
  std::string& set() {
    present_ = true;
    return value_;
  }
  void reset() {
    value_.clear();
    present_ = false;
  }

  friend bool operator==(const Text& a, const Text& b) {
    return a.present_ == b.present_ && a.value_ == b.value_;
  }
  friend bool operator==(const Text& a, std::string_view b) { return a.present_ && a.value_ == b; }
  friend bool operator==(const Text& a, const char* b) { return a == std::string_view(b); }
  friend bool operator==(const Text& a, const std::string& b) { return a == std::string_view(b); }

 private:
  std::string value_;
  bool present_ = false;
};

// A member that carries a JSON message either as a JSON string holding the text or as the value
// itself: reading gives the string's content, or the value's JSON text exactly as written.
// Written as a JSON string.
struct JsonText {
  Text text;
};

}  // namespace tolvi::json
