// Whatever the bytes, the readers answer with a value or an error, and never crash or hang.
#include <gtest/gtest.h>

#include <random>

#include "records.h"

namespace tolvi::json::testing {
namespace {

// Mixes escapes, a surrogate pair, nested records, lists and an enum name, so that cuts and
// changed bytes land in many different tokens.
const std::string kMessage =
    R"({"b":true,"i":-7,"l":90,"f":0.1,"d":2.5e-3,"str":"a\"\u00e9\ud83d\ude00","text":"t",)"
    R"("inner":{"a":1,"s":"x"},"maybe":{"a":2},"ints":[1,2],"grid":[[1,2],[],[3]],)"
    R"("list":[{"a":3},{"s":"y"}],"any":{"k":[1,"2"]},"raw":{"en":1},"en":"SIGNUP","oi":4})";

// Requires either a value or a non-empty error, not both and not neither, once with the default
// options and once with lenient ones.
void expectAnswer(const std::string& text) {
  for (const RecordOptions& options :
       {RecordOptions{}, RecordOptions{.keys = KeyMatch::CaseInsensitive,
                                       .wrongType = WrongType::FieldDefault,
                                       .numberToText = true}}) {
    auto r = read<Every>(text, options);
    EXPECT_NE(r.ok(), !r.error().empty());
  }
  std::string error;
  auto v = Value::parse(text, &error);
  EXPECT_NE(v.has_value(), !error.empty());
  if (v) {
    // Compares two dumps rather than dump and input, because writing normalises: 2.5e-3 comes out
    // as 0.0025.
    auto again = Value::parse(v->dump());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->dump(), v->dump());
  }
}

TEST(Garbage, EveryPrefixOfAMessage) {
  for (std::size_t n = 0; n <= kMessage.size(); ++n) expectAnswer(kMessage.substr(0, n));
}

TEST(Garbage, RandomByteChanges) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<std::size_t> at(0, kMessage.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  const char kJsonBytes[] = "{}[]\":,0-.eE\\u nulltruefalse";
  // sizeof counts the terminating zero, so the last valid index is two less.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kJsonBytes - 2);
  for (int round = 0; round < 2000; ++round) {
    std::string text = kMessage;
    for (int k = 0; k < 1 + round % 4; ++k) {
      // Odd rounds write arbitrary bytes; even rounds write JSON characters, which get past the
      // first syntax check more often.
      text[at(rng)] = round % 2 ? static_cast<char>(byte(rng)) : kJsonBytes[pick(rng)];
    }
    expectAnswer(text);
  }
}

TEST(Garbage, DeepNestingIsAnErrorNotACrash) {
  // The brackets are left open, so an error is due in either case; the point is that 100000 levels
  // don't exhaust the stack, be it in the tree, under an unknown key or in a Value field.
  for (const char* open : {"[", "{\"a\":"}) {
    std::string deep;
    for (int k = 0; k < 100000; ++k) deep += open;
    std::string error;
    EXPECT_FALSE(Value::parse(deep, &error).has_value());
    EXPECT_FALSE(read<Every>("{\"zz\":" + deep).ok());
    EXPECT_FALSE(read<Every>("{\"any\":" + deep).ok());
  }
  // Guards the other side: 200 levels must still be accepted.
  std::string fine = std::string(200, '[') + std::string(200, ']');
  EXPECT_TRUE(Value::parse(fine).has_value());
}

}  // namespace
}  // namespace tolvi::json::testing
