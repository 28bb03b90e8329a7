// The degree a link of the result sheet chooses.
#include "sheet/degree_link.h"

#include <gtest/gtest.h>

#include <optional>

namespace aprox {
namespace {

// A link counts only when the lower-case prefix is followed by digits to the very end; a sign, a
// space or a decimal point gives no degree. Digits alone are not enough either: 99999999999 does
// not fit an int and gives none.
TEST(DegreeLink, OnlyTheSheetsDegreeLinksChooseADegree) {
  const struct {
    const char* link;
    std::optional<int> degree;
  } cases[] = {
      {"stupen:0", 0},
      {"stupen:3", 3},
      {"stupen:12", 12},
      {"stupen:", std::nullopt},
      {"stupen:-1", std::nullopt},
      {"stupen:+2", std::nullopt},
      {"stupen: 2", std::nullopt},
      {"stupen:2a", std::nullopt},
      {"stupen:2.0", std::nullopt},
      {"stupen:99999999999", std::nullopt},
      {"Stupen:2", std::nullopt},
      {"https://example.org/stupen:2", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DegreeOfLink(c.link), c.degree) << c.link;
}

}  // namespace
}  // namespace aprox
