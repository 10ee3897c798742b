/*
 * Checks the JSON text the writers produce, mostly as exact strings, so field order, number form
 * and escaping are all fixed by these tests. Records go through write, which follows their field
 * list and options; ObjectWriter builds an object key by key, and Value::dump is held to the same
 * form for minus zero. Several tests feed the output back through read or Value::parse to show
 * that nothing was lost on the way.
 */
#include "tolvi/json/writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "records.h"
#include "tolvi/json/reader.h"

namespace tolvi::json::testing {
namespace {

TEST(Writer, EveryFieldInDeclarationOrder) {
  Every e;
  // Empty optionals are written as the default of their type, not as null or left out: maybe
  // becomes {"a":0,"s":""} and oi becomes 0.
  EXPECT_EQ(write(e),
            R"({"b":false,"i":0,"l":0,"f":0,"d":0,"str":"","text":"","inner":{"a":0,"s":""},)"
            R"("maybe":{"a":0,"s":""},"ints":[],"grid":[],"list":[],"any":null,"raw":"","en":"Done",)"
            R"("oi":0,"seat":10000})");
  e.b = true;
  e.i = -3;
  // This is 2^53 + 1, which a double cannot hold. A path through double would give
  // 9007199254740992.
  e.l = 9007199254740993LL;
  e.f = 0.1f;
  e.d = 12.5;
  e.str = "q\"\\\n\x01";
  e.text = "t";
  e.maybe = Inner{4, "m"};
  e.ints = {1, 2};
  e.grid = {{1}, {}, {2, 3}};
  e.list = {Inner{5, {}}};
  e.any = Value::object().set("k", 1);
  // Written as a string with its quotes escaped, unlike any, whose content is nested as JSON.
  e.raw.text = R"({"en":1})";
  e.en = Event::SIGNUP;
  e.oi = 7;
  e.seat = 2.5f;
  const std::string text = write(e);
  EXPECT_EQ(text,
            R"({"b":true,"i":-3,"l":9007199254740993,"f":0.1,"d":12.5,"str":"q\"\\\n\u0001",)"
            R"("text":"t","inner":{"a":0,"s":""},"maybe":{"a":4,"s":"m"},"ints":[1,2],)"
            R"("grid":[[1],[],[2,3]],"list":[{"a":5,"s":""}],"any":{"k":1},"raw":"{\"en\":1}",)"
            R"("en":"SIGNUP","oi":7,"seat":2.5})");
  auto back = read<Every>(text);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back->str, e.str);
  EXPECT_EQ(back->f, e.f);
  EXPECT_EQ(back->l, e.l);
  EXPECT_EQ(back->grid, e.grid);
  // Writing again covers the fields not compared one by one above.
  EXPECT_EQ(write(*back), text);
}

// Carries its own options: an empty name is written as null, and whole numbers keep a point, so 90
// gives 90.0. A number in exponent form gets none: 1e21 gives 1e+21.
struct Priced {
  double entryFee = 0;
  float rake = 0;
  Text name;
  static constexpr RecordOptions jsonOptions{.absentTextAsNull = true, .alwaysPoint = true};
  TOLVI_JSON_FIELDS(Priced, entryFee, rake, name)
};
struct Envelope {
  Text en;
  Priced data;
  TOLVI_JSON_FIELDS(Envelope, en, data)
};

