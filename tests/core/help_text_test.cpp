#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "session/control_help.h"
#include "session/help_document.h"
#include "session/panel_layout.h"

namespace aprox::help {
namespace {

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    lines.emplace_back(text.substr(start, end - start));
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

// The length as the edits count it; the texts here are all within U+FFFF.
std::size_t Units(std::string_view utf8) {
  std::size_t units = 0;
  for (const char c : utf8) units += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return units;
}

std::string Repeat(std::string_view part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

constexpr std::string_view kHeading = "\n\nNaposledy sestrojený polynom:\n";

struct ToolTipCase {
  const char* label;
  std::string summary;
  std::vector<std::string> shownLines;  // the summary's lines as the tooltip shows them
};

class FitToolTipTest : public ::testing::TestWithParam<ToolTipCase> {};

TEST_P(FitToolTipTest, BreaksLongLinesOnly) {
  const ToolTipCase& c = GetParam();
  const std::string tip = FitToolTip("CheckBox3", c.summary);
  const std::string ordinary = kPanelHelp[28].description;
  ASSERT_EQ(std::string_view(kPanelHelp[28].name), "CheckBox3");
  ASSERT_EQ(tip.rfind(ordinary + std::string(kHeading), 0), 0u) << tip;
  EXPECT_EQ(Lines(tip.substr(ordinary.size() + kHeading.size())), c.shownLines);
}

const std::string kTerms = "P(x) = " + Repeat("1.2345678901234567 * x + ", 6) + "1";
const std::string kWide = Repeat("č", 60) + " " + Repeat("a", 45);

INSTANTIATE_TEST_SUITE_P(
    Cases, FitToolTipTest,
    ::testing::Values(
        ToolTipCase{"short lines stay", "P(x) = 2 * x + 1\nstupeň polynomu: 1", {"P(x) = 2 * x + 1", "stupeň polynomu: 1"}},
        // Broken before a sign, so that each term keeps its sign; the
        // continued lines are indented.
        ToolTipCase{"terms keep their signs",
                    kTerms,
                    {"P(x) = " + Repeat("1.2345678901234567 * x + ", 2) + "1.2345678901234567 * x",
                     "    + " + Repeat("1.2345678901234567 * x + ", 3) + "1"}},
        // Counted in characters, not bytes: 106 characters, 166 bytes.
        ToolTipCase{"letters with diacritics count once", kWide, {Repeat("č", 60), "    " + Repeat("a", 45)}},
        ToolTipCase{"no blank, no break", Repeat("9", 150), {Repeat("9", 150)}}),
    [](const ::testing::TestParamInfo<ToolTipCase>& param) {
      std::string name;
      for (const char c : std::string_view(param.param.label)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(FitToolTip, EveryShownLineFitsTheLimit) {
  for (const std::string& line : Lines(FitToolTip("Shape3", kTerms + "\n" + kWide))) {
    EXPECT_LE(Units(line), 100u) << line;
  }
}

TEST(HelpDocument, TellsEveryControlAndTheGivenKeys) {
  const std::string page = HelpDocument(kPageKeys, kPageCommandHelp);
  const std::string desktop = HelpDocument(kDesktopKeys);
  for (std::size_t i = 0; i < kPanelHelp.size(); ++i) {
    if (layout::kPanelControls[i].kind == layout::ControlKind::Label) continue;
    EXPECT_NE(page.find(std::string("<b>") + kPanelHelp[i].accessibleName + "</b>"), std::string::npos)
        << kPanelHelp[i].name;
  }
  EXPECT_NE(desktop.find("<b>F12</b>"), std::string::npos);
  EXPECT_EQ(page.find("<b>F12</b>"), std::string::npos);
  EXPECT_NE(page.find("<b>šipky nahoru a dolů</b>"), std::string::npos);
  // The page's own commands have their section; the desktop has none.
  EXPECT_NE(page.find("<b>Odkaz na lekci</b>"), std::string::npos);
  EXPECT_EQ(desktop.find("Příkazy stránky"), std::string::npos);
}

// The words the help shares with the rest of the program: a saved or opened
// whole is a "lekce" everywhere, and an empty cell is marked pink
// (kEmptyCellColor), not red like a text that is no number.
TEST(HelpDocument, SaysWhatTheProgramShows) {
  for (const std::string& html : {HelpDocument(kPageKeys, kPageCommandHelp), HelpDocument(kDesktopKeys)}) {
    EXPECT_EQ(html.find("úloh"), std::string::npos);
    EXPECT_NE(html.find("otevře lekci (.json)"), std::string::npos);
    EXPECT_EQ(html.find("Prázdná buňka bodu je také červená"), std::string::npos);
    EXPECT_NE(html.find("Prázdná buňka bodu je růžová"), std::string::npos);
  }
}

TEST(HelpDocument, EscapesEveryText) {
  const std::string html = HelpDocument(kDesktopKeys);
  // A message names an interval, and a usual mistake compares.
  EXPECT_NE(html.find("interval &lt;-1; 1&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<-1"), std::string::npos);
  for (const std::string_view tag : {"<h1>", "<h2>", "<ul>", "<li>", "<b>", "<code>"}) {
    EXPECT_NE(html.find(tag), std::string::npos) << tag;
  }
  // Only the document's own tags: nothing else opens one.
  for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    const std::string_view rest = std::string_view(html).substr(at + 1);
    bool known = false;
    for (const std::string_view tag : {"h1>", "h2>", "ul>", "li>", "b>", "code>", "br>", "/"}) {
      known = known || rest.rfind(tag, 0) == 0;
    }
    EXPECT_TRUE(known) << html.substr(at, 20);
  }
}

}  // namespace
}  // namespace aprox::help
