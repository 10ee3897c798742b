#pragma once
// A dynamic JSON value for acknowledgements, envelopes and anything read without a record.
//
// Rules:
// - Reference semantics: copies of a value and the members taken from it share one document, so
//   a member set through one is seen through all; `clone()` makes a separate document.
// - Objects keep their members in insertion (or input) order. Parsing keeps the last of duplicate
//   keys, at the place of the first. `set` on an existing key replaces its value in place.
// - A member or element that is not there is an absent value: `exists()` is false, every getter
//   gives its default, `asText()` gives "" and builders on it do nothing.
// - Typed getters never throw and never convert between kinds, except that integers read from a
//   number with an integral value or from a text holding a decimal integer ("12", "-3") and
//   doubles from a number or a text holding a number.
// - `asText()` is a string's content, or the compact JSON of any other value; `dump()` is always
//   JSON. Numbers are written as the typed writer writes them (writer.h): shortest round-trip
//   form, integral values without a point (but minus zero as "-0.0"), non-finite numbers as null.
// - A float given to a builder is stored as the double nearest to its shortest text (0.1f is
//   written "0.1").

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvi::json {

enum class Kind { Absent, Null, Bool, Number, String, Array, Object };

class Value {
 public:
  Value();  // null
  Value(std::nullptr_t);       // NOLINT: implicit
  Value(bool v);               // NOLINT: implicit
  Value(int v);                // NOLINT: implicit
  Value(std::int64_t v);       // NOLINT: implicit
  Value(long long v);          // NOLINT: implicit
  Value(double v);             // NOLINT: implicit
  Value(float v);              // NOLINT: implicit
  Value(std::string_view v);   // NOLINT: implicit
  Value(const char* v);        // NOLINT: implicit
  Value(const std::string& v); // NOLINT: implicit
  static Value object();
  static Value array();
  static Value absentValue();

  // Any JSON text; nullopt (and the reason in `error`) when it is not valid JSON.
  static std::optional<Value> parse(std::string_view text, std::string* error = nullptr);

  Kind kind() const;
  bool exists() const { return kind() != Kind::Absent; }
  bool isNull() const { return kind() == Kind::Null; }
  bool isBool() const { return kind() == Kind::Bool; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isString() const { return kind() == Kind::String; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isObject() const { return kind() == Kind::Object; }

  bool has(std::string_view key) const;
  Value operator[](std::string_view key) const;
  Value operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  Value operator[](std::size_t index) const;
  Value operator[](int index) const;
  // Members of an object or elements of an array; 0 otherwise.
  std::size_t size() const;
  std::vector<std::string> keys() const;

  // This value as a type.
  std::string toText(std::string_view def = {}) const;
  std::int64_t toInt64(std::int64_t def = 0) const;
  int toInt(int def = 0) const;
  double toDouble(double def = 0) const;
  float toFloat(float def = 0) const;
  bool toBool(bool def = false) const;

  // A member as a type.
  std::string getText(std::string_view key, std::string_view def = {}) const;
  std::int64_t getInt64(std::string_view key, std::int64_t def = 0) const;
  int getInt(std::string_view key, int def = 0) const;
  double getDouble(std::string_view key, double def = 0) const;
  float getFloat(std::string_view key, float def = 0) const;
  bool getBool(std::string_view key, bool def = false) const;

  std::string asText() const;
  std::string dump() const;
  void appendTo(std::string& out) const;

  // Builders: on an object (a null becomes one) / on an array (a null becomes one).
  Value& set(std::string_view key, const Value& value);
  Value& push(const Value& value);
  bool remove(std::string_view key);

  Value clone() const;

  // The document underneath, for what the wrapper does not offer (may throw; null when absent).
  nlohmann::ordered_json* raw() const { return node_; }

 private:
  Value(std::shared_ptr<nlohmann::ordered_json> doc, nlohmann::ordered_json* node);
  explicit Value(nlohmann::ordered_json&& j);

  std::shared_ptr<nlohmann::ordered_json> doc_;
  nlohmann::ordered_json* node_ = nullptr;
};

}  // namespace tolvi::json
