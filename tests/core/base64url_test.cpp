/*
 * Turns bytes into base64url text and back. Writing leaves out the padding, while reading accepts
 * it and answers nullopt for text that it refuses.
 */
#include "io/base64url.h"

#include <gtest/gtest.h>

#include <string>

namespace aprox::io {
namespace {

// RFC 4648's test vectors, and the two letters in which base64url differs
// from base64.
TEST(Base64Url, WritesAndReadsTheStandardVectors) {
  const struct {
    std::string bytes, text;
  } cases[] = {
      {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
      {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "-_-_"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64UrlText(bytes), text) << text;
    EXPECT_EQ(Base64UrlBytes(text), bytes) << text;
  }
}

TEST(Base64Url, EveryByteSurvivesAtEveryLengthModuloThree) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  // 256 is 3 * 85 + 1, so the three lengths leave 1, 0 and 2 bytes in the last group and go
  // through each way a text can end.
  for (const std::size_t cut : {256u, 255u, 254u}) {
    const std::string part = bytes.substr(0, cut);
    EXPECT_EQ(Base64UrlBytes(Base64UrlText(part)), part) << cut;
  }
}

TEST(Base64Url, TakesPaddingAndRefusesWhatIsNoBase64Url) {
  EXPECT_EQ(Base64UrlBytes("Zg=="), "f");
  EXPECT_EQ(Base64UrlBytes("Zm8="), "fo");
  // "A" and "Zm9vY" leave a single letter over, whose six bits are too few for a byte. The others
  // hold a character outside the alphabet or a letter after the padding.
  for (const char* text : {"A", "Zm9vY", "Zm9v+w", "Zm/v", "Zm9 v", "Zg=A", "Zg\n"}) {
    EXPECT_EQ(Base64UrlBytes(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace aprox::io
