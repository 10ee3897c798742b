/*
 * Checks what read does with JSON text: which field a key reaches, which values a field takes, and
 * what error or warning comes out. Most behaviour sits in one table of cases read into the record
 * Every under different options. Numbers are compared bit for bit with from_chars. Small records
 * declared between the tests cover what a single record can't show: options passed from holder to
 * member, names that differ only in case, missing members and resets.
 */
#include "tolvi/json/reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "records.h"

namespace tolvi::json::testing {
namespace {

// The defaults: keys match exactly, a wrong type fails the read, and null leaves a field at its
// default. Each set below changes one option, so a failing case points to that option.
constexpr RecordOptions kExact{};
constexpr RecordOptions kExactThenCi{.keys = KeyMatch::ExactThenCaseInsensitive};
constexpr RecordOptions kCi{.keys = KeyMatch::CaseInsensitive};
constexpr RecordOptions kFieldDefault{.wrongType = WrongType::FieldDefault};
constexpr RecordOptions kNumberToText{.numberToText = true};
constexpr RecordOptions kNullStrict{.nullKeepsDefault = false};

// One row of the table. check runs only after a successful read, so rows that expect an error pass
// nullptr for it.
struct Case {
  const char* name;
  RecordOptions options;
  const char* text;
  // Empty: the read succeeds; otherwise a fragment of the expected error.
  const char* error;
  std::function<void(const Every&)> check;
};

// A new rule for a field or option usually needs just one more row here, with the smallest text
// that shows it.
TEST(Reader, ModesAndPolicies) {
  const Case cases[] = {
      {"exact key", kExact, R"({"i":5})", "", [](const Every& e) { EXPECT_EQ(e.i, 5); }},
      {"other case ignored by exact", kExact, R"({"I":5})", "", [](const Every& e) { EXPECT_EQ(e.i, 0); }},
      {"other case by exact-then-ci", kExactThenCi, R"({"I":5})", "", [](const Every& e) { EXPECT_EQ(e.i, 5); }},
      {"other case by ci", kCi, R"({"STR":"x","Inner":{"A":2}})", "",
       [](const Every& e) { EXPECT_EQ(e.str, "x"); EXPECT_EQ(e.inner.a, 2); }},
      {"unknown keys of any shape", kExact, R"({"zz":{"a":[1,{"b":null}],"c":"}"},"i":1,"yy":[[]]})", "",
       [](const Every& e) { EXPECT_EQ(e.i, 1); }},
      {"missing keys keep defaults", kExact, R"({})", "",
       [](const Every& e) {
         // The kinds of emptiness differ by type: a Text is absent, an optional has no value, and
         // a Value is a JSON null that exists.
         EXPECT_TRUE(e.text.absent());
         EXPECT_FALSE(e.maybe.has_value());
         EXPECT_FALSE(e.oi.has_value());
         EXPECT_TRUE(e.any.isNull());
         EXPECT_TRUE(e.raw.text.absent());
         // This default isn't zero, so the row would notice a reader that clears fields instead of
         // keeping their initial values.
         EXPECT_EQ(e.seat, 10000);
         EXPECT_TRUE(e.ints.empty());
       }},
      {"empty text is present", kExact, R"({"text":""})", "",
       [](const Every& e) { EXPECT_TRUE(e.text.present()); EXPECT_EQ(e.text, ""); }},
      {"every kind", kExact,
       R"({"b":true,"i":-7,"l":9007199254740993,"f":0.1,"d":2.5e-3,"str":"a\"\u00e9\ud83d\ude00",)"
       R"("text":"t","inner":{"a":1,"s":"x"},"maybe":{"a":2},"ints":[1,2],"grid":[[1,2],[],[3]],)"
       R"("list":[{"a":3},{"s":"y"}],"any":{"k":[1,"2"]},"raw":{"en" : 1},"en":"SIGNUP","oi":4,"seat":3})",
       "",
       [](const Every& e) {
         EXPECT_TRUE(e.b);
         EXPECT_EQ(e.i, -7);
         // This is 2^53 + 1, which no double can hold; a detour through double would give
         // 9007199254740992.
         EXPECT_EQ(e.l, 9007199254740993LL);
         EXPECT_EQ(e.f, 0.1f);
         EXPECT_EQ(e.d, 2.5e-3);
         EXPECT_EQ(e.str, "a\"\xC3\xA9\xF0\x9F\x98\x80");
         EXPECT_EQ(e.inner.s, "x");
         // Inside this lambda a failed ASSERT leaves only the lambda, which still protects the
         // dereference on the next line.
         ASSERT_TRUE(e.maybe.has_value());
         EXPECT_EQ(e.maybe->a, 2);
         // The empty inner list has to stay in its place rather than be dropped.
         EXPECT_EQ(e.grid, (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
         ASSERT_EQ(e.list.size(), 2u);
         EXPECT_EQ(e.list[1].s, "y");
         // The element is the string "2". Value's own getter converts it, whereas an int field of
         // a record refuses a string.
         EXPECT_EQ(e.any["k"][1].toInt(), 2);
         // Raw text is kept as written, including the blanks around the colon.
         EXPECT_EQ(e.raw.text, R"({"en" : 1})");
         EXPECT_EQ(e.en, Event::SIGNUP);
         EXPECT_EQ(e.oi, 4);
         EXPECT_EQ(e.seat, 3);
       }},
      {"json text given as a string", kExact, R"({"raw":"{\"en\":1}"})", "",
       [](const Every& e) { EXPECT_EQ(e.raw.text, R"({"en":1})"); }},
      {"enum by number", kExact, R"({"en":1})", "", [](const Every& e) { EXPECT_EQ(e.en, Event::HEART_BEAT); }},
      {"enum unknown name", kExact, R"({"en":"NOPE"})", "en: unknown enumeration member", nullptr},
      {"enum unknown number", kExact, R"({"en":9})", "en: unknown enumeration member", nullptr},
      {"duplicate keys: last wins", kExact, R"({"i":1,"ints":[1,2],"i":2,"ints":[3]})", "",
       [](const Every& e) { EXPECT_EQ(e.i, 2); EXPECT_EQ(e.ints, std::vector<int>{3}); }},
      {"wrong type fails the record", kExact, R"({"i":"5"})", "i: expected an integer, found a string", nullptr},
      {"wrong type nested path", kExact, R"({"list":[{"a":1},{"a":true}]})",
       "list[1].a: expected an integer, found a boolean", nullptr},
      {"wrong type in a list of lists", kExact, R"({"grid":[[1],[2,"x"]]})", "grid[1][1]: expected an integer",
       nullptr},
      {"wrong type keeps the default", kFieldDefault, R"({"i":"5","inner":{"a":[1]},"str":"ok"})", "",
       [](const Every& e) { EXPECT_EQ(e.i, 0); EXPECT_EQ(e.inner.a, 0); EXPECT_EQ(e.str, "ok"); }},
      {"field default resets a half-read list", kFieldDefault, R"({"list":[{"a":1},{"a":"x"}],"i":3})", "",
       [](const Every& e) { EXPECT_EQ(e.list[1].a, 0); EXPECT_EQ(e.i, 3); }},
      {"text field takes no number", kExact, R"({"text":1.50})", "text: expected a string, found a number",
       nullptr},
      {"number to text keeps the literal", kNumberToText, R"({"text":1.50,"str":-12})", "",
       [](const Every& e) { EXPECT_EQ(e.text, "1.50"); EXPECT_EQ(e.str, "-12"); }},
      {"text field takes no object", kNumberToText, R"({"text":{}})", "text: expected a string", nullptr},
      {"null keeps defaults", kExact, R"({"i":null,"b":null,"seat":null,"text":null,"maybe":null,"en":null})",
       "",
       [](const Every& e) {
         // Null leaves the default of 10000 in place and doesn't turn it into 0.
         EXPECT_EQ(e.seat, 10000);
         EXPECT_TRUE(e.text.absent());
         EXPECT_FALSE(e.maybe);
       }},
      {"strict null: text and list absent", kNullStrict, R"({"text":null,"ints":null,"maybe":null})", "",
       [](const Every& e) { EXPECT_TRUE(e.text.absent()); EXPECT_TRUE(e.ints.empty()); }},
      {"strict null fails a number", kNullStrict, R"({"i":null})", "i: expected an integer, found null", nullptr},
      {"strict null fails a boolean", kNullStrict, R"({"b":null})", "b: expected a boolean, found null", nullptr},
      {"null after a value resets", kExact, R"({"text":"x","text":null})", "",
       [](const Every& e) { EXPECT_TRUE(e.text.absent()); }},
      {"int32 max", kExact, R"({"i":2147483647})", "", [](const Every& e) { EXPECT_EQ(e.i, 2147483647); }},
      {"int32 min", kExact, R"({"i":-2147483648})", "", [](const Every& e) { EXPECT_EQ(e.i, -2147483647 - 1); }},
      {"int32 above max", kExact, R"({"i":2147483648})", "i: integer out of range", nullptr},
      {"integral float fills an int", kExact, R"({"i":2.0,"l":1e3})", "",
       [](const Every& e) { EXPECT_EQ(e.i, 2); EXPECT_EQ(e.l, 1000); }},
      {"fraction in an int", kExact, R"({"i":2.5})", "i: expected an integer, found a fraction", nullptr},
      {"tiny fraction in an int", kExact, R"({"i":1e-400})", "found a fraction", nullptr},
      {"huge number in an int", kExact, R"({"i":1e400})", "out of range", nullptr},
      {"int64 max", kExact, R"({"l":9223372036854775807})", "",
       [](const Every& e) { EXPECT_EQ(e.l, INT64_MAX); }},
      {"int64 above max", kExact, R"({"l":9223372036854775808})", "l: integer out of range", nullptr},
      {"int64 min", kExact, R"({"l":-9223372036854775808})", "", [](const Every& e) { EXPECT_EQ(e.l, INT64_MIN); }},
      {"int64 below min", kExact, R"({"l":-9223372036854775809})", "l: integer out of range", nullptr},
      {"eighteen and nineteen digits", kExact, R"({"l":999999999999999999,"i":-0})", "",
       [](const Every& e) { EXPECT_EQ(e.l, 999999999999999999LL); EXPECT_EQ(e.i, 0); }},
      {"nineteen digits", kExact, R"({"l":-1000000000000000001})", "",
       [](const Every& e) { EXPECT_EQ(e.l, -1000000000000000001LL); }},
      {"int32 below min", kExact, R"({"i":-2147483649})", "i: integer out of range", nullptr},
      {"leading zero", kExact, R"({"i":012})", "expected ',' or '}'", nullptr},
      {"minus alone", kExact, R"({"i":-})", "expected a digit", nullptr},
      {"minus then fraction", kExact, R"({"i":-.5})", "expected a digit", nullptr},
      {"zero with exponent", kExact, R"({"i":0e5,"l":-0.0})", "", [](const Every& e) { EXPECT_EQ(e.i, 0); EXPECT_EQ(e.l, 0); }},
      {"integer at the end of the text", kExact, R"({"i":7)", "expected ',' or '}'", nullptr},
      {"int64 above max as float", kExact, R"({"l":9.3e18})", "l: integer out of range", nullptr},
      {"float above range", kExact, R"({"f":1e39})", "f: number out of range", nullptr},
      {"float underflow reads zero", kExact, R"({"f":1e-50,"d":-1e-400})", "",
       [](const Every& e) { EXPECT_EQ(e.f, 0.0f); EXPECT_EQ(e.d, 0.0); }},
      {"double above range", kExact, R"({"d":1e309})", "d: number out of range", nullptr},
      {"list needs an array", kExact, R"({"ints":{}})", "ints: expected an array, found an object", nullptr},
      {"record needs an object", kExact, R"({"inner":[]})", "inner: expected an object, found an array", nullptr},
      {"root must be an object", kExact, R"([{"i":1}])", "expected an object at the root, found an array", nullptr},
      {"empty text", kExact, "", "invalid JSON at offset 0", nullptr},
      {"text after the value", kExact, R"({"i":1} x)", "invalid JSON at offset 8", nullptr},
      {"syntax error beats field default", kFieldDefault, R"({"i":"5","str":"x)", "invalid JSON", nullptr},
      {"white space around tokens", kExact, " \n{ \"i\" :\t1 , \"ints\" : [ 1 , 2 ] }\r\n", "",
       [](const Every& e) { EXPECT_EQ(e.ints.size(), 2u); }},
  };
  for (const Case& c : cases) {
    // Adds the row's name to any failure message, since all rows share the same assertion lines.
    SCOPED_TRACE(c.name);
    auto result = read<Every>(c.text, c.options);
    if (*c.error == '\0') {
      // A failed ASSERT here ends the whole test, including later rows, because the dereference
      // below needs a value.
      ASSERT_TRUE(result.ok()) << result.error();
      EXPECT_EQ(result.error(), "");
      if (c.check) c.check(*result);
    } else {
      ASSERT_FALSE(result.ok());
      // Looks for a fragment, so a row can leave out the parts of the message it isn't about, such
      // as the path or the kind of token found.
      EXPECT_NE(result.error().find(c.error), std::string::npos) << result.error();
    }
  }
}

// Every float and double literal reads to the value a full conversion of it gives, bit for bit.
TEST(Reader, NumbersReadAsTheFullConversionWould) {
  // Hand-picked borders: 16777217 and 9007199254740993 are 2^24 + 1 and 2^53 + 1, the first
  // integers that float and double can't hold. Others sit near the largest float, the smallest
  // normal float and the smallest double, or have more digits than the type can keep.
  std::vector<std::string> literals = {
      "0", "-0", "0.0", "-0.0", "1", "-1", "0.1", "0.3", "2.5", "40.5", "-12.75", "3.14159265358979",
      "16777216", "16777217", "-16777217", "9007199254740992", "9007199254740993", "123456789012345678",
      "1234567890123456789", "0.0000000001", "0.00000000001", "1.00000000000000000001", "99999999.99",
      "1e10", "1.5E-7", "-2.5e+3", "3.4028235e38", "1.17549435e-38", "4.9e-324", "1.7976931348623157e30",
      "0.000000000000000000000123", "8388608.5", "8388609.5", "33554431", "0.1000000000000000055511151231257827"};
  // Digits around the limits of exact floats (2^24) and doubles (2^53), fractions to 10^-24.
  std::mt19937 rng(1228);
  // Four bands used in turn: short numbers, numbers around 2^24, numbers around 2^53, and up to 18
  // digits. The middle two are where an exact shortcut stops being exact for float and for double.
  const std::uniform_int_distribution<std::uint64_t> mantissas[] = {
      std::uniform_int_distribution<std::uint64_t>(0, 1000),
      std::uniform_int_distribution<std::uint64_t>(std::uint64_t{1} << 23, std::uint64_t{1} << 25),
      std::uniform_int_distribution<std::uint64_t>(std::uint64_t{1} << 52, std::uint64_t{1} << 54),
      std::uniform_int_distribution<std::uint64_t>(0, 999999999999999999ULL)};
  std::uniform_int_distribution<int> places(0, 24);
  for (int k = 0; k < 8000; ++k) {
    // A copy, because drawing from a distribution is not a const operation and the array is const.
    auto mantissa = mantissas[k % 4];
    std::string digits = std::to_string(mantissa(rng));
    const auto at = static_cast<std::size_t>(places(rng));
    // Puts the point so that exactly that many digits follow it, padding with zeros to keep one
    // digit in front: "7" with 3 places becomes "0007" and then "0.007". With 0 places the literal
    // stays an integer.
    if (at > 0) {
      while (digits.size() <= at) digits.insert(0, "0");
      digits.insert(digits.size() - at, ".");
    }
    // One literal in three is negative. As 3 and 4 share no factor, each of the four bands gets
    // both signs.
    literals.push_back(k % 3 == 0 ? "-" + digits : digits);
  }
  for (const std::string& literal : literals) {
    SCOPED_TRACE(literal);
    // The same literal goes to a float and a double field, so both conversions are tested from
    // identical text.
    auto got = read<Every>("{\"f\":" + literal + ",\"d\":" + literal + "}");
    ASSERT_TRUE(got.ok()) << got.error();
    // The zeros matter: from_chars leaves its target untouched when the literal is out of range.
    // 4.9e-324 is too small for a float, so 0 remains, which is what the reader is expected to
    // give on underflow.
    float f = 0;
    double d = 0;
    std::from_chars(literal.data(), literal.data() + literal.size(), f);
    std::from_chars(literal.data(), literal.data() + literal.size(), d);
    // Bits are compared because 0.0 == -0.0 holds; an ordinary comparison would miss a lost sign
    // in "-0" or "-0.0".
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got->f), std::bit_cast<std::uint32_t>(f));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got->d), std::bit_cast<std::uint64_t>(d));
  }
}

