/*
 * Fills the members of a record from JSON text, driven by a table that gives each field's name,
 * offset and kind. readRecord walks an object, matches each key to a field and hands the value to
 * readLeaf for the common kinds or to the field's own read function otherwise. Two kinds of
 * failure are kept apart: a syntax error lives in the scanner and ends the read, while a wrong
 * type or range lives in ReadContext::error and, depending on the record's options, may become a
 * warning. Paths in messages grow from the inside outwards as calls return.
 */
#include "tolvi/json/reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "tolvi/core/text_format.h"

namespace tolvi::json {
namespace {

using core::equalsIgnoringCase;

bool sameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && detail::sameBytes(a.data(), b.data(), a.size());
}

// Marks a key that has no field. Passed as a hint it switches the hint off, because it is below no
// table's count.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Tries the field at `hint` before the linear scan. Both ways give the first entry with that name,
// the hint through sameName and the scan by its order, so a name declared twice lands on one
// field.
std::size_t findExact(const RecordTable& t, std::string_view key, std::size_t hint) {
  if (hint < t.count && sameText(t.fields[hint].name, key)) return t.fields[hint].sameName;
  for (std::size_t i = 0; i < t.count; ++i) {
    if (sameText(t.fields[i].name, key)) return i;
  }
  return kNone;
}

std::size_t findFolded(const RecordTable& t, std::string_view key, std::size_t hint) {
  if (hint < t.count && equalsIgnoringCase(t.fields[hint].name, key)) return t.fields[hint].sameFolded;
  for (std::size_t i = 0; i < t.count; ++i) {
    if (equalsIgnoringCase(t.fields[i].name, key)) return i;
  }
  return kNone;
}

std::size_t findField(const RecordTable& t, std::string_view key, std::size_t hint, KeyMatch mode) {
  switch (mode) {
    case KeyMatch::Exact: return findExact(t, key, hint);
    case KeyMatch::ExactThenCaseInsensitive: {
      std::size_t i = findExact(t, key, hint);
      // An exact name anywhere in the table wins over a folded one earlier in it: with fields "ID"
      // and "id", the key "id" takes the second and "Id" the first.
      return i != kNone ? i : findFolded(t, key, kNone);
    }
    case KeyMatch::CaseInsensitive: return findFolded(t, key, hint);
  }
  return kNone;
}

// A null in a number or boolean field: kept default, or a wrong type without nullKeepsDefault.
bool scalarNull(ReadContext& cx, std::string_view expected) {
  if (!cx.options->nullKeepsDefault) return cx.wrongType(expected, Token::Null);
  return cx.scanner.readLiteral(Token::Null);
}

// Whether an out-of-range literal is too small (underflow) rather than too large: the power of
// ten of its first significant digit is negative.
bool underflows(std::string_view literal) {
  // Two literals traced: "0.001e2" has two zeros before its first significant digit, so magnitude
  // is -3 and the sum -1, which counts as too small; "12e-1" has magnitude 1 and the sum 0, which
  // does not.
  const std::size_t e = literal.find_first_of("eE");
  std::string_view mantissa = literal.substr(0, e);
  if (mantissa[0] == '-') mantissa.remove_prefix(1);
  const std::size_t dot = mantissa.find('.');
  std::string_view whole = mantissa.substr(0, dot);
  std::string_view fraction = dot == std::string_view::npos ? "" : mantissa.substr(dot + 1);
  long long magnitude = 0;
  if (whole != "0") {
    magnitude = static_cast<long long>(whole.size()) - 1;  // the grammar allows no leading zero
  } else {
    const std::size_t first = fraction.find_first_not_of('0');
    if (first == std::string_view::npos) return true;
    magnitude = -static_cast<long long>(first) - 1;
  }
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = literal.substr(e + 1);
    if (digits[0] == '+') digits.remove_prefix(1);
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (ec != std::errc{}) return digits[0] == '-';
  }
  return magnitude + exponent < 0;
}

