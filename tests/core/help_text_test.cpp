#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_note.h"
#include "formula/diagnose.h"
#include "help/control_help.h"
#include "help/formula_note.h"
#include "help/help_document.h"
#include "panel/panel_layout.h"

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
        ToolTipCase{
            "short lines stay", "P(x) = 2 * x + 1\nstupeň polynomu: 1", {"P(x) = 2 * x + 1", "stupeň polynomu: 1"}},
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
      for (const char c : std::string_view(param.param.label))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(FitToolTip, EveryShownLineFitsTheLimit) {
  for (const std::string& line : Lines(FitToolTip("Shape3", kTerms + "\n" + kWide))) {
    EXPECT_LE(Units(line), 100u) << line;
  }
}

// Before the first fit, and once undo has gone back before it, a fit
// control tells only what it does.
TEST(FitToolTip, WithoutAFitIsTheOrdinaryText) {
  for (const char* name : kFitControls) EXPECT_EQ(FitToolTip(name, ""), PanelDescription(name)) << name;
}

struct NotedCase {
  const char* label;
  const char* name;
  std::string note;
};

class NotedDescriptionTest : public ::testing::TestWithParam<NotedCase> {};

// The note stands on the first line, the control's description after it.
TEST_P(NotedDescriptionTest, NoteFirstThenTheDescription) {
  const NotedCase& c = GetParam();
  const std::string text = NotedDescription(c.name, c.note);
  const std::string description(PanelDescription(c.name));
  ASSERT_FALSE(description.empty());
  const std::string noteLine = c.note.empty() ? "" : c.note + "\n";
  EXPECT_EQ(text.substr(0, noteLine.size()), noteLine);
  EXPECT_EQ(text.substr(noteLine.size()), description);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotedDescriptionTest,
                         ::testing::Values(NotedCase{"no_note", "EditX1", ""},
                                           NotedCase{"number_note", "EditDX2", NumberTextMark("1x").note},
                                           NotedCase{"formula_note", "Edit1", FormulaNote("SIN(")}),
                         [](const ::testing::TestParamInfo<NotedCase>& param) {
                           return std::string(param.param.label);
                         });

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
  EXPECT_NE(page.find("<b>šipky nahoru a\u00A0dolů</b>"), std::string::npos);
  // The page's own commands have their section; the desktop has none.
  EXPECT_NE(page.find("<b>Odkaz na lekci</b>"), std::string::npos);
  EXPECT_EQ(desktop.find("Příkazy stránky"), std::string::npos);
}

// The words the help shares with the rest of the program: a saved or opened
// whole is a "lekce" everywhere, and an empty cell is marked pink
// (kEmptyCellColor), not red like a text that is no number; what the press
// cannot draw is marked before it.
TEST(HelpDocument, SaysWhatTheProgramShows) {
  for (const std::string& html : {HelpDocument(kPageKeys, kPageCommandHelp), HelpDocument(kDesktopKeys)}) {
    EXPECT_EQ(html.find("úloh"), std::string::npos);
    EXPECT_NE(html.find("otevře lekci (.json)"), std::string::npos);
    EXPECT_EQ(html.find("Prázdná buňka bodu je také červená"), std::string::npos);
    EXPECT_NE(html.find("Prázdná buňka bodu je růžová"), std::string::npos);
    // Reversed ends of a range of the graph divide by zero as equal ones do,
    // and both are marked before the press.
    EXPECT_NE(html.find("stejné nebo obrácené meze"), std::string::npos);
    EXPECT_NE(html.find("Číslo mimo rozsah programu"), std::string::npos);
  }
}