// The read succeeds although three fields have the wrong type. The warnings must come in the order
// of the text, with list index and member name in the path, and no warning for list[0], which is
// well formed.
TEST(Reader, FieldDefaultWarningsNameTheFullPath) {
  auto result = read<Every>(R"({"list":[{"a":1},{"s":2}],"inner":{"a":"x"},"b":1})", kFieldDefault);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.warnings(),
            (std::vector<std::string>{
                "list[1].s: expected a string, found a number; the field keeps its default",
                "inner.a: expected an integer, found a string; the field keeps its default",
                "b: expected a boolean, found a number; the field keeps its default"}));
}

// Options of a record's own apply to it; a record without own options takes its holder's.
struct Lenient {
  // This record brings its own options: keys in any case, and a wrong type leaves the field at its
  // default.
  int n = 0;
  Text t;
  static constexpr RecordOptions jsonOptions{.keys = KeyMatch::CaseInsensitive,
                                             .wrongType = WrongType::FieldDefault};
  TOLVI_JSON_FIELDS(Lenient, n, t)
};
// Has no options of its own, so en and plain follow those of the read call, while body follows
// Lenient's. plain comes after body to show that the options return to the holder's.
struct Holder {
  Text en;
  Lenient body;
  Inner plain;
  TOLVI_JSON_FIELDS(Holder, en, body, plain)
};
// The counterpart of Holder: the options are on the outer record, and the member without any must
// take them over.
struct CiHolder {
  Inner plain;
  static constexpr RecordOptions jsonOptions{.keys = KeyMatch::CaseInsensitive};
  TOLVI_JSON_FIELDS(CiHolder, plain)
};

