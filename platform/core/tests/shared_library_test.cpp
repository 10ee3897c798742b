// Opening a library at run time: the first name that loads, its functions, and clear failures.
#include <gtest/gtest.h>

#include <cstring>

#include "tolvi/core/shared_library.h"

namespace tolvi::core {
namespace {

TEST(SharedLibrary, OpensTheFirstNameThatLoadsAndBindsItsFunctions) {
  SharedLibrary libc({"libno-such-library.so.9", "libc.so.6"});
  ASSERT_TRUE(libc.loaded()) << libc.error();
  decltype(&std::strlen) length = nullptr;
  ASSERT_TRUE(libc.bind(length, "strlen"));
  EXPECT_EQ(length("four"), 4u);
  void (*missing)() = nullptr;
  EXPECT_FALSE(libc.bind(missing, "no_such_function_here"));
  EXPECT_EQ(missing, nullptr);
  EXPECT_NE(libc.error().find("no_such_function_here"), std::string::npos);

  SharedLibrary none({"libno-such-library.so.9"});
  EXPECT_FALSE(none.loaded());
  EXPECT_NE(none.error().find("libno-such-library.so.9"), std::string::npos);
  EXPECT_FALSE(none.bind(length, "strlen"));
}

}  // namespace
}  // namespace tolvi::core
