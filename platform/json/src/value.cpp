/*
 * Gives JSON trees a handle: a Value holds shared ownership of a whole document and a raw pointer
 * to one node in it, so a handle from operator[] keeps the document alive and edits it in place.
 * Text comes in through parse, which runs the scanner before the library parser, and goes out
 * through dump, asText or appendTo. A null node pointer means absent; a lookup on an absent value
 * is absent again, so a chain of lookups needs no checks and ends in a typed read with a default.
 * set and push store copies, and clone starts a separate document.
 */
#include "tolvi/json/value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "emit.h"
#include "tolvi/json/scanner.h"

namespace tolvi::json {
namespace {

using Json = nlohmann::ordered_json;

std::shared_ptr<Json> makeDoc(Json j) { return std::make_shared<Json>(std::move(j)); }

// Whole-text integer ("12", "-3"); no blanks, no sign '+'.
std::optional<std::int64_t> integerFromText(const std::string& s) {
  // from_chars stops without an error at the first character it can't use, so for "12x" only the
  // comparison with the end rejects the text. "9223372036854775808" is one above the range and
  // sets ec.
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// The same whole-text rule for doubles: "1e3" gives 1000, "1.5 " gives nothing because of the
// blank, and "1e999" gives nothing because it is out of range.
std::optional<double> doubleFromText(const std::string& s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Converts only where no value is lost: 2.0 and "2" give 2, while 2.5, "2.5", booleans and null
// give nothing, and the public getters then return their default.
std::optional<std::int64_t> integerOf(const Json* j) {
  if (j == nullptr) return std::nullopt;
  if (j->is_number_integer()) {
    // The library counts unsigned numbers as integers too, so this narrower test has to come
    // first; a value above the int64 maximum would turn negative in the cast.
    if (j->is_number_unsigned()) {
      auto u = j->get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
      return static_cast<std::int64_t>(u);
    }
    return j->get<std::int64_t>();
  }
  if (j->is_number_float()) {
    double d = j->get<double>();
    // The bounds are -2^63 and 2^63, both exact as doubles. The upper one is excluded because
    // int64 ends at 2^63 - 1, which no double can hold. NaN fails the trunc comparison and the
    // infinities fail the bounds, so the cast below is defined.
    if (std::trunc(d) != d || d < -9.2233720368547758e18 || d >= 9.2233720368547758e18) return std::nullopt;
    return static_cast<std::int64_t>(d);
  }
  if (j->is_string()) return integerFromText(j->get_ref<const std::string&>());
  return std::nullopt;
}

// Integers convert as well, rounded to the nearest double once they pass 2^53.
std::optional<double> doubleOf(const Json* j) {
  if (j == nullptr) return std::nullopt;
  if (j->is_number()) return j->get<double>();
  if (j->is_string()) return doubleFromText(j->get_ref<const std::string&>());
  return std::nullopt;
}

// Recurses once per nesting level, so stack use grows with the depth of the tree. Object members
// come out in the order the tree keeps them, which for ordered_json is insertion order.
void append(std::string& out, const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
    // Binary and discarded nodes have no JSON form; null keeps the text around them valid.
    case Json::value_t::binary: out += "null"; return;
    case Json::value_t::boolean: out += j.get<bool>() ? "true" : "false"; return;
    case Json::value_t::number_integer: detail::appendInt(out, j.get<std::int64_t>()); return;
    case Json::value_t::number_unsigned: detail::appendUnsigned(out, j.get<std::uint64_t>()); return;
    // Without a forced point 2.0 is written "2" and reads back as an integer, which kind() still
    // reports as Number.
    case Json::value_t::number_float: detail::appendDouble(out, j.get<double>(), false); return;
    case Json::value_t::string: detail::appendQuoted(out, j.get_ref<const std::string&>()); return;
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& e : j) {
        if (!first) out += ',';
        first = false;
        append(out, e);
      }
      out += ']';
      return;
    }
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [k, v] : j.items()) {
        if (!first) out += ',';
        first = false;
        detail::appendQuoted(out, k);
        out += ':';
        append(out, v);
      }
      out += '}';
      return;
    }
  }
}

}  // namespace

