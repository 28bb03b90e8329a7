// The whole link to a lesson, and the lesson's part of an address.
#include "io/lesson_link.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace aprox::io {
namespace {

// The address is cut at its first "#", so an old lesson, a foreign fragment or a bare "#" is
// replaced and not added to, while a query such as "?x=1" stays.
TEST(LessonLink, TheLinkIsThePagesAddressWithTheLessonAsItsFragment) {
  const std::string fragment = LessonLinkFragment("{}");
  const struct {
    const char* address;
    std::string link;
  } cases[] = {
      {"https://example.org/aproximace.html", "https://example.org/aproximace.html#lekce=" + fragment},
      {"https://example.org/a.html#lekce=e30", "https://example.org/a.html#lekce=" + fragment},
      {"file:///home/u/a.html#jiny#dalsi", "file:///home/u/a.html#lekce=" + fragment},
      {"https://example.org/a.html?x=1#", "https://example.org/a.html?x=1#lekce=" + fragment},
  };
  for (const auto& c : cases) EXPECT_EQ(LessonLink(c.address, "{}"), c.link) << c.address;
}

// The key must match exactly, with its "#", "=" and lower case. An empty payload differs from none
// at all: "#lekce=" gives an empty text, "#lekce" gives nullopt. A later "#" belongs to the
// payload.
TEST(LessonLink, OnlyAnAddressFragmentWithTheKeyCarriesALesson) {
  const struct {
    const char* hash;
    std::optional<std::string_view> payload;
  } cases[] = {
      {"#lekce=e30", "e30"},       {"#lekce=", ""},          {"#lekce=e30#x", "e30#x"},    {"", std::nullopt},
      {"#", std::nullopt},         {"#lekce", std::nullopt}, {"#Lekce=e30", std::nullopt}, {"lekce=e30", std::nullopt},
      {"#jine=e30", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LessonLinkPayload(c.hash), c.payload) << c.hash;
  // A link made here opens again.
  const std::string link = LessonLink("https://example.org/a.html", "{\"x\":1}");
  // The payload is looked for in the fragment, so the link is cut from its "#" on, keeping that
  // sign.
  EXPECT_EQ(LessonLinkPayload(link.substr(link.find('#'))), LessonLinkFragment("{\"x\":1}"));
}

}  // namespace
}  // namespace aprox::io