TEST(Writer, NumbersTextsAndRecordOptions) {
  struct Row {
    double d;
    float f;
    const char* expected;
  };
  // Floats and doubles use the digits their own type needs: 0.1f gives 0.1, while 0.1 + 0.2 needs
  // 0.30000000000000004. NaN and infinity have no JSON form and become null.
  const Row rows[] = {
      {0, 0, R"({"entryFee":0.0,"rake":0.0,"name":null})"},
      {90, 2.5f, R"({"entryFee":90.0,"rake":2.5,"name":null})"},
      {0.1 + 0.2, 0.1f, R"({"entryFee":0.30000000000000004,"rake":0.1,"name":null})"},
      {1e21, 3.4e38f, R"({"entryFee":1e+21,"rake":3.4e+38,"name":null})"},
      {std::nan(""), std::numeric_limits<float>::infinity(), R"({"entryFee":null,"rake":null,"name":null})"},
      {-1.5, -0.0f, R"({"entryFee":-1.5,"rake":-0.0,"name":null})"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(write(Priced{r.d, r.f, {}}), r.expected);
  }
  // The holder has no options of its own: its texts are written "" and its nested record keeps
  // its own rules.
  EXPECT_EQ(write(Envelope{}), R"({"en":"","data":{"entryFee":0.0,"rake":0.0,"name":null}})");
  // The options passed in reach en, but data still writes 0.0 although alwaysPoint is not set
  // here, so a nested record's own options win.
  EXPECT_EQ(write(Envelope{}, RecordOptions{.absentTextAsNull = true}),
            R"({"en":null,"data":{"entryFee":0.0,"rake":0.0,"name":null}})");
}

// Minus zero, read as such or from an underflow, is written so that it reads back as minus zero:
// "-0" would read back as the integer 0.
TEST(Writer, MinusZeroReadsBackAsMinusZero) {
  for (const char* literal : {"-0.0", "-0e1", "-0e806", "-1e-400", "-0.0e-5"}) {
    SCOPED_TRACE(literal);
    const std::string in = std::string(R"({"f":)") + literal + R"(,"d":)" + literal + "}";
    auto every = read<Every>(in);
    ASSERT_TRUE(every.ok()) << every.error();
    // -0.0 == 0 is true, so the sign needs its own check.
    ASSERT_TRUE(every->d == 0 && std::signbit(every->d));
    const std::string text = write(*every);
    EXPECT_NE(text.find(R"("f":-0.0,"d":-0.0)"), std::string::npos) << text;
    auto back = read<Every>(text);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_TRUE(back->d == 0 && std::signbit(back->d));
    EXPECT_TRUE(back->f == 0 && std::signbit(back->f));

    auto value = Value::parse(literal);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->dump(), "-0.0");
    // The default of 1 has no sign bit, so a conversion that fell back to it would fail here.
    EXPECT_TRUE(std::signbit(Value::parse(value->dump())->toDouble(1)));
  }
  EXPECT_EQ(Value(-0.0f).dump(), "-0.0");
  EXPECT_EQ(ObjectWriter().add("d", -0.0).add("f", -0.0f).finish(), R"({"d":-0.0,"f":-0.0})");
}

// The field list is spelled out so that two members can share the key "variant".
struct WrittenTwice {
  Text en, variant, variantAgain;
  static constexpr auto jsonFields() {
    return fields(field("en", &WrittenTwice::en), field("variant", &WrittenTwice::variant),
                  field("variant", &WrittenTwice::variantAgain));
  }
};

TEST(Writer, TheSameKeyTwice) {
  EXPECT_EQ(write(WrittenTwice{"SIGNUP", "a", "b"}), R"({"en":"SIGNUP","variant":"a","variant":"b"})");
  // Repeated keys are kept in call order rather than merged, unlike Value::set, which replaces.
  ObjectWriter w;
  w.add("en", "SIGNUP").add("variant", "a").add("variant", std::string("b")).add("n", 3).add("x", 1.5f);
  w.addNull("z").addRaw("data", R"({"k":[1]})").add("inner", Inner{1, "s"}).add("ok", true);
  EXPECT_EQ(w.finish(),
            R"({"en":"SIGNUP","variant":"a","variant":"b","n":3,"x":1.5,"z":null,"data":{"k":[1]},)"
            R"("inner":{"a":1,"s":"s"},"ok":true})");
  // The first finish leaves the writer empty, so a second one gives an object with no members.
  EXPECT_EQ(w.finish(), "{}");
}

TEST(Writer, TextIsValidJsonWhateverItHolds) {
  // Each invalid byte becomes its own U+FFFD: the cut sequence of two bytes gives two, the encoded
  // surrogate three. The row with a NUL passes its length, as the string would otherwise end at
  // once.
  const struct {
    std::string in;
    const char* out;
  } rows[] = {
      {"\xC3\xA9\xE2\x82\xB9", "\"\xC3\xA9\xE2\x82\xB9\""},  // é ₹ kept as UTF-8
      {"a\xFF" "b", "\"a\xEF\xBF\xBD" "b\""},                  // a stray byte
      {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},            // a cut sequence
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // an encoded surrogate
      {std::string("\0\x1f", 2), R"("\u0000\u001f")"},
      {"\t\r\b\f/", R"("\t\r\b\f/")"},
  };
  for (const auto& r : rows) {
    std::string written = write(r.in);
    EXPECT_EQ(written, r.out);
    EXPECT_TRUE(Value::parse(written).has_value()) << written;
  }
}

}  // namespace
}  // namespace tolvi::json::testing
