/*
 * Checks refusedName against a table of archive entry names, some accepted and some refused. A
 * refused name must also give a reason containing the expected fragment, so a refusal for the
 * wrong cause fails too.
 */
#include "tolvi/bundler/entry_name.h"

#include <gtest/gtest.h>

namespace tolvi::bundler {
namespace {

TEST(EntryName, AcceptsPlainRelativeNamesAndRefusesEveryEscape) {
  struct Case {
    std::string name;
    const char* refusal;  // a fragment of the reason, or nullptr when accepted
  };
  // The last name needs its explicit length of 8 (3 + 1 + 4), since a plain literal would stop at
  // the embedded zero. "a..b.png" shows that two dots are refused even inside a segment.
  const Case cases[] = {
      {"sprites/cards/S-1.png", nullptr},
      {"S-1", nullptr},
      {"settings/CallBreak.json", nullptr},
      {"fonts/DejaVuSans-Bold.ttf", nullptr},
      {"", "empty"},
      {"/etc/passwd", "absolute"},
      {"C:/windows/x.png", "drive"},
      {"sprites\\S-1.png", "backslash"},
      {"../outside.png", "\"..\""},
      {"sprites/../../outside.png", "\"..\""},
      {"sprites/..", "\"..\""},
      {"a..b.png", "\"..\""},
      {"sprites//S-1.png", "empty path segment"},
      {"sprites/", "empty path segment"},
      {"./S-1.png", "\".\" path segment"},
      {"sprites/./S-1.png", "\".\" path segment"},
      {std::string("bad\nname"), "control"},
      {std::string("nul\0name", 8), "control"},
  };
  for (const auto& c : cases) {
    auto refusal = refusedName(c.name);
    if (c.refusal == nullptr) {
      EXPECT_FALSE(refusal) << c.name << ": " << refusal.value_or("");
    } else {
      // ASSERT stops the test here, because the next line dereferences the optional.
      ASSERT_TRUE(refusal) << c.name;
      EXPECT_NE(refusal->find(c.refusal), std::string::npos) << c.name << ": " << *refusal;
    }
  }
}

}  // namespace
}  // namespace tolvi::bundler
