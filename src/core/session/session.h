// One run of the program, whatever shows it: the program-wide state and the
// control panel as plain data, with one function per action of the user.
// Each action applies the panel's rules, runs the command it stands for and
// returns what the front end must show (an Outcome); an arithmetic fault
// ends the command where it stands and comes back as the error box's text.
// The front end owns one Session and passes it on; it shows the surface
// (State().Image) when its repaint is due (ImageRepaint()), the panel
// (GetPanel()) and the fit figures.

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/program_state.h"
#include "draw/surface_repaint.h"
#include "exact/exact_cache.h"
#include "exact/exact_job.h"
#include "exact/exact_report.h"
#include "panel/panel.h"
#include "session/history.h"
#include "session/input_file.h"
#include "session/outcome.h"
#include "session/pending_press.h"
#include "sheet/exact_sheet.h"
#include "sheet/fit_sheet.h"

namespace aprox {

class Session {
 public:
  // Start-up: the white surface with the axes of the start-up window, the
  // panel as every run starts.
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const Panel& GetPanel() const { return panel_; }
  // The point table's cells, for a front end's table to edit in place; its
  // column count follows the point count (SetText of SpinEdit1).
  PointGrid& Grid() { return panel_.table; }
  ProgramState& State() { return *state_; }
  const ProgramState& State() const { return *state_; }
  // Whether the surface is to be shown, and the pause hook of a long
  // command; no undo or stopped press changes the hook.
  SurfaceRepaint& ImageRepaint() { return repaint_; }
  // The front end has shown the surface: the next outcome tells whether it
  // changed since.
  void SurfaceShown() { repaint_.RepaintDone(); }

  // The user changed a control: an edit's or a spin edit's text (a change
  // of either spin edit sets the table's column count), a cell, a check
  // box, the input mode or the residual switch. The typing of a text or a
  // cell is one step of the history until EndTyping.
  Outcome SetText(PanelControl control, std::string text);
  Outcome SetCell(int column, int row, std::string text);
  // A cell of Grid() edited in place: one step.
  Outcome CellEdited();
  // The field typed into was left, or the typing paused: its next change
  // is a new step.
  void EndTyping() { history_.CloseField(); }
  Outcome SetCheck(PanelControl control, bool checked);
  // A spin edit's arrows, and leaving it for another control, which pulls
  // its value into the range.
  Outcome StepSpin(PanelControl control, int steps);
  Outcome LeaveSpin(PanelControl control);

  // "Konstrukce", "Vymaž graf", and a mouse press on the plot's image.
  Outcome Construct();
  Outcome Clear();
  Outcome Click(std::int32_t column, std::int32_t row);

  // "Konstrukce" in slices, for a front end that must stay responsive while
  // a slow formula is drawn. A Start function begins the action as
  // Construct, ChooseDegree, OpenFile or OpenLesson does; ContinuePress goes on for about
  // budgetNanoseconds (at least one sample of the function layer) and, once
  // the action has ended, returns its outcome, the very outcome of the whole
  // action. AbortPress ("Přerušit") ends it and puts the panel, the picture
  // and the whole state back as the action found them. No other action
  // comes while a press runs.
  void StartConstruct();
  void StartChooseDegree(int degree);
  // A file that cannot be read is refused at once, as OpenFile refuses it.
  std::optional<Outcome> StartOpenFile(const std::string& path, std::string_view bytes);
  void StartOpenLesson(const io::Lesson& lesson);
  // A lesson's link, by its fragment (io/lesson_link.h): a link that is no
  // lesson is refused at once with its message, and changes nothing.
  std::optional<Outcome> StartOpenLink(std::string_view fragment);
  std::optional<Outcome> ContinuePress(std::int64_t budgetNanoseconds);
  Outcome AbortPress();
  bool Pressing() const { return press_ != nullptr; }

  // A block of text pasted at the table's cell (column, row).
  Outcome Paste(std::string_view text, int column, int row);
  // "Použít jako f(x)": the last fit becomes the given function; refused
  // with its message when the fit had no unique solution.
  Outcome UseFitAsFunction();

  // A file opened by its path and bytes: a lesson sets
  // the whole panel and the clicked points, a point set the table; then one
  // "Konstrukce". A file that cannot be read wholly changes nothing and is
  // refused with its message.
  Outcome OpenFile(const std::string& path, std::string_view bytes);
  // A lesson opened from a link: the panel, the clicked points, one
  // "Konstrukce".
  Outcome OpenLesson(const io::Lesson& lesson);
  // The lesson a file of the panel keeps, clicked points included.
  io::Lesson Lesson() const;
  // The bytes of the lesson's file (the whole panel and the clicked points)
  // and of the point set's file (the table's shown points), or why they
  // cannot be saved.
  SavedFile SaveLesson() const;
  SavedFile SavePoints() const;

