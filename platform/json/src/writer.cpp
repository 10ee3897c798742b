/*
 * Produces JSON text by appending to a string. The detail functions form quoted strings and
 * numbers, the write functions apply them to a WriteContext, and writeRecord walks a field table
 * and calls each field's own writer. Options travel in the context as a pointer that writeRecord
 * swaps for the length of one record. ObjectWriter builds a single object key by key, without a
 * table.
 */
#include "tolvi/json/writer.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "emit.h"

namespace tolvi::json {
namespace detail {
namespace {

// Length of the valid UTF-8 sequence at text[i], or 0.
std::size_t utf8Length(std::string_view text, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char c = b(0);
  // C0, C1 and bytes above F4 can't start a valid sequence and give 0, as does a stray
  // continuation byte.
  std::size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  // Must come before the bytes after the first are read, as a sequence may be cut off by the end
  // of the text.
  if (len == 0 || i + len > text.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    if ((b(k) & 0xC0) != 0x80) return 0;
  }
  if (c == 0xE0 && b(1) < 0xA0) return 0;  // overlong
  if (c == 0xED && b(1) >= 0xA0) return 0;  // surrogate
  if (c == 0xF0 && b(1) < 0x90) return 0;  // overlong
  if (c == 0xF4 && b(1) >= 0x90) return 0;  // above U+10FFFF
  return len;
}

// Kept generic so that to_chars sees the real type: 0.1f is written "0.1", while the same value
// widened to double would need 0.10000000149011612.
template <class F>
void appendFloating(std::string& out, F v, bool alwaysPoint) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  if (v == 0 && std::signbit(v)) {
    out += "-0.0";  // "-0" would read back as the integer 0
    return;
  }
  char buf[64];
  // The shortest round-trip form of a double takes at most 24 characters, so the buffer suffices
  // and ec needs no check.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  out.append(buf, end);
  // Turns "2" into "2.0", but leaves "2.5" and "1e+30", which already read as floating point.
  if (alwaysPoint && std::memchr(buf, '.', static_cast<std::size_t>(end - buf)) == nullptr &&
      std::memchr(buf, 'e', static_cast<std::size_t>(end - buf)) == nullptr) {
    out += ".0";
  }
}

}  // namespace

// Plain bytes and valid UTF-8 sequences are only stepped over and later copied as one run; a byte
// that needs replacing first flushes the run before it.
void appendQuoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;  // start of the pending plain run
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      std::size_t len = utf8Length(text, i);
      if (len != 0) {
        i += len;
        continue;
      }
    }
    out.append(text.data() + run, i - run);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          // Only one byte is consumed, so the cut-off pair E2 82 at the end gives two replacement
          // characters, and valid text right after a bad byte is kept.
          out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is no UTF-8
        }
    }
    ++i;
    run = i;
  }
  out.append(text.data() + run, text.size() - run);
  out += '"';
}

void appendInt(std::string& out, std::int64_t v) {
  // The longest value, -9223372036854775808, takes 20 characters.
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  out.append(buf, end);
}

void appendUnsigned(std::string& out, std::uint64_t v) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  out.append(buf, end);
}

void appendDouble(std::string& out, double v, bool alwaysPoint) { appendFloating(out, v, alwaysPoint); }
void appendFloat(std::string& out, float v, bool alwaysPoint) { appendFloating(out, v, alwaysPoint); }

}  // namespace detail

void appendQuoted(std::string& out, std::string_view text) { detail::appendQuoted(out, text); }

void writeBool(bool v, WriteContext& cx) { cx.out += v ? "true" : "false"; }
void writeInt(std::int64_t v, WriteContext& cx) { detail::appendInt(cx.out, v); }
void writeFloat(float v, WriteContext& cx) { detail::appendFloat(cx.out, v, cx.options->alwaysPoint); }
void writeDouble(double v, WriteContext& cx) {
  detail::appendDouble(cx.out, v, cx.options->alwaysPoint);
}
void writeString(std::string_view v, WriteContext& cx) { detail::appendQuoted(cx.out, v); }

// An absent text becomes null only where the options ask for it; otherwise it is quoted like a
// present one.
void writeText(const Text& v, WriteContext& cx) {
  if (v.absent() && cx.options->absentTextAsNull) cx.out += "null";
  else detail::appendQuoted(cx.out, v.str());
}

void writeRecord(const void* record, const RecordTable& table, WriteContext& cx) {
  const RecordOptions* holder = cx.options;
  // A record without options of its own keeps those of its holder. The record must be of the type
  // the table was made for, since the void pointer carries no type.
  if (table.options) cx.options = table.options;
  cx.out += '{';
  for (std::size_t i = 0; i < table.count; ++i) {
    if (i != 0) cx.out += ',';
    detail::appendQuoted(cx.out, table.fields[i].name);
    cx.out += ':';
    table.fields[i].write(record, cx);
  }
  cx.out += '}';
  // Puts the holder's options back, so the fields after a nested record aren't written with that
  // record's options.
  cx.options = holder;
}

void ObjectWriter::addKey(std::string_view key) {
  if (!empty_) out_ += ',';
  empty_ = false;
  detail::appendQuoted(out_, key);
  out_ += ':';
}

ObjectWriter& ObjectWriter::addNull(std::string_view key) {
  addKey(key);
  out_ += "null";
  return *this;
}

// The text goes in unchecked and unescaped, so it must be one complete JSON value.
ObjectWriter& ObjectWriter::addRaw(std::string_view key, std::string_view json) {
  addKey(key);
  out_ += json;
  return *this;
}

std::string ObjectWriter::finish() {
  out_ += '}';
  std::string text = std::move(out_);
  // A moved-from string has unspecified content, so the opening brace is set anew; the writer can
  // then build another object.
  out_.assign(1, '{');
  empty_ = true;
  return text;
}

}  // namespace tolvi::json
