/*
 * Walks a JSON text from front to back and checks it while handing out strings, numbers and
 * literals or passing over whole values. The calls share one position, one nesting depth and one
 * failure state, which holds the first error. A string is taken at once when a plain run reaches
 * its closing quote and is decoded piece by piece otherwise. A skipped value goes through one
 * quick loop first, and if that gives up, a checked walk over the same grammar finds the error.
 * finish comes last, after the outermost value.
 */
#include "tolvi/json/scanner.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>


namespace tolvi::json {
namespace {

using detail::plainRunEnd;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `cp` must be no surrogate; decodeEscape sees to that before the call. U+20AC takes the
// three-byte form and gives E2, 82 and AC.
void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string_view tokenName(Token token) {
  switch (token) {
    case Token::Object: return "an object";
    case Token::Array: return "an array";
    case Token::String: return "a string";
    case Token::Number: return "a number";
    case Token::True:
    case Token::False: return "a boolean";
    case Token::Null: return "null";
    case Token::End: return "the end of the text";
    case Token::Invalid: break;
  }
  return "an invalid token";
}


// Keeps only the first error and takes its offset from pos_, so callers put pos_ on the offending
// place before they call. Returns false, so that a caller can report and leave in one statement.
bool Scanner::fail(std::string_view expected) {
  if (!failed_) {
    failed_ = true;
    error_ = "invalid JSON at offset " + std::to_string(pos_) + ": expected ";
    error_ += expected;
  }
  return false;
}

bool Scanner::enter(char open, std::string_view what) {
  if (failed_) return false;
  if (depth_ >= kMaxDepth) return fail("less nesting");
  if (!expect(open, what)) return false;
  ++depth_;
  return true;
}

bool Scanner::enterObject() { return enter('{', "'{'"); }
bool Scanner::enterArray() { return enter('[', "'['"); }




// Reads the string at pos_ (on its opening quote). Writes the decoded text to `out`, or points
// `view` at the raw text when it has no escapes and otherwise decodes into `scratch`.
bool Scanner::scanString(std::string* out, std::string_view* view, std::string* scratch) {
  const char* data = text_.data();
  const std::size_t size = text_.size();
  const std::size_t start = pos_ + 1;
  const std::size_t p = plainRunEnd(data, start, size);
  if (p < size && data[p] == '"') {
    if (out) {
      out->clear();
      out->append(data + start, p - start);
    } else {
      *view = std::string_view(data + start, p - start);
    }
    pos_ = p + 1;
    return true;
  }
  // decodeString goes on from here, at the first byte that the plain run cannot pass; the bytes
  // from `start` up to it are copied as they are.
  pos_ = p;
  return decodeString(start, out, view, scratch);
}

// The rest of a string from pos_ on, which holds an escape, a multi-byte sequence or an error.
[[gnu::noinline]] bool Scanner::decodeString(std::size_t start, std::string* out, std::string_view* view,
                                             std::string* scratch) {
  const char* data = text_.data();
  const std::size_t size = text_.size();
  // A string decoded for a view lives in `scratch`, so the view holds only until that buffer is
  // used again.
  std::string& dest = out ? *out : *scratch;
  dest.assign(data + start, pos_ - start);
  while (pos_ < size) {
    const auto c = static_cast<unsigned char>(data[pos_]);
    if (c == '"') {
      ++pos_;
      if (view) *view = dest;
      return true;
    }
    if (c == '\\') {
      if (!decodeEscape(dest)) return false;
    } else if (c < 0x20) {
      return fail("no control character inside a string");
    } else if (c >= 0x80) {
      const std::size_t from = pos_;
      if (!checkUtf8()) return false;
      dest.append(data + from, pos_ - from);
    } else {
      dest += static_cast<char>(c);
      ++pos_;
    }
  }
  return fail("the closing '\"' of a string");
}

bool Scanner::decodeEscape(std::string& out) {
  ++pos_;  // the backslash
  if (pos_ >= text_.size()) return fail("an escape");
  const char c = text_[pos_++];
  switch (c) {
    case '"': out += '"'; return true;
    case '\\': out += '\\'; return true;
    case '/': out += '/'; return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case 'u': break;
    default: --pos_; return fail("a valid escape");
  }
  auto hex4 = [this](std::uint32_t& v) {
    if (pos_ + 4 > text_.size()) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) {
      int h = hexValue(text_[pos_ + static_cast<std::size_t>(i)]);
      if (h < 0) return false;
      v = v * 16 + static_cast<std::uint32_t>(h);
    }
    pos_ += 4;
    return true;
  };
  std::uint32_t cp = 0;
  if (!hex4(cp)) return fail("four hex digits after \\u");
  if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("a high surrogate before a low one");
  if (cp >= 0xD800 && cp <= 0xDBFF) {
    std::uint32_t low = 0;
    if (pos_ + 2 > text_.size() || text_[pos_] != '\\' || text_[pos_ + 1] != 'u') {
      return fail("a low surrogate escape");
    }
    pos_ += 2;
    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return fail("a low surrogate escape");
    // Each half of a surrogate pair carries 10 bits of the distance from 0x10000: D83D and DE00
    // give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
  }
  appendUtf8(out, cp);
  return true;
}

// One UTF-8 sequence at pos_: no overlong forms, no surrogates, nothing above U+10FFFF.
bool Scanner::checkUtf8() {
  const auto byte = [this](std::size_t i) {
    return static_cast<unsigned char>(text_[pos_ + i]);
  };
  const unsigned char c = byte(0);
  std::size_t len = 0;
  std::uint32_t cp = 0;
  // C0 and C1 could only start overlong two-byte forms, and F5 upwards only values above U+10FFFF,
  // so these leads are refused at once; 80 to BF are continuation bytes.
  if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1F; }
  else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0F; }
  else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07; }
  else return fail("valid UTF-8");
  if (pos_ + len > text_.size()) return fail("valid UTF-8");
  for (std::size_t i = 1; i < len; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return fail("valid UTF-8");
    cp = (cp << 6) | (byte(i) & 0x3F);
  }
  // The lead byte alone does not rule out the rest: E0 80 80 decodes to 0 and is overlong, ED A0
  // 80 decodes to the surrogate D800. pos_ still stands on the lead byte when this fails.
  if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
      (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
    return fail("valid UTF-8");
  }
  pos_ += len;
  return true;
}

