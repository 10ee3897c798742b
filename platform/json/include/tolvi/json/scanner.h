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

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvi::json {

inline constexpr int kMaxDepth = 256;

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
  bool readLiteral(Token token);  // True, False or Null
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
  bool decodeEscape(std::string& out);
  bool checkUtf8();

  std::string_view text_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  bool failed_ = false;
  std::string error_;
};

// The calls made for every token are inline.

inline void Scanner::skipSpace() {
  std::size_t p = pos_;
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
  skipSpace();
  if (pos_ < text_.size() && text_[pos_] == c) {
    ++pos_;
    return true;
  }
  return fail(what);
}

inline bool Scanner::nextMember(bool& first, std::string_view& key, std::string& scratch) {
  if (failed_) return false;
  skipSpace();
  if (pos_ < text_.size() && text_[pos_] == '}') {
    ++pos_;
    --depth_;
    return false;
  }
  if (!first && !expect(',', "',' or '}'")) return false;
  first = false;
  skipSpace();
  if (pos_ >= text_.size() || text_[pos_] != '"') return fail("a member name");
  if (!scanString(nullptr, &key, &scratch)) return false;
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
  if (!first && !expect(',', "',' or ']'")) return false;
  first = false;
  return true;
}

inline bool Scanner::readString(std::string& out) {
  if (failed_) return false;
  skipSpace();
  if (pos_ >= text_.size() || text_[pos_] != '"') return fail("a string");
  return scanString(&out, nullptr, nullptr);
}

inline bool Scanner::readString(std::string_view& view, std::string& scratch) {
  if (failed_) return false;
  skipSpace();
  if (pos_ >= text_.size() || text_[pos_] != '"') return fail("a string");
  return scanString(nullptr, &view, &scratch);
}

}  // namespace tolvi::json