TEST(Reader, OptionsBelongToTheRecordOrItsHolder) {
  // "EN" and "BODY" must be ignored, as Holder matches exactly. Within body, "N" does match n, but
  // "bad" is no integer, so n stays 0 with one warning, and "T" still fills t.
  auto held = read<Holder>(
      R"({"EN":"x","en":"y","BODY":{"n":1},"body":{"N":"bad","T":"v"},"plain":{"A":1}})");
  ASSERT_TRUE(held.ok()) << held.error();
  EXPECT_EQ(held->en, "y");
  EXPECT_EQ(held->body.n, 0);
  EXPECT_EQ(held->body.t, "v");
  // plain is read after body in this text. "A" would set a to 1 if the case-insensitive matching
  // of body were still in force.
  EXPECT_EQ(held->plain.a, 0);
  ASSERT_EQ(held.warnings().size(), 1u);
  // rfind with position 0 finds the text only at the very start, so this is a prefix test.
  EXPECT_EQ(held.warnings()[0].rfind("body.n: expected an integer", 0), 0u);

  // The lenient handling of wrong types belongs to body alone; the same mistake in plain fails the
  // whole read.
  auto strictInner = read<Holder>(R"({"plain":{"a":"x"}})");
  EXPECT_EQ(strictInner.error(), "plain.a: expected an integer, found a string");

  // Both "PLAIN" and the inner "A" must match, the second only through the options passed down
  // from CiHolder.
  auto inherited = read<CiHolder>(R"({"PLAIN":{"A":1}})");
  ASSERT_TRUE(inherited.ok());
  EXPECT_EQ(inherited->plain.a, 1);
}