bool Scanner::readNumber(std::string_view& literal, bool* integral) {
  if (failed_) return false;
  skipSpace();
  const std::size_t start = pos_;
  const std::size_t size = text_.size();
  auto digits = [&] {
    const std::size_t from = pos_;
    while (pos_ < size && isDigit(text_[pos_])) ++pos_;
    return pos_ > from;
  };
  if (pos_ < size && text_[pos_] == '-') ++pos_;
  // A leading zero ends the whole part. From "012" this reads "0" and leaves "12", which the next
  // step then meets where a comma, a closing bracket or the end should be.
  if (pos_ < size && text_[pos_] == '0') {
    ++pos_;
  } else if (!digits()) {
    return fail("a digit");
  }
  bool plain = true;
  if (pos_ < size && text_[pos_] == '.') {
    plain = false;
    ++pos_;
    if (!digits()) return fail("a digit after '.'");
  }
  if (pos_ < size && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    plain = false;
    ++pos_;
    if (pos_ < size && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (!digits()) return fail("a digit in the exponent");
  }
  literal = text_.substr(start, pos_ - start);
  // `integral` speaks of the written form and not of the value: "100" sets it to true, "1e2" and
  // "1.0" to false.
  if (integral) *integral = plain;
  return true;
}

bool Scanner::readLiteral(Token token) {
  if (failed_) return false;
  skipSpace();
  const char* word = token == Token::True ? "true" : token == Token::False ? "false" : "null";
  const std::size_t n = token == Token::False ? 5 : 4;
  const char* at = text_.data() + pos_;
  const bool same = text_.size() - pos_ >= n && (n == 4 ? std::memcmp(at, word, 4) == 0 : std::memcmp(at, word, 5) == 0);
  if (!same) return fail(std::string_view(word, n));
  pos_ += n;
  return true;
}

bool Scanner::skipValue() {
  if (failed_) return false;
  // Clearing the failure state below hides nothing, because none was set on entry; what is there
  // by then came from the quick pass over this same value. Going back to `start` lets the checked
  // walk meet the error afresh.
  const std::size_t start = pos_;
  if (skipQuickly()) return true;
  // An error somewhere in the value (rare): the checked walk gives its exact offset and text.
  failed_ = false;
  error_.clear();
  pos_ = start;
  return skipChecked();
}

// The grammar of the checked walk below, in one loop over the bytes: no calls per token, strings
// passed over a plain run at a time. Any doubt goes back to the checked walk.
bool Scanner::skipQuickly() {
  // Works on `p` and its own count of open containers and leaves depth_ alone, so giving up
  // halfway leaves nothing to undo but pos_ and the failure state.
  const char* const data = text_.data();
  const std::size_t size = text_.size();
  std::size_t p = pos_;
  std::uint64_t objects[kMaxDepth / 64] = {};  // a bit per open container, set for an object
  int opened = 0;
  const int room = kMaxDepth - depth_;
  const auto space = [&] {
    while (p < size && static_cast<unsigned char>(data[p]) <= ' ' &&
           (data[p] == ' ' || data[p] == '\n' || data[p] == '\r' || data[p] == '\t')) {
      ++p;
    }
  };
  const auto string = [&] {  // on its opening quote
    const std::size_t end = plainRunEnd(data, p + 1, size);
    if (end < size && data[end] == '"') {
      p = end + 1;
      return true;
    }
    // scanString works from pos_, so `p` is handed over and taken back. The decoded text is thrown
    // away; only the check of escapes and UTF-8 matters.
    pos_ = p;
    std::string_view view;
    std::string scratch;
    if (!scanString(nullptr, &view, &scratch)) return false;
    p = pos_;
    return true;
  };
  const auto digits = [&] {
    if (p >= size || !isDigit(data[p])) return false;
    do ++p;
    while (p < size && isDigit(data[p]));
    return true;
  };
  const auto word = [&](const char* w, std::size_t n) {
    if (size - p < n || std::memcmp(data + p, w, n) != 0) return false;
    p += n;
    return true;
  };
  char closer = 0;  // of the innermost open container
  const auto open = [&](bool object) {
    // With 70 containers open, the next one has bit 6 of word 1. An array clears its bit, as an
    // object closed earlier at the same depth may have left it set.
    const std::uint64_t bit = std::uint64_t{1} << (opened % 64);
    if (object) objects[opened / 64] |= bit;
    else objects[opened / 64] &= ~bit;
    ++opened;
    closer = object ? '}' : ']';
    ++p;
    space();
  };
  const auto close = [&] {
    ++p;
    --opened;
    // Looks up the kind of the container that is now innermost. With none left `closer` is stale,
    // but the code at `after` returns before using it.
    if (opened > 0) {
      const int top = opened - 1;
      closer = ((objects[top / 64] >> (top % 64)) & 1U) != 0 ? '}' : ']';
    }
  };

value:
  space();
  if (p >= size) return false;
  switch (data[p]) {
    case '{':
      if (opened >= room) return false;
      open(true);
      if (p < size && data[p] == '}') {
        close();
        goto after;
      }
      goto member;
    case '[':
      if (opened >= room) return false;
      open(false);
      if (p < size && data[p] == ']') {
        close();
        goto after;
      }
      goto value;
    case '"':
      if (!string()) return false;
      goto after;
    case 't':
      if (!word("true", 4)) return false;
      goto after;
    case 'f':
      if (!word("false", 5)) return false;
      goto after;
    case 'n':
      if (!word("null", 4)) return false;
      goto after;
    default:
      if (data[p] == '-') ++p;
      if (p < size && data[p] == '0') {
        ++p;
      } else if (!digits()) {
        return false;
      }
      if (p < size && data[p] == '.') {
        ++p;
        if (!digits()) return false;
      }
      if (p < size && (data[p] == 'e' || data[p] == 'E')) {
        ++p;
        if (p < size && (data[p] == '+' || data[p] == '-')) ++p;
        if (!digits()) return false;
      }
      goto after;
  }
member:
  // Space has been skipped on both ways to this point. After a comma a '}' is no quote, so a
  // trailing comma as in {"a":1,} is refused.
  if (p >= size || data[p] != '"' || !string()) return false;
  space();
  if (p >= size || data[p] != ':') return false;
  ++p;
  goto value;
after:
  // In {"a":[1]} the 1 leads here, ']' closes the array and makes '}' the closer, '}' ends the
  // object, and pos_ moves on by 9. The byte behind the outermost value is not looked at.
  if (opened == 0) {
    pos_ = p;
    return true;
  }
  space();
  if (p >= size) return false;
  if (data[p] == ',') {
    ++p;
    if (closer == ']') goto value;
    space();
    goto member;
  }
  if (data[p] != closer) return false;
  close();
  goto after;
}

bool Scanner::skipChecked() {
  // Iterative, so that nesting costs no stack; the scanner's own depth limit bounds `open`.
  char open[kMaxDepth];
  std::size_t opened = 0;
  std::string scratch;
  std::string_view view;
  bool first = true;
  for (;;) {
    // A container that has just ended is itself a finished value of the one around it, so no new
    // value is read in that round.
    bool closed = false;
    if (opened > 0) {
      // Inside a container: move to the next element or close it.
      bool more = open[opened - 1] == '{' ? nextMember(first, view, scratch) : nextElement(first);
      if (failed_) return false;
      if (!more) {
        --opened;
        closed = true;
      }
    }
    if (!closed) {
      switch (peek()) {
        case Token::Object:
          if (!enterObject()) return false;
          open[opened++] = '{';
          first = true;
          continue;
        case Token::Array:
          if (!enterArray()) return false;
          open[opened++] = '[';
          first = true;
          continue;
        case Token::String:
          if (!scanString(nullptr, &view, &scratch)) return false;
          break;
        case Token::Number:
          if (!readNumber(view)) return false;
          break;
        case Token::True:
        case Token::False:
        case Token::Null:
          if (!readLiteral(peek())) return false;
          break;
        case Token::End:
          return fail("a value");
        case Token::Invalid:
          return fail("a value");
      }
    }
    if (opened == 0) return true;
    // Tells nextMember and nextElement that an item has gone before. This is needed after a nested
    // container too, since opening it had set the flag to true.
    first = false;
  }
}

bool Scanner::finish() {
  // Only white space may follow the value. readNumber and skipValue stop at its end without
  // judging the next byte, so the second number in "1 2" is caught here.
  if (failed_) return false;
  skipSpace();
  if (pos_ != text_.size()) return fail("the end of the text");
  return true;
}

}  // namespace tolvi::json