// The number at the scanner as an integer within [lo, hi].
bool readInteger(std::int64_t& out, std::int64_t lo, std::int64_t hi, ReadContext& cx) {
  Token t = cx.scanner.peek();
  if (t == Token::Null) return scalarNull(cx, "an integer");
  if (t != Token::Number) return cx.wrongType("an integer", t);
  if (std::int64_t v = 0; cx.scanner.readPlainInteger(v)) {  // the common case
    if (v < lo || v > hi) return cx.fail("integer out of range");
    out = v;
    return true;
  }
  std::string_view literal;
  bool integral = false;
  if (!cx.scanner.readNumber(literal, &integral)) return false;
  const char* end = literal.data() + literal.size();
  if (integral) {
    std::int64_t v = 0;
    // Digits alone convert straight to an integer and not through a double, which would lose the
    // low digits above 2^53.
    auto [p, ec] = std::from_chars(literal.data(), end, v);
    if (ec != std::errc{} || p != end || v < lo || v > hi) return cx.fail("integer out of range");
    out = v;
    return true;
  }
  double d = 0;
  auto [p, ec] = std::from_chars(literal.data(), end, d);
  // A literal such as "1e-400" is too small for a double but is not zero, so the message speaks of
  // a fraction rather than of the range.
  if (ec == std::errc::result_out_of_range && underflows(literal)) {
    return cx.fail("expected an integer, found a fraction");
  }
  if (ec != std::errc{} || p != end) return cx.fail("integer out of range");
  if (std::trunc(d) != d) return cx.fail("expected an integer, found a fraction");
  // The bounds as doubles are exact for int32; for int64 hi rounds up to 2^63, excluded.
  if (d < static_cast<double>(lo) || d >= static_cast<double>(hi) + 1.0) {
    return cx.fail("integer out of range");
  }
  out = static_cast<std::int64_t>(d);
  return true;
}

// A number without an exponent whose digits, read as one integer, and whose power of ten are
// both exact in F: then one division rounds it exactly as a full conversion would (most numbers
// of a message: "2.5", "40", "0.25").
template <class F>
bool exactFromDigits(std::uint64_t digits, std::size_t fraction, bool negative, F& out) {
  // The limit up to which each whole number is exact in F: 2^24 for a float, 2^53 for a double.
  // "16777217" is one more than 2^24, so as a float it takes the full conversion.
  constexpr std::uint64_t kExactUpTo = std::uint64_t{1} << std::numeric_limits<F>::digits;
  constexpr F kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // 10^k is exact while 5^k fits the significand: to 10^10 in a float, 10^22 in a double.
  constexpr std::size_t kExactPowers = std::numeric_limits<F>::digits == 24 ? 11 : 23;
  if (digits > kExactUpTo || fraction >= kExactPowers) return false;
  const F v = static_cast<F>(digits) / kPowers[fraction];
  out = negative ? -v : v;
  return true;
}

template <class F>
bool readFloating(F& out, ReadContext& cx) {
  // Kept because readPlainDecimal consumes the number even when its digits turn out too many for
  // an exact division; the full conversion then has to start again from here.
  const std::size_t start = cx.scanner.offset();
  std::uint64_t digits = 0;
  std::size_t fraction = 0;
  bool negative = false;
  // The common case; exponents and longer literals (readPlainDecimal takes neither) and
  // inexact ones go through the full conversion.
  if (cx.scanner.readPlainDecimal(digits, fraction, negative)) {
    if (exactFromDigits(digits, fraction, negative, out)) return true;
    cx.scanner.rewind(start);
  }
  Token t = cx.scanner.peek();
  if (t == Token::Null) return scalarNull(cx, "a number");
  if (t != Token::Number) return cx.wrongType("a number", t);
  std::string_view literal;
  if (!cx.scanner.readNumber(literal)) return false;
  F v = 0;
  const char* end = literal.data() + literal.size();
  auto [p, ec] = std::from_chars(literal.data(), end, v);
  // from_chars leaves `v` alone when the result is out of range, so a value too small is turned
  // into a zero with the literal's sign here. A value too large goes on to the failure below.
  if (ec == std::errc::result_out_of_range && underflows(literal)) {
    out = literal[0] == '-' ? -F(0) : F(0);
    return true;
  }
  if (ec != std::errc{} || p != end) return cx.fail("number out of range");
  out = v;
  return true;
}

