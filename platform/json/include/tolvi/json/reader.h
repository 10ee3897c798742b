#pragma once
// The typed reader: one JSON text into a declared record (record.h), with the record's options
// (options.h).
//
// Rules:
// - Unknown keys are ignored everywhere. Of duplicate keys the last wins.
// - A missing key leaves the field at its default: the member's initial value (numbers 0, bool
//   false unless the record says otherwise), json::Text, std::optional and lists absent/empty.
// - Numbers: an int or int64 field takes a JSON number with an integral value in its range
//   (2, 2.0, 2e1); a fraction or a value out of range is a wrong type. A float field takes any
//   number within the float range (the literal is rounded once, straight to float); so does a
//   double field. A text field takes strings only (numbers too with `numberToText`).
// - A wrong type follows the record's `wrongType` policy; invalid JSON always fails the read.
//   A read of a record needs an object at the root.
// - Nothing throws. A failed read gives `error()`: the path of the field and what was wrong
//   ("data.seats[2].seatIndex: expected an integer, found a string"). Error and warning texts
//   never quote the input, so they are safe to log. The reader itself logs nothing.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tolvi/json/codec.h"

namespace tolvi::json {

template <class T>
class ReadResult {
 public:
  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  T& value() { return *value_; }
  const T& value() const { return *value_; }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  // Why the read failed; "" when it did not.
  const std::string& error() const { return error_; }
  // Fields that kept their default under `WrongType::FieldDefault`.
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  template <class U>
  friend ReadResult<U> read(std::string_view text, const RecordOptions& top);
  std::optional<T> value_;
  std::string error_;
  std::vector<std::string> warnings_;
};

// `top` are the options of records that declare none (see options.h).
template <class T>
ReadResult<T> read(std::string_view text, const RecordOptions& top = RecordOptions{}) {
  ReadResult<T> result;
  ReadContext cx(text, top);
  T& value = result.value_.emplace();
  if constexpr (Record<T>) {
    if (cx.scanner.peek() != Token::Object && !cx.scanner.failed()) {
      cx.wrongType("an object at the root", cx.scanner.peek());
    }
  }
  if (!cx.error.empty() || !readValue(value, cx) || !cx.scanner.finish()) {
    result.value_.reset();
    result.error_ = cx.describe();
  }
  result.warnings_ = std::move(cx.warnings);
  return result;
}

}  // namespace tolvi::json
