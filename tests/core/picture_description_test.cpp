// The picture of a press of "Konstrukce" in words, as the session gives it
// after each press: the graph window, the points, the fit as its tooltip
// tells it, whether f(x) was drawn, and the message that ended the press.
#include "session/picture_description.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "session/session.h"

namespace aprox {
namespace {

using C = PanelControl;

struct PressCase {
  const char* name;
  std::function<void(Session&)> prepare;
  std::vector<std::string> told;  // parts of the description, in order
};

// The shown message of a press, as the description ends with it.
std::string Shown(const Outcome& outcome) { return outcome.message.empty() ? outcome.errorBox : outcome.message; }

TEST(PictureDescriptionTest, TellsWhatThePressDrew) {
  const std::vector<PressCase> cases{
      {"start-up panel",
       [](Session&) {},
       {"Měřítko grafu: x od −3 do 3, y od −1 do 6.", "Počet bodů: 5; body jsou zakresleny zelenými křížky.",
        "Polynom získaný metodou nejmenších čtverců není zakreslen.",
        "Zadaná funkce f(x) = 1.00*x^2-0.02*x+1.00 je zakreslena červeně."}},
      {"points not ticked, another window",
       [](Session& s) {
         s.SetCheck(C::CheckBox1, false);
         s.SetText(C::EditX1, "-0.5");
         s.SetText(C::EditY2, "1e3");
       },
       {"Měřítko grafu: x od −0,5 do 3, y od −1 do 1000.", "Počet bodů: 5; body nejsou zakresleny."}},
      {"function not ticked",
       [](Session& s) { s.SetCheck(C::CheckBox2, false); },
       {"Zadaná funkce f(x) není zakreslena."}},
      {"too few clicked points",
       [](Session& s) {
         s.SetCheck(C::RadioButton2, true);
         s.Click(100, 100);
       },
       {"Počet bodů: 0; body nejsou zakresleny.", "Zadaná funkce f(x) není zakreslena.",
        "Hlášení: " + std::string(kTooFewPoints)}},
      {"enough clicked points",
       [](Session& s) {
         s.SetCheck(C::RadioButton2, true);
         for (int i = 0; i < 4; ++i) s.Click(100 + 50 * i, 200);
       },
       {"Počet bodů: 4; body jsou zakresleny zelenými křížky."}},
      {"a formula the evaluator refuses",
       [](Session& s) { s.SetText(C::Edit1, "ln(x-10)"); },
       {"Zadaná funkce f(x) není zakreslena.", "Hlášení: "}},
      {"a window of no width",
       [](Session& s) { s.SetText(C::EditX2, "-3"); },
       {"Zadaná funkce f(x) není zakreslena.", "Hlášení: "}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session session;
    c.prepare(session);
    const Outcome outcome = session.Construct();
    const std::string& text = session.PictureDescription();
    std::size_t from = 0;
    for (const std::string& part : c.told) {
      const std::size_t at = text.find(part, from);
      ASSERT_NE(at, std::string::npos) << part << "\nin\n" << text;
      from = at + part.size();
    }
    // The message, when one was shown, is the box's own text, at the end.
    const std::string shown = Shown(outcome);
    if (!shown.empty())
      EXPECT_TRUE(text.ends_with("\nHlášení: " + shown)) << text;
    else
      EXPECT_EQ(text.find("Hlášení"), std::string::npos) << text;
  }
}

TEST(PictureDescriptionTest, TellsTheFitAsItsToolTipDoes) {
  Session session;
  session.SetCheck(C::CheckBox3, true);
  session.Construct();
  const std::string summary = session.FitSummary();
  ASSERT_NE(summary.find("R²"), std::string::npos) << summary;
  EXPECT_NE(session.PictureDescription().find("\n" + summary + "\n"), std::string::npos)
      << session.PictureDescription();
  // A later press without the fit no longer tells the earlier fit.
  session.SetCheck(C::CheckBox3, false);
  session.Construct();
  EXPECT_EQ(session.PictureDescription().find(summary), std::string::npos);
  EXPECT_NE(session.PictureDescription().find("Polynom získaný metodou nejmenších čtverců není zakreslen."),
            std::string::npos);
}

TEST(PictureDescriptionTest, NothingToTellBeforeAPressAndAfterClearing) {
  Session session;
  EXPECT_EQ(session.PictureDescription(), "");
  session.Construct();
  EXPECT_NE(session.PictureDescription(), "");
  session.Clear();
  EXPECT_EQ(session.PictureDescription(), "");
}

}  // namespace
}  // namespace aprox