// Fields whose names differ only in case, and a key declared twice.
struct Cased {
  // Declaration order matters for the expected values: data comes first and therefore wins when
  // case is ignored.
  int data = 0;
  int Data = 0;
  TOLVI_JSON_FIELDS(Cased, data, Data)
};
struct Twice {
  // Both members are bound to the key "variant" by hand, because the macro used by the other
  // records names each key after its member.
  Text variant, variantAgain;
  static constexpr auto jsonFields() {
    return fields(field("variant", &Twice::variant), field("variant", &Twice::variantAgain));
  }
};
// With missingFails a record is rejected when a declared member doesn't occur in the text, even
// though buttons has a default.
struct Strict {
  Text title;
  int buttons = 0;
  static constexpr RecordOptions jsonOptions{.missingFails = true};
  TOLVI_JSON_FIELDS(Strict, title, buttons)
};

TEST(Reader, KeyResolution) {
  // The two numbers at the end of a row are the expected data and Data; 0 means that no key
  // reached the field.
  struct Row {
    RecordOptions options;
    const char* text;
    int data, Data;
  };
  const Row rows[] = {
      {kExact, R"({"Data":2,"data":1})", 1, 2},
      {kExactThenCi, R"({"DATA":3})", 3, 0},
      {kExactThenCi, R"({"Data":2})", 0, 2},
      {kCi, R"({"Data":2})", 2, 0},  // the first field that matches regardless of case
      {kCi, R"({"data":1,"Data":2})", 2, 0},  // also where the key is the next field's name as written
      // Keys near the next field's name, and the name written with an escape.
      {kExact, R"({"datax":5,"dat":6,"data\"":7,"data":1})", 1, 0},
      {kExact, R"({"d\u0061ta":4,"\u0044ata":8})", 4, 8},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    auto got = read<Cased>(r.text, r.options);
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(got->data, r.data);
    EXPECT_EQ(got->Data, r.Data);
  }
  // With one key declared twice, the first declared field takes the value and the second stays
  // absent.
  auto twice = read<Twice>(R"({"variant":"a"})");
  EXPECT_EQ(twice->variant, "a");
  EXPECT_TRUE(twice->variantAgain.absent());
}