// A text field: a string, a number literal with numberToText, or null (absent).
bool readTextToken(std::string& out, bool& present, ReadContext& cx) {
  Token t = cx.scanner.peek();
  switch (t) {
    case Token::String:
      present = true;
      return cx.scanner.readString(out);
    case Token::Null:
      present = false;
      out.clear();
      return cx.scanner.readLiteral(Token::Null);
    case Token::Number:
      if (cx.options->numberToText) {
        std::string_view literal;
        if (!cx.scanner.readNumber(literal)) return false;
        out.assign(literal);
        present = true;
        return true;
      }
      [[fallthrough]];
    default:
      return cx.wrongType("a string", t);
  }
}

template <class M>
M& memberAt(void* record, const FieldEntry& entry) {
  return *std::launder(reinterpret_cast<M*>(static_cast<char*>(record) + entry.offset));
}

// A member of one of the common kinds, in place: the plain forms at once, anything else by the
// same calls the field's own reader makes.
bool readLeaf(void* record, const FieldEntry& entry, ReadContext& cx) {
  std::string_view plain;
  switch (entry.kind) {
    case FieldKind::Bool: {
      bool& b = memberAt<bool>(record, entry);
      if (cx.scanner.takeBoolean(b)) return true;
      return readBool(b, cx);
    }
    case FieldKind::Int32: {
      std::int32_t& n = memberAt<std::int32_t>(record, entry);
      if (std::int64_t v = 0; cx.scanner.readPlainInteger(v)) {
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
          return cx.fail("integer out of range");
        }
        n = static_cast<std::int32_t>(v);
        return true;
      }
      return readInt32(n, cx);
    }
    case FieldKind::Int64: {
      std::int64_t& n = memberAt<std::int64_t>(record, entry);
      if (std::int64_t v = 0; cx.scanner.readPlainInteger(v)) {
        n = v;
        return true;
      }
      return readInt64(n, cx);
    }
    case FieldKind::Float: return readFloating(memberAt<float>(record, entry), cx);
    case FieldKind::Double: return readFloating(memberAt<double>(record, entry), cx);
    case FieldKind::String: {
      std::string& s = memberAt<std::string>(record, entry);
      if (cx.scanner.takePlainString(plain)) {
        s.assign(plain.data(), plain.size());
        return true;
      }
      if (cx.scanner.peek() == Token::String) return cx.scanner.readString(s);
      return readString(s, cx);
    }
    case FieldKind::Text: {
      Text& text = memberAt<Text>(record, entry);
      if (cx.scanner.takePlainString(plain)) {
        text.set().assign(plain.data(), plain.size());
        return true;
      }
      if (cx.scanner.peek() == Token::String) return cx.scanner.readString(text.set());
      return readText(text, cx);
    }
    case FieldKind::Other: break;
  }
  return entry.read(record, cx);
}

}  // namespace

// With no token to name, the text itself is broken, so the scanner records a syntax error.
// readRecord ends the record on that, whatever its wrongType option says.
bool ReadContext::wrongType(std::string_view expected, Token found) {
  if (found == Token::Invalid || found == Token::End) return scanner.fail("a value");
  error = "expected ";
  error += expected;
  error += ", found ";
  error += tokenName(found);
  return false;
}

bool ReadContext::fail(std::string e) {
  error = std::move(e);
  return false;
}

// The parts were added from the innermost outwards while the calls returned, so they are joined in
// reverse: {"price", "[2]", "items"} gives "items[2].price". An index part starts with '[' and
// takes no dot before it.
std::string ReadContext::joinPath(const std::vector<std::string>& parts) {
  std::string path;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!path.empty() && (*it)[0] != '[') path += '.';
    path += *it;
  }
  return path;
}

// Puts an outer name before the warnings added since `from` and leaves earlier ones alone. With
// the part "items", a warning starting "[0].id" then starts "items[0].id", and one starting "id"
// then starts "items.id".
void ReadContext::prefixWarnings(std::size_t from, std::string_view part) {
  for (std::size_t w = from; w < warnings.size(); ++w) {
    std::string prefix(part);
    if (warnings[w][0] != '[') prefix += '.';
    warnings[w].insert(0, prefix);
  }
}

std::string ReadContext::indexPart(std::size_t index) {
  std::string part(1, '[');
  part += std::to_string(index);
  part += ']';
  return part;
}

void ReadContext::prefixWarnings(std::size_t from, std::size_t index) {
  prefixWarnings(from, indexPart(index));
}