// A default Value is a JSON null that exists: kind() gives Null, not Absent, and set or push can
// turn it into an object or array.
Value::Value() : Value(Json()) {}
Value::Value(std::nullptr_t) : Value(Json()) {}
Value::Value(bool v) : Value(Json(v)) {}
Value::Value(int v) : Value(Json(v)) {}
Value::Value(std::int64_t v) : Value(Json(v)) {}
Value::Value(long long v) : Value(Json(static_cast<std::int64_t>(v))) {}
Value::Value(double v) : Value(Json(v)) {}
Value::Value(float v) : Value(Json(0.0)) {
  // The double nearest to the float's shortest text, so that 0.1f is written "0.1".
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  // Plain widening would give 0.10000000149011612 for 0.1f. It stays only for infinities and NaN,
  // which are later written as null.
  double d = v;
  if (ec == std::errc{} && std::isfinite(v)) std::from_chars(buf, end, d);
  *node_ = d;
}
Value::Value(std::string_view v) : Value(Json(std::string(v))) {}
// Without this overload a string literal would become a bool, since pointer to bool is a standard
// conversion and beats the one to string_view. The pointer must not be null.
Value::Value(const char* v) : Value(Json(std::string(v))) {}
Value::Value(const std::string& v) : Value(Json(v)) {}
// node_ is taken from doc_, so the class must declare doc_ ahead of node_: members are initialised
// in declaration order.
Value::Value(Json&& j) : doc_(makeDoc(std::move(j))), node_(doc_.get()) {}
Value::Value(std::shared_ptr<Json> doc, Json* node) : doc_(std::move(doc)), node_(node) {}

Value Value::object() { return Value(Json::object()); }
Value Value::array() { return Value(Json::array()); }
// Absent has neither document nor node, which sets it apart from a JSON null.
Value Value::absentValue() { return Value(nullptr, nullptr); }

std::optional<Value> Value::parse(std::string_view text, std::string* error) {
  // Checked by the scanner first: one grammar for every reader, and no nesting that could
  // exhaust the stack when the tree is written or destroyed.
  Scanner scanner(text);
  if (!scanner.skipValue() || !scanner.finish()) {
    if (error) *error = scanner.syntaxError();
    return std::nullopt;
  }
  // The last argument turns off exceptions, so a failure comes back as a discarded value.
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    if (error) *error = "invalid JSON";
    return std::nullopt;
  }
  // Clears a message left by an earlier call, so callers may reuse one string and test it for
  // emptiness.
  if (error) error->clear();
  return Value(std::move(j));
}

Kind Value::kind() const {
  if (node_ == nullptr) return Kind::Absent;
  switch (node_->type()) {
    case Json::value_t::boolean: return Kind::Bool;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return Kind::Number;
    case Json::value_t::string: return Kind::String;
    case Json::value_t::array: return Kind::Array;
    case Json::value_t::object: return Kind::Object;
    // Besides null this takes in binary and discarded nodes, in line with their being written as
    // null.
    default: return Kind::Null;
  }
}

bool Value::has(std::string_view key) const {
  return node_ != nullptr && node_->is_object() && node_->contains(key);
}

Value Value::operator[](std::string_view key) const {
  if (node_ == nullptr || !node_->is_object()) return absentValue();
  auto it = node_->find(key);
  if (it == node_->end()) return absentValue();
  // Shares the document instead of copying: v["a"].set("b", 1) changes v itself. With a missing
  // key the same call does nothing, because the handle is absent.
  return Value(doc_, &*it);
}

Value Value::operator[](std::size_t index) const {
  if (node_ == nullptr || !node_->is_array() || index >= node_->size()) return absentValue();
  return Value(doc_, &(*node_)[index]);
}

