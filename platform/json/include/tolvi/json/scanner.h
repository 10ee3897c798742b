#pragma once
// The pull parser under the typed reader: walks one JSON text in place, without building a tree.
//
// Rules:
// - Strict JSON (RFC 8259): no comments, no trailing commas, no leading zeros, strings must be
//   valid UTF-8 with valid escapes (a lone surrogate escape is an error); white space only around
//   tokens. Text after the root value is an error.
// - Nesting deeper than `kMaxDepth` is an error, so no input can exhaust the stack.
// - The first syntax error stops the scanner: every later call fails and `syntaxError()` names the
//   byte offset and what was expected. Error texts never quote the input.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tolvi::json {

inline constexpr int kMaxDepth = 256;

namespace detail {
// Equal bytes, compared a word at a time with the last word overlapping: for keys, no call.
inline bool sameBytes(const char* x, const char* y, std::size_t n) {
  const auto word8 = [](const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  const auto word4 = [](const char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      if (word8(x + i) != word8(y + i)) return false;
    }
    return word8(x + n - 8) == word8(y + n - 8);
  }
  if (n >= 4) return word4(x) == word4(y) && word4(x + n - 4) == word4(y + n - 4);
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}
// Eight bytes at a time: a mask whose lowest set bit lies in the first byte that ends a plain run
// of a string (a quote, a backslash, a control character or a byte of a multi-byte sequence).
// Bits above the first such byte may be spurious; the first one is exact.
inline std::uint64_t specialBytes(const char* p) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  const auto zeroByte = [&](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
  const std::uint64_t quote = zeroByte(w ^ (kOnes * '"'));
  const std::uint64_t backslash = zeroByte(w ^ (kOnes * '\\'));
  const std::uint64_t control = (w - kOnes * 0x20) & ~w & kHighs;
  return quote | backslash | control | (w & kHighs);
}

// Bytes that continue a plain run of a string.
inline constexpr auto kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

// Where the plain run of a string that starts at `p` ends: the first quote, backslash, control
// character or byte of a multi-byte sequence, or `size`. Sixteen or eight bytes at a time.
inline std::size_t plainRunEnd(const char* data, std::size_t p, std::size_t size) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i space = _mm_set1_epi8(0x20);
  while (p + 16 <= size) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
    // A signed compare: the bytes of multi-byte sequences (0x80 and above) are below 0x20 too.
    const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)),
                                         _mm_cmplt_epi8(v, space));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(special));
    if (mask != 0) return p + static_cast<std::size_t>(std::countr_zero(mask));
    p += 16;
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    while (p + 8 <= size) {
      const std::uint64_t special = specialBytes(data + p);
      if (special != 0) return p + static_cast<std::size_t>(std::countr_zero(special)) / 8;
      p += 8;
    }
  }
  while (p < size && kPlain[static_cast<unsigned char>(data[p])]) ++p;
  return p;
}

}  // namespace detail

enum class Token { Object, Array, String, Number, True, False, Null, End, Invalid };