std::string ReadContext::describe() const {
  if (scanner.failed()) return scanner.syntaxError();
  std::string path = joinPath(pathParts);
  return path.empty() ? error : path + ": " + error;
}

bool readBool(bool& v, ReadContext& cx) {
  Token t = cx.scanner.peek();
  if (t == Token::True || t == Token::False) {
    v = t == Token::True;
    return cx.scanner.readLiteral(t);
  }
  if (t == Token::Null) return scalarNull(cx, "a boolean");
  return cx.wrongType("a boolean", t);
}

bool readInt32(std::int32_t& v, ReadContext& cx) {
  // Starts from the current value because a null that keeps the default succeeds without writing
  // `wide`; the assignment below then puts the same value back.
  std::int64_t wide = v;
  if (!readInteger(wide, std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::max(), cx)) {
    return false;
  }
  v = static_cast<std::int32_t>(wide);
  return true;
}

bool readInt64(std::int64_t& v, ReadContext& cx) {
  return readInteger(v, std::numeric_limits<std::int64_t>::min(),
                     std::numeric_limits<std::int64_t>::max(), cx);
}

bool readFloat(float& v, ReadContext& cx) { return readFloating(v, cx); }
bool readDouble(double& v, ReadContext& cx) { return readFloating(v, cx); }

bool readString(std::string& v, ReadContext& cx) {
  bool present = false;
  return readTextToken(v, present, cx);
}

bool readText(Text& v, ReadContext& cx) {
  bool present = false;
  // set() makes the text present before anything is read, so a null has to undo that with reset()
  // afterwards.
  if (!readTextToken(v.set(), present, cx)) return false;
  if (!present) v.reset();
  return true;
}

bool readJsonText(JsonText& v, ReadContext& cx) {
  Token t = cx.scanner.peek();
  if (t == Token::Object || t == Token::Array) {
    // skipValue checks the container, and the bytes it spans are then copied, so spacing, member
    // order and number forms stay as they were. Other tokens follow the rules of a text field, so
    // a boolean is a wrong type.
    std::size_t from = cx.scanner.offset();
    if (!cx.scanner.skipValue()) return false;
    v.text = Text(cx.scanner.slice(from, cx.scanner.offset()));
    return true;
  }
  return readText(v.text, cx);
}

bool readAny(Value& v, ReadContext& cx) {
  if (cx.scanner.peek() == Token::End) return cx.scanner.fail("a value");
  std::size_t from = cx.scanner.offset();
  if (!cx.scanner.skipValue()) return false;
  auto parsed = Value::parse(cx.scanner.slice(from, cx.scanner.offset()));
  if (!parsed) return cx.scanner.fail("a value");
  v = *parsed;
  return true;
}

bool readEnumToken(std::string& name, std::int64_t& number, EnumForm& form, ReadContext& cx) {
  // `form` tells the caller which output counts: `name` after a string, `number` after a number,
  // neither after a null. No name is matched to a member here.
  Token t = cx.scanner.peek();
  if (t == Token::String) {
    form = EnumForm::Name;
    return cx.scanner.readString(name);
  }
  if (t == Token::Number) {
    form = EnumForm::Number;
    return readInt64(number, cx);
  }
  if (t == Token::Null) {
    form = EnumForm::KeptDefault;
    return scalarNull(cx, "an enumeration member");
  }
  return cx.wrongType("an enumeration member", t);
}

bool enterList(bool& isNull, ReadContext& cx) {
  // A null is consumed whole and opens no array, so the caller must look at isNull before it asks
  // for elements.
  Token t = cx.scanner.peek();
  if (t == Token::Null) {
    isNull = true;
    return cx.scanner.readLiteral(Token::Null);
  }
  if (t != Token::Array) return cx.wrongType("an array", t);
  isNull = false;
  return cx.scanner.enterArray();
}

