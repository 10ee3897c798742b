// Skipping a value must take exactly what the scanner's other calls take, end at the same offset
// and fail with the same text: the envelope, the typed reader's unknown keys and the Socket.IO
// check all rely on it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tolvi/json/scanner.h"

namespace tolvi::json::testing {
namespace {

// The same walk made of the scanner's token calls.
bool walk(Scanner& s) {
  std::string scratch;
  std::string_view view;
  // One token of lookahead picks the call. Containers recurse, so the depth of this function
  // follows the nesting of the text, and the scanner's own limit on open levels is what ends the
  // recursion on a text like tooDeep.
  switch (s.peek()) {
    case Token::Object: {
      if (!s.enterObject()) return false;
      bool first = true;
      while (s.nextMember(first, view, scratch)) {
        if (!walk(s)) return false;
      }
      // nextMember gives false both at the closing brace and on a syntax error, so only failed()
      // tells a finished object from a broken one. Without it {"a":1,} would count as read.
      return !s.failed();
    }
    case Token::Array: {
      if (!s.enterArray()) return false;
      bool first = true;
      while (s.nextElement(first)) {
        if (!walk(s)) return false;
      }
      return !s.failed();
    }
    case Token::String: return s.readString(view, scratch);
    case Token::Number: return s.readNumber(view);
    case Token::True:
    case Token::False:
    case Token::Null: return s.readLiteral(s.peek());
    case Token::End:
    case Token::Invalid: break;
  }
  // Reached when no value starts here, at the end of the text or at a stray character. The wording
  // has to match skipValue's, because expectSame compares the whole error text.
  return s.fail("a value");
}

// What one run over a text leaves behind, in a form that lets the two ways of reading be compared.
struct Outcome {
  bool ok;
  std::size_t offset;
  std::string error;
};

// Takes one value from the start of the text and leaves the rest unread: "01" succeeds with offset
// 1.
Outcome skipped(std::string_view text) {
  Scanner s(text);
  const bool ok = s.skipValue();
  return {ok, s.offset(), s.syntaxError()};
}

Outcome walked(std::string_view text) {
  Scanner s(text);
  const bool ok = walk(s);
  return {ok, s.offset(), s.syntaxError()};
}

// Both ways must agree on success and on the error text. The offset is compared only after a
// success; after a failure the place that counts is the one named in the error, and the scanner's
// own position may differ between the two.
void expectSame(const std::string& text) {
  const Outcome a = skipped(text);
  const Outcome b = walked(text);
  EXPECT_EQ(a.ok, b.ok) << text;
  EXPECT_EQ(a.error, b.error) << text;
  if (a.ok) {
    EXPECT_EQ(a.offset, b.offset) << text;
  }
}

// Each row is checked twice: against the result written in the table, then against the token walk,
// so a mistake shared by both ways still shows up.
TEST(SkipValue, HostileAndEdgeInputs) {
  struct Case {
    std::string text;
    bool ok;
    // Rows that must fail hold 0 here, and it is not compared.
    std::size_t end;    // where a skip that succeeds stops
    const char* error;  // a fragment of the error otherwise
  };
  // 256 open levels are the most that fit. In tooDeep the 257th bracket stands at offset 256, the
  // offset its row expects.
  const std::string deepArray = std::string(256, '[') + std::string(256, ']');
  const std::string tooDeep = std::string(257, '[') + std::string(257, ']');
  std::string deepObject;
  // 255 objects around an innermost {} also make 256 levels, so objects and arrays are held to the
  // same limit.
  for (int k = 0; k < 255; ++k) deepObject += "{\"a\":";
  deepObject += "{}" + std::string(255, '}');
  const Case cases[] = {
      {R"({"a":[1,{"b":null}],"c":"}"})", true, 28, ""},
      {R"( { "a" : [ 1 , true , false ] } tail)", true, 31, ""},
      {"\t\r\n[\n]", true, 6, ""},
      {"[]", true, 2, ""},
      {"{}", true, 2, ""},
      {R"("plain")", true, 7, ""},
      {R"("esc \" \\ \/ \b \f \n \r \t \u00e9 \ud83d\ude00")", true, 49, ""},
      {"\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"", true, 16, ""},
      {"01", true, 1, ""},  // the caller's finish refuses the rest
      {"-0", true, 2, ""},
      {"-9223372036854775809", true, 20, ""},
      {"1.5e+308", true, 8, ""},
      {"1e999999", true, 8, ""},
      {"0.000000000000000000000000000001E-99", true, 36, ""},
      {deepArray, true, deepArray.size(), ""},
      {deepObject, true, deepObject.size(), ""},
      {"", false, 0, "offset 0: expected a value"},
      {"   ", false, 0, "offset 3: expected a value"},
      {"[1,]", false, 0, "offset 3: expected a value"},
      {"{,}", false, 0, "offset 1: expected a member name"},
      {R"({"a" 1})", false, 0, "offset 5: expected ':'"},
      {R"({"a":1,})", false, 0, "offset 7: expected a member name"},
      {R"({"a":1 "b":2})", false, 0, "offset 7: expected ',' or '}'"},
      {"[1 2]", false, 0, "offset 3: expected ',' or ']'"},
      {"[1,2", false, 0, "offset 4: expected ',' or ']'"},
      {R"({"a":{"b":[)", false, 0, "offset 11: expected a value"},
      {R"({"a)", false, 0, "the closing '\"' of a string"},
      {R"(["a\)", false, 0, "offset 4: expected an escape"},
      {R"(["\x"])", false, 0, "expected a valid escape"},
      {R"(["\u12"])", false, 0, "four hex digits"},
      {R"(["\udc00"])", false, 0, "a high surrogate before a low one"},
      {R"(["\ud83d"])", false, 0, "a low surrogate escape"},
      {"[\"a\x01\"]", false, 0, "no control character"},
      {"[\"\xC0\xAF\"]", false, 0, "valid UTF-8"},
      {"[\"\xED\xA0\x80\"]", false, 0, "valid UTF-8"},
      {"[\"\xF4\x90\x80\x80\"]", false, 0, "valid UTF-8"},
      {"[\"\xE2\x82\"]", false, 0, "valid UTF-8"},
      {"-", false, 0, "a digit"},
      {"[1.]", false, 0, "a digit after '.'"},
      {"[1e+]", false, 0, "a digit in the exponent"},
      {"[.5]", false, 0, "offset 1: expected a value"},
      {"[tru]", false, 0, "expected true"},
      {"[nul", false, 0, "expected null"},
      {"[falsy]", false, 0, "expected false"},
      {"[+1]", false, 0, "offset 1: expected a value"},
      {tooDeep, false, 0, "offset 256: expected less nesting"},
      {"{\"a\":1}\xFF", true, 7, ""},
  };
  for (const Case& c : cases) {
    // The deep rows run to 512 characters and more, so the trace shows just their start.
    SCOPED_TRACE(c.text.substr(0, 60));
    const Outcome got = skipped(c.text);
    EXPECT_EQ(got.ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(got.offset, c.end);
    } else {
      // A fragment is enough here, since expectSame compares the full text below.
      EXPECT_NE(got.error.find(c.error), std::string::npos) << got.error;
    }
    expectSame(c.text);
  }
}

TEST(SkipValue, NestingLimitCountsTheLevelsAlreadyOpen) {
  // Inside 200 open arrays, 56 more levels fit and 57 do not.
  const std::string outer(200, '[');
  // 200 + 56 = 256 levels reach the limit exactly; 200 + 57 = 257 go one past it. The outer arrays
  // are never closed, which does no harm because skipValue stops after the inner value.
  for (int inner : {56, 57}) {
    const std::string text = outer + std::string(static_cast<std::size_t>(inner), '[') +
                             std::string(static_cast<std::size_t>(inner), ']');
    Scanner s(text);
    bool first = true;
    for (int k = 0; k < 200; ++k) {
      ASSERT_TRUE(s.enterArray());
      first = true;
    }
    // The innermost open array has had no element yet, so first must be true here; otherwise a
    // comma would be expected before the next bracket.
    ASSERT_TRUE(s.nextElement(first));
    EXPECT_EQ(s.skipValue(), inner == 56) << inner;
  }
}

// The second call must fail too and leave the first error, found at the bracket at offset 3, as it
// was.
TEST(SkipValue, AnErrorStaysAndLaterCallsFail) {
  Scanner s("[1,]");
  EXPECT_FALSE(s.skipValue());
  const std::string error = s.syntaxError();
  EXPECT_FALSE(s.skipValue());
  EXPECT_EQ(s.syntaxError(), error);
}

TEST(SkipValue, AgreesWithTheTokenWalkOnBrokenMessages) {
  const std::string message =
      R"({"en":"MOVE","data":{"ok":true,"n":-12.5e-3,"s":"a\"\u00e9\ud83d\ude00 caf)" "\xC3\xA9" R"(",)"
      R"("board":[[1,2,3],[],[4]],"seats":[{"id":"x","pp":null},{"id":"y","pp":false}],"long":)"
      R"("a string of more than sixteen bytes, to take the wide scan"}})";
  // Cuts the message at every length, from the empty text up to the whole message, so it ends once
  // inside each token, escape and UTF-8 sequence.
  for (std::size_t n = 0; n <= message.size(); ++n) expectSame(message.substr(0, n));
  // The fixed seed makes a failure repeatable with the same standard library; the distributions
  // may give other values with another one.
  std::mt19937 rng(20261228);
  std::uniform_int_distribution<std::size_t> at(0, message.size() - 1);
  // Drawn as int and cast later, since the standard does not allow char types for this
  // distribution.
  std::uniform_int_distribution<int> byte(0, 255);
  const char kJsonBytes[] = "{}[]\":,0-.eE\\u \t\nnulltruefalse";
  // The bounds are inclusive and sizeof counts the closing NUL, so the last index of a real
  // character is sizeof - 2.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kJsonBytes - 2);
  for (int round = 0; round < 3000; ++round) {
    std::string text = message;
    // Makes one to four replacements in a fresh copy. Odd rounds put in arbitrary bytes, two or
    // four of them; even rounds put in characters common in JSON, one or three, which gets further
    // into the grammar before failing.
    for (int k = 0; k < 1 + round % 4; ++k) {
      text[at(rng)] = round % 2 ? static_cast<char>(byte(rng)) : kJsonBytes[pick(rng)];
    }
    expectSame(text);
  }
}

}  // namespace
}  // namespace tolvi::json::testing
