#pragma once
// The writer: a declared record (record.h) as compact JSON, and an ordered object writer.
//
// Rules:
// - Every field is written, in declaration order, even when it holds its default: an absent text
//   as "" (or null with `absentTextAsNull`), an absent std::optional as its type's default, an
//   absent or empty list as [], a nested record always as an object.
// - Numbers: integers as digits; a float or double as the shortest text that reads back as the
//   same value of its own type (float 0.1 is "0.1"), an integral value without a point ("90")
//   unless the record asks for `alwaysPoint` ("90.0"); minus zero always as "-0.0", since "-0"
//   reads back as the integer 0; NaN and infinities as null.
// - Strings are escaped as JSON needs ('"', '\\', control characters); other text is kept as
//   UTF-8, and a byte that is no valid UTF-8 becomes U+FFFD.
// - No white space anywhere.

#include <string>
#include <string_view>

#include "tolvi/json/codec.h"

namespace tolvi::json {

// Appends `text` as a quoted JSON string (the writer's escaping; bytes that are no UTF-8 become
// U+FFFD).
void appendQuoted(std::string& out, std::string_view text);

template <class T>
void writeTo(std::string& out, const T& value, const RecordOptions& top = RecordOptions{}) {
  WriteContext cx(out, top);
  writeValue(value, cx);
}

template <class T>
std::string write(const T& value, const RecordOptions& top = RecordOptions{}) {
  std::string out;
  out.reserve(256);
  writeTo(out, value, top);
  return out;
}

// Members in the order they are added; the same key may be added twice.
//   ObjectWriter w; w.add("en", "SIGNUP").add("variant", a).add("variant", b);
//   std::string text = w.finish();
class ObjectWriter {
 public:
  explicit ObjectWriter(const RecordOptions& options = RecordOptions{}) : options_(options) {
    out_ += '{';
  }

  // Any field type of record.h, or a string.
  template <class M>
  ObjectWriter& add(std::string_view key, const M& value) {
    addKey(key);
    WriteContext cx(out_, options_);
    writeValue(value, cx);
    return *this;
  }
  ObjectWriter& addNull(std::string_view key);
  // `json` is written as it stands; it must be valid JSON.
  ObjectWriter& addRaw(std::string_view key, std::string_view json);

  // The object's text; the writer is empty afterwards.
  std::string finish();

 private:
  void addKey(std::string_view key);
  RecordOptions options_;
  std::string out_;
  bool empty_ = true;
};

}  // namespace tolvi::json