bool readRecord(void* record, const RecordTable& table, ReadContext& cx) {
  Token t = cx.scanner.peek();
  if (t == Token::Null) {
    for (std::size_t i = 0; i < table.count; ++i) table.fields[i].reset(record);
    return cx.scanner.readLiteral(Token::Null);
  }
  if (t != Token::Object) return cx.wrongType("an object", t);
  if (cx.depth >= kMaxDepth) return cx.scanner.fail("less nesting");
  // A record with options of its own uses them for itself and for nested records that have none.
  // The holder's are put back at the end, which is why the loop leaves by `break` and never by
  // `return`.
  const RecordOptions* holder = cx.options;
  if (table.options) cx.options = table.options;
  const RecordOptions& options = *cx.options;
  ++cx.depth;
  const bool trackSeen = options.missingFails;
  std::vector<bool> seen;
  if (trackSeen) seen.assign(table.count, false);

  bool ok = cx.scanner.enterObject();
  bool first = true;
  std::size_t hint = 0;
  std::string_view key;
  while (ok) {
    // Members mostly come in declaration order: the next field's name is tried as written first.
    const FieldEntry* next = hint < table.count && table.fields[hint].plainName ? &table.fields[hint] : nullptr;
    if (!cx.scanner.nextMember(first, key, cx.keyScratch, next != nullptr ? next->name : std::string_view())) break;
    std::size_t i = kNone;
    // Equal pointers show that nextMember matched the name it was given and handed it back, so no
    // lookup is needed. The table link still leads to the first entry of a repeated name.
    if (next != nullptr && key.data() == next->name.data()) {
      i = options.keys == KeyMatch::CaseInsensitive ? next->sameFolded : next->sameName;
    } else {
      i = findField(table, key, hint, options.keys);
    }
    if (i == kNone) {
      ok = cx.scanner.skipValue();
      continue;
    }
    const FieldEntry& entry = table.fields[i];
    const std::size_t at = cx.scanner.offset();
    bool fieldOk = false;
    if (entry.kind != FieldKind::Other) {
      fieldOk = readLeaf(record, entry, cx);  // a leaf gives no warnings of its own
    } else {
      const std::size_t warningsBefore = cx.warnings.size();
      fieldOk = entry.read(record, cx);
      // This comes before the failure branch adds its own warning, whose path already contains
      // entry.name; the other order would name the field twice.
      if (cx.warnings.size() != warningsBefore) cx.prefixWarnings(warningsBefore, entry.name);
    }
    if (!fieldOk) {
      cx.pathParts.emplace_back(entry.name);
      if (cx.scanner.failed() || options.wrongType == WrongType::FailRecord) {
        ok = false;
        break;
      }
      cx.warnings.push_back(cx.describe() + "; the field keeps its default");
      cx.error.clear();
      cx.pathParts.clear();
      entry.reset(record);
      // The failed reader may have stopped anywhere inside the value, so the scanner goes back to
      // its start and skips it whole. A syntax error found by that skip still fails the record.
      cx.scanner.rewind(at);
      ok = cx.scanner.skipValue();
    } else if (trackSeen) {
      seen[i] = true;
    }
    hint = i + 1;
  }
  if (ok && cx.scanner.failed()) ok = false;
  if (ok && trackSeen) {
    for (std::size_t i = 0; i < table.count; ++i) {
      // A later entry with a repeated name is left out: lookups give the first one, so the later
      // one can never be marked as seen.
      if (!seen[i] && table.fields[i].sameName == i) {
        ok = cx.fail("missing member \"" + std::string(table.fields[i].name) + "\"");
        break;
      }
    }
  }
  --cx.depth;
  cx.options = holder;
  return ok;
}

namespace detail {

void linkNames(FieldEntry* entries, std::size_t count) {
  // Each inner loop stops at its first match, so a link leads to the earliest entry. The names
  // "id", "Id", "id" get sameName 0, 1, 0 and sameFolded 0, 0, 0.
  for (std::size_t i = 0; i < count; ++i) {
    entries[i].sameName = i;
    entries[i].sameFolded = i;
    // An empty name is not plain, because readRecord passes an empty name to say that none is
    // expected. A name with a quote, backslash or control character needs escapes in JSON, so it
    // cannot be compared with the raw text.
    entries[i].plainName = !entries[i].name.empty();
    for (char c : entries[i].name) {
      if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) entries[i].plainName = false;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (entries[j].name == entries[i].name) {
        entries[i].sameName = j;
        break;
      }
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (equalsIgnoringCase(entries[j].name, entries[i].name)) {
        entries[i].sameFolded = j;
        break;
      }
    }
  }
}

}  // namespace detail
}  // namespace tolvi::json