std::string_view tokenName(Token token);

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  // The kind of the next value, after white space; Invalid for a byte no value starts with.
  Token peek();

  // Object members: call `enterObject` on '{', then `nextMember` until it returns false (at '}'
  // or on an error; check `failed()`). `key` points into the text or into `scratch`.
  bool enterObject();
  bool nextMember(bool& first, std::string_view& key, std::string& scratch);
  // The same, taking a key that is exactly `expected` (a plain name) as written, without scanning
  // it; then `key` is `expected` itself.
  bool nextMember(bool& first, std::string_view& key, std::string& scratch, std::string_view expected);
  // Array elements: `enterArray` on '[', then `nextElement` before each element.
  bool enterArray();
  bool nextElement(bool& first);

  bool readString(std::string& out);
  // The same without a copy: `view` points into the text, or into `scratch` when the string has
  // escapes to decode.
  bool readString(std::string_view& view, std::string& scratch);
  // The literal as written, after checking its grammar; `integral` when it has no fraction and
  // no exponent.
  bool readNumber(std::string_view& literal, bool* integral = nullptr);
  // A number written as a plain integer of at most eighteen digits (no fraction, no exponent),
  // read in the same pass; false, with nothing taken, for anything else (readNumber then).
  bool readPlainInteger(std::int64_t& value);
  // A number written without an exponent in at most eighteen digits ("2.5", "-40", "0.25"), read
  // in the same pass as its digits taken as one integer and the count of those after the point;
  // false, with nothing taken, for anything else.
  bool readPlainDecimal(std::uint64_t& digits, std::size_t& fractionDigits, bool& negative);
  bool readLiteral(Token token);  // True, False or Null
  // The next value when it is a string without escapes or multi-byte sequences: taken, `view`
  // pointing into the text, and true. Anything else (another kind of value, a string that needs
  // decoding, a broken text) is left where it is, with no error: false.
  bool takePlainString(std::string_view& view);
  // The next value when it is `true` or `false`: taken, and true; anything else is left: false.
  bool takeBoolean(bool& value);
  // Passes over one value of any kind, checking it as the other calls would; on an error the
  // offset and text are the ones the checked walk gives.
  bool skipValue();
  // True when only white space is left (an error otherwise).
  bool finish();

  std::size_t offset() const { return pos_; }
  void rewind(std::size_t offset) { pos_ = offset; }
  std::string_view slice(std::size_t from, std::size_t to) const {
    return text_.substr(from, to - from);
  }

  bool failed() const { return failed_; }
  const std::string& syntaxError() const { return error_; }
  // Stops the scanner with a syntax error at the current offset; returns false.
  bool fail(std::string_view expected);

 private:
  void skipSpace();
  bool expect(char c, std::string_view what);
  // One level deeper at `open`, within the nesting limit.
  bool enter(char open, std::string_view what);
  bool scanString(std::string* out, std::string_view* view, std::string* scratch);
  bool decodeString(std::size_t start, std::string* out, std::string_view* view, std::string* scratch);
  bool decodeEscape(std::string& out);
  bool checkUtf8();
  // skipValue's quick walk: true past a well-formed value; false (the scanner possibly failed) on
  // anything else, which the checked walk then takes from the start again.
  bool skipQuickly();
  bool skipChecked();

  std::string_view text_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  bool failed_ = false;
  std::string error_;
};

// The calls made for every token are inline.

inline void Scanner::skipSpace() {
  std::size_t p = pos_;
  if (p < text_.size() && static_cast<unsigned char>(text_[p]) > ' ') return;  // mostly none
  while (p < text_.size() && (text_[p] == ' ' || text_[p] == '\t' || text_[p] == '\n' || text_[p] == '\r')) ++p;
  pos_ = p;
}

inline Token Scanner::peek() {
  if (failed_) return Token::Invalid;
  skipSpace();
  if (pos_ >= text_.size()) return Token::End;
  switch (text_[pos_]) {
    case '{': return Token::Object;
    case '[': return Token::Array;
    case '"': return Token::String;
    case 't': return Token::True;
    case 'f': return Token::False;
    case 'n': return Token::Null;
    case '-': return Token::Number;
    default: return text_[pos_] >= '0' && text_[pos_] <= '9' ? Token::Number : Token::Invalid;
  }
}

inline bool Scanner::expect(char c, std::string_view what) {
  if (pos_ < text_.size() && text_[pos_] == c) {  // mostly no space before it
    ++pos_;
    return true;
  }
  skipSpace();
  if (pos_ < text_.size() && text_[pos_] == c) {
    ++pos_;
    return true;
  }
  return fail(what);
}

inline bool Scanner::nextMember(bool& first, std::string_view& key, std::string& scratch) {
  return nextMember(first, key, scratch, {});
}

inline bool Scanner::nextMember(bool& first, std::string_view& key, std::string& scratch, std::string_view expected) {
  if (failed_) return false;
  skipSpace();
  if (pos_ < text_.size() && text_[pos_] == '}') {
    ++pos_;
    --depth_;
    return false;
  }
  if (!first) {
    if (pos_ >= text_.size() || text_[pos_] != ',') return fail("',' or '}'");
    ++pos_;
    skipSpace();
  }
  first = false;
  if (pos_ >= text_.size() || text_[pos_] != '"') return fail("a member name");
  const std::size_t n = expected.size();
  if (n > 0 && text_.size() - pos_ > n + 1 && text_[pos_ + 1 + n] == '"' &&
      detail::sameBytes(text_.data() + pos_ + 1, expected.data(), n)) {
    key = expected;
    pos_ += n + 2;
  } else if (!scanString(nullptr, &key, &scratch)) {
    return false;
  }
  return expect(':', "':'");
}

inline bool Scanner::nextElement(bool& first) {
  if (failed_) return false;
  skipSpace();
  if (pos_ < text_.size() && text_[pos_] == ']') {
    ++pos_;
    --depth_;
    return false;
  }
  if (!first) {
    if (pos_ >= text_.size() || text_[pos_] != ',') return fail("',' or ']'");
    ++pos_;
  }
  first = false;
  return true;
}

