/*
 * Checks the document type from both ends: parsing text and reading it through getters, then
 * building a document and writing it with dump. Reads of something missing or of the wrong kind
 * are expected to fall back to a default or to a value that does not exist, so lookups can be
 * chained without checks. Copies share their content and clones do not, which the last test shows
 * by changing a copy.
 */
#include "tolvi/json/value.h"

#include <gtest/gtest.h>

namespace tolvi::json {
namespace {

TEST(Value, ParsesAnyTextKeepingMemberOrder) {
  auto v = Value::parse(R"({"z":1,"a":{"y":[true,null,"s"]},"m":-2.5,"z":3})");
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->keys(), (std::vector<std::string>{"z", "a", "m"}));
  EXPECT_EQ(v->getInt("z"), 3);  // the last of duplicate keys, at the place of the first
  EXPECT_EQ(v->dump(), R"({"z":3,"a":{"y":[true,null,"s"]},"m":-2.5})");
  EXPECT_EQ((*v)["a"]["y"].size(), 3u);
  EXPECT_TRUE((*v)["a"]["y"][1].isNull());
  // Index 7 is past the three elements. Unlike the null at index 1, which is there, it gives a
  // value that does not exist, and further lookups on such a value are allowed.
  EXPECT_FALSE((*v)["a"]["y"][7].exists());
  EXPECT_FALSE((*v)["nope"]["deeper"][0].exists());

  for (const char* scalar : {"1", "\"s\"", "null", "true", " [ ] "}) {
    EXPECT_TRUE(Value::parse(scalar).has_value()) << scalar;
  }
  std::string error;
  EXPECT_FALSE(Value::parse("{\"a\":}", &error).has_value());
  EXPECT_EQ(error, "invalid JSON at offset 5: expected a value");
}

TEST(Value, TypedGettersGiveDefaultsAndNeverConvertKinds) {
  auto v = *Value::parse(
      R"({"n":12,"s":"12","neg":"-3","f":2.0,"frac":2.5,"big":3000000000,"t":"x","b":true,"o":{"k":1},"sp":" 1"})");
  struct Row {
    const char* key;
    // -1 is the default passed to getInt, so it marks the rows that give no int; "neg" uses -3 to
    // stay distinct from it.
    int asInt;
    std::string asText;
  };
  const Row rows[] = {
      {"n", 12, "12"},          {"s", 12, "12"},     {"neg", -3, "-3"},
      {"f", 2, "2"},            {"frac", -1, "2.5"}, {"big", -1, "3000000000"},
      {"t", -1, "x"},           {"b", -1, "true"},   {"o", -1, R"({"k":1})"},
      {"sp", -1, " 1"},         {"missing", -1, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    // A whole number in a string or written 2.0 is accepted; 2.5, " 1" and 3000000000, which is
    // above the int maximum of 2147483647, are not.
    EXPECT_EQ(v.getInt(r.key, -1), r.asInt);
    EXPECT_EQ(v[r.key].asText(), r.asText);
  }
  EXPECT_EQ(v.getInt64("big"), 3000000000LL);
  // getText takes strings alone, while asText above also writes out the number.
  EXPECT_EQ(v.getText("n", "def"), "def");
  EXPECT_EQ(v.getText("t", "def"), "x");
  EXPECT_EQ(v.getBool("t", true), true);
  EXPECT_EQ(v.getBool("b"), true);
  EXPECT_EQ(v.getDouble("s"), 12.0);
  EXPECT_EQ(v.getFloat("frac"), 2.5f);
  EXPECT_EQ(v["n"]["inner"].getInt("x", 5), 5);
}

TEST(Value, BuildsInInsertionOrderWithSharedDocuments) {
  Value envelope = Value::object();
  envelope.set("en", "HEART_BEAT").set("data", Value::object()).set("n", 0.1f).set("list", Value::array());
  envelope["data"].set("b", 2).set("a", 1);
  envelope["list"].push(1).push("two").push(nullptr);
  envelope.set("en", "SIGNUP");  // replaced in place
  EXPECT_EQ(envelope.dump(),
            R"({"en":"SIGNUP","data":{"b":2,"a":1},"n":0.1,"list":[1,"two",null]})");

  Value copy = envelope;
  // Cloned before "c" is added through the copy, so the clone must lack it while the envelope
  // gains it.
  Value separate = envelope.clone();
  copy["data"].set("c", 3);
  EXPECT_EQ(envelope["data"].getInt("c"), 3);
  EXPECT_FALSE(separate["data"].has("c"));
  EXPECT_TRUE(envelope.remove("list"));
  EXPECT_FALSE(envelope.has("list"));

  Value absent = envelope["missing"];
  absent.set("x", 1).push(2);  // no effect, no crash
  EXPECT_FALSE(envelope.has("missing"));
  EXPECT_EQ(absent.dump(), "null");
  EXPECT_EQ(Value(1.0).dump(), "1");
  EXPECT_EQ(Value().set("k", true).dump(), R"({"k":true})");  // a null becomes an object
}

}  // namespace
}  // namespace tolvi::json
