// Undo and redo through the session, as a front end drives them: every kind
// of action is one step, undone and redone to the byte; the typing of a field
// is one step; a new step drops what was undone; the oldest steps go beyond
// the limit; and whether the work changed since it was opened or saved.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "session/clicked_points.h"
#include "session/session.h"

namespace aprox {
namespace {

using C = PanelControl;

// Everything an undo must bring back.
struct Whole {
  Panel panel;
  std::vector<std::uint8_t> pixels;
  std::vector<io::ClickedPoint> clicked;
  std::string fit;
  std::string sheet;
  std::string description;  // the picture in words
  friend bool operator==(const Whole&, const Whole&) = default;
};

Whole WholeOf(const Session& session) {
  const Surface& image = session.State().Image;
  const std::uint8_t* bits = image.Bits();
  return {session.GetPanel(),
          std::vector<std::uint8_t>(bits, bits + static_cast<std::size_t>(image.BytesPerLine()) * image.Height()),
          ClickedPoints(session.State()),
          session.FitSummary(),
          session.ResultText("."),
          session.PictureDescription()};
}

// A lesson under way: the fit ticked and drawn, two points clicked.
class HistoryTest : public ::testing::Test {
 protected:
  HistoryTest() {
    session.SetCheck(C::CheckBox3, true);
    session.Construct();
    session.SetCheck(C::RadioButton2, true);
    session.Click(300, 100);
    session.Click(200, 300);
    session.SetCheck(C::RadioButton2, false);
  }

  // A lesson file different from the panel as it stands.
  std::string LessonFile() {
    Session other;
    other.SetText(C::Edit1, "cos(x)");
    other.SetCheck(C::CheckBox2, true);
    other.Click(250, 250);
    return other.SaveLesson().bytes;
  }