  // The fit figures of the last least-squares fit. The fit in words, as the
  // fit controls' tooltip and the command line's output give it; empty
  // before the first fit.
  std::string FitSummary() const;
  // "Výsledek aproximace": the sheet, with a note when the last press did
  // not make it or no fit was made yet.
  FitSheet ResultSheet() const;
  // "Výsledek aproximace" as rich text: the sheet and, after a fit, its
  // exact solution (ExactSheet), every number with the digits chosen (0:
  // all). It waits for the exact report (ExactResult) unless it is known.
  std::string ResultHtml(int digits) const;
  // "Kopírovat" of the result window: the same as plain text, its numbers
  // with the decimal separator of the user's locale (UTF-8) as the
  // spreadsheet reads it (SheetSeparator).
  std::string ResultText(std::string_view localeSeparator, int digits = 0) const;
  // The same with the exact report made elsewhere from ExactJob (the page's
  // worker): it must be the report of the job as it stands.
  std::string ResultHtml(int digits, const std::optional<exact::ExactReport>& report) const;
  std::string ResultText(std::string_view localeSeparator, int digits,
                         const std::optional<exact::ExactReport>& report) const;
  // The sheet while the exact report is still on its way: after a fit, a
  // note in the exact solution's place.
  std::string PendingResultHtml(int digits) const;
  // The picture of the last press of "Konstrukce" in words; empty before
  // the first press and after "Vymaž graf".
  const std::string& PictureDescription() const { return picture_; }
  // A row of the table of degrees chosen: the degree set, then "Konstrukce";
  // in mouse mode of the points the last fit was made from.
  Outcome ChooseDegree(int degree);
  // The last fit against the exact least-squares polynomial, with the
  // panel's f(x) at its points; none before any fit. Made when first asked
  // for (it may take seconds) and kept: made once for the lesson as it
  // stands, however often it is asked for.
  std::optional<exact::ExactReport> ExactResult() const;
  // What ExactResult is made of; none before any fit.
  std::optional<exact::ExactJob> ExactJob() const;
  // Whether ExactResult is at hand without being made: before any fit, and
  // once it was made or kept for the lesson as it stands.
  bool ExactResultKnown() const;
  // The report of job made elsewhere (a thread of the front end): it stands
  // only while the lesson still gives that job.
  void KeepExactResult(const exact::ExactJob& job, exact::ExactReport report);
  // How many exact reports ExactResult has made in the run.
  int ExactReportsMade() const { return exactReports_.Made(); }
  // The report of --report and of the page's download: ExactResult as JSON.
  std::string ReportJson() const;
  std::string ReportJson(const std::optional<exact::ExactReport>& report) const;
  // Whether "Použít jako f(x)" has a fit to use.
  bool HasFit() const { return state_->LastFit.has_value(); }

  // Undo and redo of the user's steps: the panel, the clicked points, the
  // picture and the fit figures as they were after the step.
  Outcome Undo();
  Outcome Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // "Zpět: Vymaž graf", "Znovu: Konstrukce"; the bare caption when there is
  // no step to undo or redo.
  std::string UndoLabel() const;
  std::string RedoLabel() const;

  // Changed work: the lesson a save would write (the panel but for what
  // lessons do not keep, and the clicked points) differs from what the run
  // started with, or what was last opened or saved.
  bool ChangedWork() const;
  // The same, once a lesson came from a file or was saved in this run: the
  // desktop asks before losing it only then.
  bool ChangedFileWork() const { return fromFile_ && ChangedWork(); }
  // The lesson of SaveLesson was written.
  void LessonSaved();

 private:
  template <class Command>
  Outcome Run(std::string_view step, Command command, std::optional<OpenField> field = std::nullopt);
  // Runs work; an arithmetic fault ends it where it stands and becomes the
  // outcome's error box. Returns false after a fault.
  static bool Guarded(Outcome& outcome, const std::function<void()>& work);
  // What every action's outcome tells besides its own: the message box's
  // title, whether the surface and which controls changed since before.
  void Finish(const Panel& before, Outcome& outcome) const;
  Outcome Edit(PanelControl control, std::string text, std::optional<OpenField> field);
  Outcome Restored(const Panel& before);
  // An action refused with its message: nothing changed.
  Outcome Refused(std::string message) const;
  // The work as it is now counts as unchanged.
  void KeepAsUnchanged();

  // A press in slices: the state before the action is kept, the action
  // changes the panel or the points, the press begins; it ends with the
  // action's outcome and is then the step `step` of the history.
  void KeepStateBefore(std::string_view step);
  void SetLesson(const io::Lesson& lesson);
  void BeginPress();
  Outcome EndPress();
  // The whole press at once.
  Outcome PressThrough();
  std::optional<ExactSheet> ExactResultSheet(const FitSheet& sheet, int digits,
                                             const std::optional<exact::ExactReport>& report) const;

  SurfaceRepaint repaint_;               // beside the state: its picture's repaint
  std::unique_ptr<ProgramState> state_;  // large: on the heap
  Panel panel_;
  std::string picture_;
  std::unique_ptr<PendingPress> press_;  // while a press runs in slices
  History history_;
  // What the exact reports are in the run: the lesson's, once made.
  mutable exact::ReportCache exactReports_;
  io::Lesson unchanged_;
  bool fromFile_ = false;
};

}  // namespace aprox