TEST(Reader, StrictRecordFailsOnAMissingMember) {
  // The complete record has to pass first, or the errors below would prove little.
  EXPECT_TRUE(read<Strict>(R"({"title":"t","buttons":1})").ok());
  EXPECT_EQ(read<Strict>(R"({"title":"t"})").error(), "missing member \"buttons\"");
  // In a list the message starts with the index of the failing element. The first element is
  // complete, so the path must be [1] and not [0].
  EXPECT_EQ(read<std::vector<Strict>>(R"([{"title":"t","buttons":1},{"buttons":2}])").error(),
            "[1]: missing member \"title\"");
}

// A record around a Value, whose content lives in a document held by shared pointer; copying such
// a record could therefore share the document.
struct WithAny {
  Value v;
  TOLVI_JSON_FIELDS(WithAny, v)
};
// Adds one more level, so that null resets a whole record holding a Value and not the Value
// itself.
struct HoldsAny {
  WithAny w;
  TOLVI_JSON_FIELDS(HoldsAny, w)
};

// Two reads reset the same member with null. If both took their default from one common object,
// their Values would point to one document, and a change made through the first would appear in
// the second.
TEST(Reader, AResetFieldSharesNoDocument) {
  auto first = read<HoldsAny>(R"({"w":null})");
  ASSERT_TRUE(first.ok());
  // Turns the null into an object in place, inside the document the Value points to, so that a
  // shared document would show the change.
  first->w.v.set("changed", 1);
  auto second = read<HoldsAny>(R"({"w":null})");
  ASSERT_TRUE(second.ok());
  // With a shared document this would find an object with the key "changed" instead of null.
  EXPECT_TRUE(second->w.v.isNull());
}

}  // namespace
}  // namespace tolvi::json::testing