  Session session;
};

TEST_F(HistoryTest, EveryActionIsOneStepUndoneAndRedoneWhole) {
  struct Case {
    const char* step;
    std::function<void(Session&)> act;
  };
  const std::string lesson = LessonFile();
  const std::vector<Case> cases = {
      {"Změna f(x)", [](Session& s) { s.SetText(C::Edit1, "x^3"), s.EndTyping(); }},
      {"Změna měřítka grafu", [](Session& s) { s.SetText(C::EditX2, "5"), s.EndTyping(); }},
      {"Změna bodu v\u00A0tabulce", [](Session& s) { s.SetCell(2, 1, "7"); }},
      {"Změna bodu v\u00A0tabulce", [](Session& s) { s.Grid().SetCell(3, 0, "0.5"), s.CellEdited(); }},
      {"Změna počtu bodů", [](Session& s) { s.StepSpin(C::SpinEdit1, 1); }},
      {"Změna stupně polynomu", [](Session& s) { s.StepSpin(C::SpinEdit2, 1); }},
      {"Volba „zadanou funkci“", [](Session& s) { s.SetCheck(C::CheckBox2, !s.GetPanel().drawFunction); }},
      {"Volba „Kreslit odchylky“", [](Session& s) { s.SetCheck(C::CheckResiduals, true); }},
      {"Volba „Kreslit přesné řešení“", [](Session& s) { s.SetCheck(C::CheckExact, true); }},
      {"Změna zadávání bodů", [](Session& s) { s.SetCheck(C::RadioButton2, true); }},
      {"Konstrukce", [](Session& s) { s.SetCheck(C::RadioButton2, true), s.Construct(); }},
      {"Přidání bodu do grafu", [](Session& s) { s.Click(100, 100); }},
      {"Vymazání grafu", [](Session& s) { s.Clear(); }},  // wipes the click
      {"Vložení bodů", [](Session& s) { s.Paste("1\t2\n3\t4\n", 1, 0); }},
      {"Otevření souboru", [&](Session& s) { s.OpenFile("lekce.json", lesson); }},
      {"Otevření souboru", [](Session& s) { s.OpenFile("body.csv", "1;1\n2;4\n3;9\n"); }},
      {"Použití polynomu jako f(x)", [](Session& s) { s.UseFitAsFunction(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    const Whole before = WholeOf(session);
    c.act(session);
    const Whole after = WholeOf(session);
    ASSERT_FALSE(after == before);
    EXPECT_EQ(session.UndoLabel(), std::string("Zpět: ") + c.step);

    session.SurfaceShown();
    const Outcome undone = session.Undo();
    EXPECT_TRUE(undone.surfaceChanged);
    EXPECT_TRUE(session.ImageRepaint().RepaintDue());
    EXPECT_TRUE(undone.fitChanged);
    EXPECT_TRUE(WholeOf(session) == before);
    EXPECT_EQ(session.RedoLabel(), std::string("Znovu: ") + c.step);

    session.SurfaceShown();
    session.Redo();
    EXPECT_TRUE(session.ImageRepaint().RepaintDue());
    EXPECT_TRUE(WholeOf(session) == after);
    EXPECT_FALSE(session.CanRedo());
  }
}

TEST_F(HistoryTest, UndoneConstructionLeavesTheSheetOfTheStepBefore) {
  session.SetText(C::SpinEdit2, "3");
  session.EndTyping();
  const Whole typed = WholeOf(session);
  session.Construct();
  EXPECT_NE(session.ResultText("."), typed.sheet);
  session.Undo();
  EXPECT_EQ(session.ResultText("."), typed.sheet);
  EXPECT_EQ(session.FitSummary(), typed.fit);
}

TEST_F(HistoryTest, TypingIntoOneFieldIsOneStepUntilItEnds) {
  const Whole before = WholeOf(session);
  for (const char* text : {"s", "si", "sin", "sin(x)"}) session.SetText(C::Edit1, text);
  session.EndTyping();
  session.SetText(C::Edit1, "sin(x)+1");
  session.Undo();
  EXPECT_EQ(session.GetPanel().formula, "sin(x)");
  session.Undo();
  EXPECT_TRUE(WholeOf(session) == before);

  // Typed cell by cell: a step per cell.
  session.Redo();
  session.Redo();
  session.SetCell(1, 0, "-5");
  session.SetCell(1, 0, "-5.5");
  session.SetCell(2, 0, "8");
  session.Undo();
  EXPECT_EQ(session.GetPanel().table.Cell(1, 0), "-5.5");
}

TEST_F(HistoryTest, TypingBackToTheTextBeforeLeavesNoStep) {
  const std::string undo = session.UndoLabel();
  const std::string formula = session.GetPanel().formula;
  session.SetText(C::Edit1, formula + "1");
  session.SetText(C::Edit1, formula);
  EXPECT_EQ(session.UndoLabel(), undo);
  EXPECT_FALSE(session.CanRedo());
}

TEST_F(HistoryTest, ANewStepAfterUndoDropsWhatWasUndone) {
  session.Clear();
  session.Undo();
  ASSERT_TRUE(session.CanRedo());
  session.SetCell(1, 1, "3");
  EXPECT_FALSE(session.CanRedo());
  EXPECT_EQ(session.UndoLabel(), "Zpět: Změna bodu v\u00A0tabulce");
  EXPECT_EQ(session.Redo().changed.size(), 0u);
  EXPECT_EQ(session.GetPanel().table.Cell(1, 1), "3");
}

TEST_F(HistoryTest, ActionsThatChangeNothingMakeNoStep) {
  session.Construct();
  const std::string undo = session.UndoLabel();
  session.SetCheck(C::CheckBox3, true);
  session.SetText(C::EditX1, session.GetPanel().windowX1);
  session.Construct();
  session.Undo();
  session.Redo();
  session.Construct();
  EXPECT_EQ(session.UndoLabel(), undo);
}

TEST(History, KeepsTheLastHundredSteps) {
  Session session;
  EXPECT_EQ(session.UndoLabel(), "Zpět");
  EXPECT_EQ(session.RedoLabel(), "Znovu");
  for (int i = 0; i < 130; ++i) session.SetCell(1, 0, std::to_string(i)), session.EndTyping();
  int undone = 0;
  while (session.CanUndo()) session.Undo(), ++undone;
  EXPECT_EQ(undone, 100);
  EXPECT_EQ(session.GetPanel().table.Cell(1, 0), "29");
  EXPECT_EQ(session.Undo().changed.size(), 0u);
}

TEST_F(HistoryTest, ChangedWorkIsCountedFromWhatWasOpenedOrSaved) {
  Session fresh;
  EXPECT_FALSE(fresh.ChangedWork());
  fresh.Construct();
  fresh.Clear();
  EXPECT_FALSE(fresh.ChangedWork());  // the picture is no work
  fresh.Click(250, 250);
  EXPECT_TRUE(fresh.ChangedWork());
  fresh.Undo();
  EXPECT_FALSE(fresh.ChangedWork());
  fresh.SetText(C::Edit1, "x");
  EXPECT_TRUE(fresh.ChangedWork());
  EXPECT_FALSE(fresh.ChangedFileWork());  // nothing opened or saved yet

  EXPECT_TRUE(session.ChangedWork());
  session.OpenFile("lekce.json", LessonFile());
  EXPECT_FALSE(session.ChangedWork());
  session.SetCell(1, 1, "2");
  EXPECT_TRUE(session.ChangedFileWork());
  session.LessonSaved();
  EXPECT_FALSE(session.ChangedFileWork());
  session.Undo();
  EXPECT_TRUE(session.ChangedFileWork());

  // A refused file changes nothing, not even whether a file was opened.
  Session refused;
  refused.SetText(C::Edit1, "x");
  refused.OpenFile("body.csv", "nic");
  EXPECT_FALSE(refused.ChangedFileWork());
  // A link's lesson is work unchanged too.
  refused.OpenLesson(io::StartUpLesson());
  EXPECT_FALSE(refused.ChangedWork());
}

// Work is what a lesson keeps: a switch it does not keep, or a spin edit's
// text for the same value, changes none.
TEST(ChangedWork, IsWhatALessonKeeps) {
  struct Case {
    const char* action;
    std::function<void(Session&)> act;
    bool work;
  };
  const std::vector<Case> cases = {
      {"Kreslit přesné řešení", [](Session& s) { s.SetCheck(C::CheckExact, true); }, false},
      {"stupeň 02", [](Session& s) { s.SetText(C::SpinEdit2, "02"); }, false},
      {"Kreslit odchylky", [](Session& s) { s.SetCheck(C::CheckResiduals, true); }, true},
      {"stupeň 3", [](Session& s) { s.SetText(C::SpinEdit2, "3"); }, true},
  };
  for (const Case& c : cases) {
    Session session;
    session.OpenFile("lekce.json", session.SaveLesson().bytes);
    c.act(session);
    EXPECT_EQ(session.ChangedFileWork(), c.work) << c.action;
  }
}

}  // namespace
}  // namespace aprox
