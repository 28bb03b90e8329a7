/*
 * Checks texts built from integers and literals during compilation. DecimalText turns a template
 * argument into digits, optionally grouped, and Joined strings pieces together. A wrong text in a
 * static_assert stops the build, while the run-time test covers use as a C string.
 */
#include "base/const_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace aprox {
namespace {

// Made while compiling, so each case is checked there too.
static_assert(std::string_view(DecimalText<0>()) == "0");
static_assert(std::string_view(DecimalText<7>()) == "7");
static_assert(std::string_view(DecimalText<1000, true>()) == "1000");
// Grouping starts at five digits: 1000 above stays whole, 10000 is split.
static_assert(std::string_view(DecimalText<10000, true>()) == "10\u202F000");
static_assert(std::string_view(DecimalText<32767>()) == "32767");
static_assert(std::string_view(DecimalText<32767, true>()) == "32\u202F767");
static_assert(std::string_view(DecimalText<1234567, true>()) == "1\u202F234\u202F567");
static_assert(std::string_view(Joined("a", DecimalText<15>(), "")) == "a15");

TEST(ConstText, EndsInNulForATableOfCStrings) {
  constexpr auto text = Joined(DecimalText<2>(), " až ", DecimalText<15>());
  EXPECT_STREQ(text.CStr(), "2 až 15");
  // The size counts bytes without the closing NUL.
  EXPECT_EQ(std::string_view(text).size(), sizeof("2 až 15") - 1);
}

}  // namespace
}  // namespace aprox