Value Value::operator[](int index) const {
  // A negative index is absent; it doesn't count from the end.
  if (index < 0) return absentValue();
  return (*this)[static_cast<std::size_t>(index)];
}

std::size_t Value::size() const {
  // The library reports size 1 for a string or number, so only containers may reach its size().
  if (node_ == nullptr || !(node_->is_object() || node_->is_array())) return 0;
  return node_->size();
}

std::vector<std::string> Value::keys() const {
  std::vector<std::string> out;
  if (node_ == nullptr || !node_->is_object()) return out;
  for (const auto& [k, v] : node_->items()) out.push_back(k);
  return out;
}

// Doesn't convert: a number gives def here, whereas asText would give its JSON text.
std::string Value::toText(std::string_view def) const {
  if (node_ != nullptr && node_->is_string()) return node_->get<std::string>();
  return std::string(def);
}

std::int64_t Value::toInt64(std::int64_t def) const { return integerOf(node_).value_or(def); }

int Value::toInt(int def) const {
  auto v = integerOf(node_);
  // Narrowing after the 64-bit read lets 3000000000 fall back to def instead of wrapping.
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return def;
  return static_cast<int>(*v);
}

double Value::toDouble(double def) const { return doubleOf(node_).value_or(def); }

float Value::toFloat(float def) const {
  auto v = doubleOf(node_);
  // A finite double such as 1e39 has no defined conversion to float, so it is caught before the
  // cast.
  if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return def;
  return static_cast<float>(*v);
}

// Only a real boolean counts; 1 and "true" give def.
bool Value::toBool(bool def) const {
  if (node_ != nullptr && node_->is_boolean()) return node_->get<bool>();
  return def;
}

// In these getters a missing key and a value of the wrong type look the same: both end in def.
std::string Value::getText(std::string_view key, std::string_view def) const { return (*this)[key].toText(def); }
std::int64_t Value::getInt64(std::string_view key, std::int64_t def) const { return (*this)[key].toInt64(def); }
int Value::getInt(std::string_view key, int def) const { return (*this)[key].toInt(def); }
double Value::getDouble(std::string_view key, double def) const { return (*this)[key].toDouble(def); }
float Value::getFloat(std::string_view key, float def) const { return (*this)[key].toFloat(def); }
bool Value::getBool(std::string_view key, bool def) const { return (*this)[key].toBool(def); }

// A string comes out bare, without quotes or escapes. Absent gives empty text here but "null" from
// dump.
std::string Value::asText() const {
  if (node_ == nullptr) return {};
  if (node_->is_string()) return node_->get<std::string>();
  return dump();
}

std::string Value::dump() const {
  std::string out;
  appendTo(out);
  return out;
}

void Value::appendTo(std::string& out) const {
  if (node_ == nullptr) out += "null";
  else append(out, *node_);
}

// A null node becomes an object on the first set; on other kinds and on absent the call is
// ignored. An existing key keeps its place and gets the new value.
Value& Value::set(std::string_view key, const Value& value) {
  if (node_ == nullptr || !(node_->is_object() || node_->is_null())) return *this;
  // Copied before the key is inserted, since value may refer to this same tree: v.set("x", v)
  // stores v as it was before the call. An absent value is stored as null.
  Json copy = value.node_ ? *value.node_ : Json();
  (*node_)[std::string(key)] = std::move(copy);
  return *this;
}

Value& Value::push(const Value& value) {
  if (node_ == nullptr || !(node_->is_array() || node_->is_null())) return *this;
  // The conditional makes a temporary copy first, so an array can be pushed into itself.
  node_->push_back(value.node_ ? *value.node_ : Json());
  return *this;
}

bool Value::remove(std::string_view key) {
  if (node_ == nullptr || !node_->is_object()) return false;
  return node_->erase(std::string(key)) > 0;
}

// Copies just this node and what is below it, so later edits on either side don't reach the other.
Value Value::clone() const {
  if (node_ == nullptr) return absentValue();
  return Value(Json(*node_));
}

}  // namespace tolvi::json