TEST(HelpDocument, EscapesEveryText) {
  const std::string html = HelpDocument(kDesktopKeys);
  // A remedy compares x with a number.
  EXPECT_NE(html.find("na x &gt; 4"), std::string::npos);
  EXPECT_EQ(html.find("x > 4"), std::string::npos);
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

// What the texts say about mathematics, as a teacher reads it: each piece is
// in the text, or, where it was wrong once, no longer is.
struct MathCase {
  const char* name;
  std::string text;
  const char* piece;
  bool said = true;
};

std::string Control(std::string_view name) { return std::string(PanelDescription(name)); }

// The manual's part on the warnings of a fit.
std::string Warnings() {
  const std::string html = HelpDocument(kDesktopKeys);
  const std::size_t from = html.find("kdy polynomu nelze věřit");
  return from == std::string::npos ? std::string() : html.substr(from, html.find("<h2>", from) - from);
}

std::string UsualMistakeOf(std::string_view wrong) {
  for (const UsualMistake& mistake : kUsualMistakes) {
    if (mistake.wrong == wrong) return std::string(mistake.right) + " | " + std::string(mistake.why);
  }
  return {};
}

class MathTexts : public ::testing::TestWithParam<MathCase> {};

TEST_P(MathTexts, SayWhatIsTrue) {
  const MathCase& c = GetParam();
  EXPECT_EQ(c.text.find(c.piece) != std::string::npos, c.said) << c.text;
}

const std::string kManual = HelpDocument(kDesktopKeys);

INSTANTIATE_TEST_SUITE_P(
    Cases, MathTexts,
    ::testing::Values(
        // log is the common logarithm in school: never offered as ln.
        MathCase{"LogIsOfferedAsQuotient", UsualMistakeOf("log(x)"), "ln(x)/ln(10) | "},
        MathCase{"LogNamesLnAsTheNaturalOne", UsualMistakeOf("log(x)"), "přirozený logaritmus se píše ln(x)"},
        MathCase{"LogInTheManual", kManual, "<code>log(x)</code> → <code>ln(x)/ln(10)</code>"},
        MathCase{"NoLogarithmIsOnlyNatural", kManual, "logaritmus je jen přirozený", false},
        // The normal equations always have a solution.
        MathCase{"NormalEquationsNeverWithoutSolution", kManual, "nemá řešení", false},
        MathCase{"SingularMeansInfinitelyMany", Warnings(), "nekonečně mnoho řešení"},
        MathCase{"SingularGivesTheZeroPolynomial", Warnings(), "nulovému polynomu P(x) = 0"},
        MathCase{"MorePointsInTheSameRangeDoNotHelpConditioning", Warnings(),
                 "více bodů ve stejném rozsahu x nepomůže"},
        MathCase{"TheShiftNamesTheNewVariable", Warnings(), "polynom pak vyjde v\u00A0proměnné x − 1000"},
        MathCase{"TheExactWarningIsExplained", Warnings(), "liší o\u00A01 px a\u00A0víc"},
        // cotg x = cos x / sin x; 1/tan x is undefined where cotg x = 0.
        MathCase{"CotangentIsCosineOverSine", UsualMistakeOf("cotg(x)"), "cos(x)/sin(x) | "},
        MathCase{"CotangentIsNotOneOverTangent", kManual, "1/tan", false},
        // The condition number bounds the digits lost; it does not count them.
        MathCase{"LostDigitsAreAnUpperBound", std::string(kConditionHelp), "se může ztratit až asi log₁₀ κ číslic"},
        MathCase{"NoProgrammersLogarithm", kManual, "log10", false},
        // R² never falls as the degree grows: degrees are compared otherwise.
        MathCase{"RSquaredNeverFalls", kManual, "S\u00A0vyšším stupněm R² nikdy neklesne"},
        MathCase{"AdjustedRSquaredDefined", kManual, "1 − (1 − R²) · (n − 1) / (n − k − 1)"},
        MathCase{"LeaveOneOutDefined", kManual, "<b>Chyba při vynechání bodu (křížová validace)</b>"},
        MathCase{"RecommendedDegreeHasItsBasis", kManual, "stupeň s\u00A0nejmenší chybou při vynechání bodu"},
        MathCase{"ADegreeCanBeClicked", kManual, "Kliknutím na stupeň"},
        MathCase{"PixelDistanceDefined", kManual, "<b>Rozdíl křivek v\u00A0pixelech</b>"},
        MathCase{"DashDefined", kManual, "<b>Pomlčka „–“</b>"},
        MathCase{"FunctionRSquaredMayBeNegative", kManual, "může vyjít i\u00A0záporné"},
        MathCase{"ResidualsAreVertical", kManual, "svislých vzdáleností bodů od grafu polynomu"},
        MathCase{"DigitsShownDoNotChangeTheComputation", std::string(kResultHelp[1].description), "výpočet to nemění"},
        MathCase{"ATapAddsAPoint", std::string(kImageHelp), "klepnutí prstem"},
        MathCase{"TheFormulaLanguageIsAbove", kManual, "podle části Jazyk vzorců výše"},
        MathCase{"MessagesAreHlaseni", kManual, "<h2>Hlášení a co s nimi</h2>"},
        MathCase{"TheHelpWindowNamesMessagesHlaseni", std::string(kHelpWindowHelp.description), "hlášení"},
        MathCase{"ALinkSendsNothingToAServer", std::string(kPageCommandHelp[4].description),
                 "stránka nic neposílá na server"},
        MathCase{"TheReportNamesThePixelDistance", std::string(kPageCommandHelp[6].description),
                 "rozdíl křivek v\u00A0pixelech, číslo podmíněnosti"},
        // The factorial is the exact product rounded to a 64-bit real, up to 170!.
        MathCase{"FactorialRangeInTheManual", kManual, "FA (faktoriál celého čísla 0 až 170)"},
        MathCase{"FactorialRangeInTheTooltip", Control("Edit1"), "FA (faktoriál celého čísla 0 až 170)"},
        MathCase{"FactorialMessage", kManual, "faktoriál čísla většího než 170 je pro program příliš velký"},
        MathCase{"NoWrongFactorialLeft", kManual, "0 až 12", false},
        // A divisor is zero for some x of the interval, never of the domain.
        MathCase{"DivisorInTheInterval", kManual, "Dělitel je pro některé x z\u00A0intervalu D(f) nula"},
        MathCase{"DivisorThreshold", kManual, "menší než 10⁻¹⁵"},
        MathCase{"NoDivisorZeroInTheDomain", kManual, "definičního oboru nula", false},
        MathCase{"LnNeedsAPositiveArgument", kManual, "pro ln(x) na x &gt; 0, pro ln(x-4) na x &gt; 4"},
        MathCase{"RootRemedyKeepsTheFunction", kManual, "použijte ABS", false},
        MathCase{"ZeroToANonIntegerPower", kManual, "základem nula"},
        MathCase{"ArcsinInterval", kManual, "mimo interval ⟨−1; 1⟩"},
        // D(f) is where the graph is drawn, within the domain.
        MathCase{"DfIsAnInterval", Control("Label3"),
                 "Interval, na kterém se kreslí graf funkce f (program ho značí D(f)); musí celý ležet "
                 "v\u00A0definičním oboru funkce f."},
        MathCase{"DfIsNotTheDomain", Control("EditDX1"), "definičního oboru", false},
        // The window shows the sum of squared residuals.
        MathCase{"ResultWindowSumOfSquares", std::string(kResultWindowHelp.description), "součet čtverců odchylek"},
        MathCase{"ManualSumOfSquares", kManual, "odchylky, jejich čtverce a\u00A0součet čtverců odchylek"},
        MathCase{"NoSumsOfResiduals", kManual + kResultWindowHelp.description, "jejich součty", false},
        MathCase{"RSquaredDefined", kManual, "R² = 1 − S / Σ (yᵢ − ȳ)²"},
        MathCase{"RootMeanSquareDefined", kManual, "√(S / n), kde n je počet bodů"},
        MathCase{"PowersFromTheLeftDifferFromMathematics", kManual, "v\u00A0matematice je 2^3^2 = 2^9 = 512"}),
    [](const ::testing::TestParamInfo<MathCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace aprox::help