inline bool Scanner::readPlainInteger(std::int64_t& value) {
  if (failed_) return false;
  skipSpace();
  const char* const d = text_.data();
  const std::size_t size = text_.size();
  std::size_t p = pos_;
  const bool negative = p < size && d[p] == '-';
  if (negative) ++p;
  const std::size_t from = p;
  const auto digit = [&](std::size_t at) { return at < size && d[at] >= '0' && d[at] <= '9'; };
  std::int64_t v = 0;
  if (digit(p) && d[p] == '0') {
    ++p;
  } else {
    while (digit(p) && p - from < 18) {
      v = v * 10 + (d[p] - '0');
      ++p;
    }
  }
  // None, a fraction, an exponent, a nineteenth digit or a digit after a leading zero: not ours.
  if (p == from || digit(p) || (p < size && (d[p] == '.' || d[p] == 'e' || d[p] == 'E'))) return false;
  value = negative ? -v : v;
  pos_ = p;
  return true;
}

inline bool Scanner::readPlainDecimal(std::uint64_t& digits, std::size_t& fractionDigits, bool& negative) {
  if (failed_) return false;
  skipSpace();
  const char* const d = text_.data();
  const std::size_t size = text_.size();
  std::size_t p = pos_;
  const auto digit = [&](std::size_t at) { return at < size && d[at] >= '0' && d[at] <= '9'; };
  const bool minus = p < size && d[p] == '-';
  if (minus) ++p;
  if (!digit(p)) return false;
  std::uint64_t v = 0;
  std::size_t count = 0;
  if (d[p] == '0') {
    ++p;
    ++count;
  } else {
    while (digit(p) && count < 18) {
      v = v * 10 + static_cast<std::uint64_t>(d[p] - '0');
      ++p;
      ++count;
    }
  }
  std::size_t fraction = 0;
  if (p < size && d[p] == '.') {
    ++p;
    if (!digit(p)) return false;
    while (digit(p) && count < 18) {
      v = v * 10 + static_cast<std::uint64_t>(d[p] - '0');
      ++p;
      ++count;
      ++fraction;
    }
  }
  // A nineteenth digit, a digit after a leading zero or an exponent: not ours.
  if (digit(p) || (p < size && (d[p] == '.' || d[p] == 'e' || d[p] == 'E'))) return false;
  digits = v;
  fractionDigits = fraction;
  negative = minus;
  pos_ = p;
  return true;
}

// A string without escapes or multi-byte sequences is taken here; any other goes to scanString.
inline bool Scanner::readString(std::string& out) {
  if (failed_) return false;
  skipSpace();
  const char* const data = text_.data();
  const std::size_t size = text_.size();
  if (pos_ >= size || data[pos_] != '"') return fail("a string");
  const std::size_t end = detail::plainRunEnd(data, pos_ + 1, size);
  if (end < size && data[end] == '"') {
    out.clear();
    out.append(data + pos_ + 1, end - pos_ - 1);
    pos_ = end + 1;
    return true;
  }
  return scanString(&out, nullptr, nullptr);
}

inline bool Scanner::takePlainString(std::string_view& view) {
  if (failed_) return false;
  skipSpace();
  const char* const data = text_.data();
  const std::size_t size = text_.size();
  if (pos_ >= size || data[pos_] != '"') return false;
  const std::size_t end = detail::plainRunEnd(data, pos_ + 1, size);
  if (end >= size || data[end] != '"') return false;
  view = std::string_view(data + pos_ + 1, end - pos_ - 1);
  pos_ = end + 1;
  return true;
}

inline bool Scanner::takeBoolean(bool& value) {
  if (failed_) return false;
  skipSpace();
  const char* const at = text_.data() + pos_;
  const std::size_t left = text_.size() - pos_;
  if (left >= 4 && std::memcmp(at, "true", 4) == 0) {
    value = true;
    pos_ += 4;
    return true;
  }
  if (left >= 5 && std::memcmp(at, "false", 5) == 0) {
    value = false;
    pos_ += 5;
    return true;
  }
  return false;
}

inline bool Scanner::readString(std::string_view& view, std::string& scratch) {
  if (failed_) return false;
  skipSpace();
  const char* const data = text_.data();
  const std::size_t size = text_.size();
  if (pos_ >= size || data[pos_] != '"') return fail("a string");
  const std::size_t end = detail::plainRunEnd(data, pos_ + 1, size);
  if (end < size && data[end] == '"') {
    view = std::string_view(data + pos_ + 1, end - pos_ - 1);
    pos_ = end + 1;
    return true;
  }
  return scanString(nullptr, &view, &scratch);
}

}  // namespace tolvi::json
