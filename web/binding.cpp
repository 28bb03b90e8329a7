// The page's binding to the core: the control panel's layout, and one
// session whose actions the page forwards, each returning what to show.
// Texts cross as UTF-8; file contents as bytes (Uint8Array).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/number_note.h"
#include "formula/diagnose.h"
#include "io/io_limits.h"
#include "io/lesson_link.h"
#include "io/text_length.h"
#include "help/control_help.h"
#include "session/discard_question.h"
#include "session/file_kinds.h"
#include "session/formula_check_timing.h"
#include "help/formula_note.h"
#include "help/help_document.h"
#include "session/page_texts.h"
#include "panel/panel_control.h"
#include "panel/panel_layout.h"
#include "session/exact_job.h"
#include "help/result_html.h"
#include "session/session.h"
#include "panel/spin_text.h"
#include "session/step_names.h"

namespace aprox::web {
namespace {

using emscripten::val;

PanelControl ControlNamed(const std::string& name) {
  if (const std::optional<PanelControl> control = aprox::ControlNamed(name)) return *control;
  throw std::invalid_argument("no such control: " + name);
}

std::string NameOf(PanelControl control) { return std::string(EntryOf(control).name); }

// A copy of bytes as a Uint8Array of the page's own.
val Bytes(std::string_view bytes) {
  const val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data())));
  return val::global("Uint8Array").new_(view);
}

// What comes from the page is measured before any of it is copied into the
// core's memory, which never shrinks again: of a longer text or array only
// the first `most` elements are taken.
double LengthOf(const val& value) { return value["length"].as<double>(); }

// A text, at most `most` UTF-16 code units of it.
std::string TextOf(const val& text, std::size_t most) {
  return (LengthOf(text) > static_cast<double>(most) ? text.call<val>("slice", 0, most) : text).as<std::string>();
}

// The bytes of a Uint8Array (or of any array-like of bytes), at most `most`
// of them.
std::string BytesOf(const val& array, std::size_t most) {
  const bool longer = LengthOf(array) > static_cast<double>(most);
  const val taken = longer ? val::global("Array")["prototype"]["slice"].call<val>("call", array, 0, most) : array;
  std::string bytes(longer ? most : array["length"].as<std::size_t>(), '\0');
  val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<std::uint8_t*>(bytes.data())))
      .call<void>("set", taken);
  return bytes;
}

// Bytes the page itself made (a job or a report), whole.
std::string AllBytesOf(const val& array) { return BytesOf(array, array["length"].as<std::size_t>()); }

// The boxes to show one after another; the page has no beep.
val NoticesValue(const std::vector<Notice>& notices) {
  val out = val::array();
  for (const Notice& notice : notices) {
    if (notice.kind == Notice::Kind::Beep) continue;
    val item = val::object();
    item.set("error", notice.kind == Notice::Kind::ErrorBox);
    item.set("title", notice.title);
    item.set("text", notice.text);
    out.call<void>("push", item);
  }
  return out;
}

val OutcomeValue(const Outcome& outcome) {
  val out = val::object();
  out.set("surfaceChanged", outcome.surfaceChanged);
  val changed = val::array();
  for (PanelControl control : outcome.changed) changed.call<void>("push", NameOf(control));
  out.set("changed", changed);
  out.set("fitChanged", outcome.fitChanged);
  out.set("notices", NoticesValue(Notices(outcome)));
  return out;
}

const char* KindName(layout::ControlKind kind) {
  switch (kind) {
    case layout::Label: return "label";
    case layout::Shape: return "shape";
    case layout::SpinEdit: return "spin";
    case layout::Button: return "button";
    case layout::StringGrid: return "grid";
    case layout::Edit: return "edit";
    case layout::RadioButton: return "radio";
    case layout::CheckBox: return "check";
  }
  return "";
}

const char* MarkName(MarkKind kind) {
  switch (kind) {
    case MarkKind::None: return "";
    case MarkKind::NotANumber: return "red";
    case MarkKind::EmptyCell: return "empty";
  }
  return "";
}

const char* FileKindName(FileKind kind) {
  switch (kind) {
    case FileKind::Lesson: return "Lesson";
    case FileKind::Points: return "Points";
    case FileKind::Picture: return "Picture";
    case FileKind::Report: return "Report";
  }
  return "";
}

val PageTexts(std::span<const PageText> texts) {
  val out = val::object();
  for (const PageText& text : texts) out.set(text.id, std::string(text.text));
  return out;
}

std::string CssColor(Rgb rgb) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text.data();
}

// The control panel as laid out: each control with its place, caption, Tab
// place and help; the windows' captions and help; the plot's size.
val Layout() {
  val controls = val::array();
  for (std::size_t i = 0; i < layout::kPanelControls.size(); ++i) {
    const layout::ControlLayout& c = layout::kPanelControls[i];
    val item = val::object();
    item.set("accessibleName", std::string(help::kPanelHelp[i].accessibleName));
    item.set("description", std::string(help::kPanelHelp[i].description));
    item.set("name", std::string(c.name));
    item.set("kind", std::string(KindName(c.kind)));
    item.set("text", std::string(c.text));
    item.set("left", c.left);
    item.set("top", c.top);
    item.set("width", c.width);
    item.set("height", c.height);
    item.set("tab", c.tab);
    item.set("minimum", c.minimum);
    item.set("maximum", c.maximum);
    item.set("fill", CssColor(c.fill));
    const char* field = layout::FieldNamedBy(c.name);
    item.set("labelFor", std::string(field ? field : ""));
    controls.call<void>("push", item);
  }
  // The controls whose value the session holds, in the session's order.
  val held = val::array();
  for (const PanelControlEntry& entry : kPanelControlList) {
    val item = val::object();
    item.set("name", std::string(entry.name));
    item.set("kind", std::string(KindName(entry.kind)));
    item.set("holdsNumber", entry.holdsNumber);
    held.call<void>("push", item);
  }
  val fitControls = val::array();
  for (const char* name : help::kFitControls) fitControls.call<void>("push", std::string(name));
  val out = val::object();
  out.set("controls", controls);
  out.set("heldControls", held);
  out.set("fitControls", fitControls);
  out.set("panelWidth", layout::kPanelClientWidth);
  out.set("panelHeight", layout::kPanelClientHeight);
  out.set("panelCaption", std::string(layout::kPanelCaption));
  out.set("plotCaption", std::string(layout::kPlotCaption));
  out.set("helpHtml", help::HelpDocument(help::kPageKeys, help::kPageCommandHelp));
  // The help of the page's other controls, by their ids (the page has no
  // element for some of the desktop's, such as the plot's panel). The plot
  // has no tooltip, so that nothing covers the picture.
  val others = val::object();
  const auto add = [&others](std::span<const help::ControlHelp> entries, bool withToolTip) {
    for (const help::ControlHelp& entry : entries) {
      val item = val::object();
      item.set("accessibleName", std::string(entry.accessibleName));
      item.set("description", std::string(entry.description));
      item.set("toolTip", withToolTip);
      others.set(entry.name, item);
    }
  };
  add(help::kPageCommandHelp, true);
  add(help::kResultHelp, true);
  add(help::kHelpHelp, false);
  add(help::kPlotHelp, false);
  out.set("otherHelp", others);
  val digitChoices = val::array();
  for (const DigitChoice& choice : kDigitChoices) {
    val item = val::object();
    item.set("digits", choice.digits);
    item.set("caption", std::string(choice.caption));
    digitChoices.call<void>("push", item);
  }
  out.set("digitChoices", digitChoices);
  out.set("degreeLink", std::string(kDegreeLink));
  out.set("imageSize", kImageSize);
  out.set("notANumberColor", CssColor(kNotANumberColor));
  out.set("emptyCellColor", CssColor(kEmptyCellColor));
  out.set("maxInputBytes", static_cast<double>(io::kMaxInputBytes));
  out.set("maxTextLength", static_cast<double>(io::kMaxTextLength));
  out.set("appTitle", std::string(kAppTitle));
  out.set("pageFailed", std::string(kPageFailed));
  out.set("linkFromDisk", std::string(kLinkFromDisk));
  out.set("computing", std::string(kComputing));
  out.set("abortCaption", std::string(kAbortCaption));
  out.set("abortHelp", std::string(kAbortHelp));
  out.set("typingStepPauseMs", kTypingStepPauseMs);
  out.set("discardQuestion", std::string(kDiscardQuestion));
  out.set("discardYes", std::string(kDiscardYes));
  out.set("discardNo", std::string(kDiscardNo));
  val fileKinds = val::object();
  for (const FileKindEntry& entry : kFileKinds) {
    val item = val::object();
    item.set("mediaType", std::string(entry.mediaType));
    item.set("downloadName", std::string(entry.downloadName));
    fileKinds.set(FileKindName(entry.kind), item);
  }
  out.set("fileKinds", fileKinds);
  out.set("openTypes", PageOpenTypes());
  out.set("captions", PageTexts(kPageCaptions));
  out.set("names", PageTexts(kPageNames));
  val cellNames = val::array();
  for (const char* name : kCellNames) cellNames.call<void>("push", std::string(name));
  out.set("cellNames", cellNames);
  out.set("undoCaption", std::string(steps::kUndo));
  out.set("redoCaption", std::string(steps::kRedo));
  return out;
}

// One run of the program behind the page.
class Page {
 public:
  // A text longer than an edit holds is cut as an edit cuts it.
  val SetText(const std::string& name, const val& text) {
    return OutcomeValue(session_.SetText(ControlNamed(name), TextOf(text, io::kMaxTextLength)));
  }
  val SetCell(int column, int row, const val& text) {
    return OutcomeValue(session_.SetCell(column, row, TextOf(text, io::kMaxTextLength)));
  }
  val SetCheck(const std::string& name, bool checked) {
    return OutcomeValue(session_.SetCheck(ControlNamed(name), checked));
  }
  val StepSpin(const std::string& name, int steps) {
    return OutcomeValue(session_.StepSpin(ControlNamed(name), steps));
  }
  val LeaveSpin(const std::string& name) { return OutcomeValue(session_.LeaveSpin(ControlNamed(name))); }

  // "Konstrukce" and the opening of a file or a link run in slices, the
  // first at once: each returns the outcome once the action has ended, else
  // null, and ContinuePress goes on with the next slice until it returns the
  // outcome, or AbortPress stops it.
  val Construct() {
    session_.StartConstruct();
    return ContinuePress();
  }
  val ContinuePress() {
    const std::optional<Outcome> outcome = session_.ContinuePress(kPressSliceNanoseconds);
    return outcome ? OutcomeValue(*outcome) : val::null();
  }
  val AbortPress() { return OutcomeValue(session_.AbortPress()); }
  val Clear() { return OutcomeValue(session_.Clear()); }
  val Click(int column, int row) { return OutcomeValue(session_.Click(column, row)); }
  // A block or a file one element past the limit is enough for the core to
  // refuse a larger one.
  val Paste(const val& text, int column, int row) {
    return OutcomeValue(session_.Paste(TextOf(text, io::kMaxInputBytes + 1), column, row));
  }
  val UseFitAsFunction() { return OutcomeValue(session_.UseFitAsFunction()); }
  val OpenFile(const val& name, const val& bytes) {
    const std::optional<Outcome> refused =
        session_.StartOpenFile(TextOf(name, io::kMaxTextLength), BytesOf(bytes, io::kMaxInputBytes + 1));
    return refused ? OutcomeValue(*refused) : ContinuePress();
  }

  // A lesson from a link's fragment (the text after "#lekce="): as a file
  // of it is opened; a link that is no lesson changes nothing.
  val OpenLink(const val& payload) {
    const std::optional<Outcome> refused = session_.StartOpenLink(TextOf(payload, io::kMaxLinkLength + 1));
    return refused ? OutcomeValue(*refused) : ContinuePress();
  }
  // The lesson as it stands as a link's fragment carries it, or why it
  // cannot be saved.
  val LessonLink() const {
    const SavedFile lesson = session_.SaveLesson();
    val out = Saved(lesson);
    out.set("fragment", lesson.error.empty() ? io::LessonLinkFragment(lesson.bytes) : std::string());
    return out;
  }

  // The lesson's file, downloaded: the work unchanged from now on.
  val SaveLesson() {
    const SavedFile lesson = session_.SaveLesson();
    if (lesson.error.empty()) session_.LessonSaved();
    return Saved(lesson);
  }
  val SavePoints() const { return Saved(session_.SavePoints()); }

  // The texts of the edits and spin edits, the check boxes, and the table:
  // its column count, fixed columns and every cell it keeps.
  val GetPanel() const {
    const Panel& panel = session_.GetPanel();
    val texts = val::object();
    val checks = val::object();
    for (const PanelControlEntry& entry : kPanelControlList) {
      if (const std::string* text = TextOf(panel, entry.control)) texts.set(std::string(entry.name), *text);
      if (const bool* check = CheckOf(panel, entry.control)) checks.set(std::string(entry.name), *check);
    }
    const PointGrid& grid = panel.table;
    val table = val::object();
    table.set("colCount", grid.ColCount());
    table.set("fixedCols", grid.FixedCols());
    val cells = val::array();
    val marks = val::array();
    for (int column = 0; column < grid.ColCount(); ++column) {
      val pair = val::array();
      val markPair = val::array();
      for (int row = 0; row < PointGrid::kRowCount; ++row) {
        pair.call<void>("push", grid.Cell(column, row));
        const NumberMark mark = grid.Mark(column, row);
        val item = val::object();
        item.set("kind", std::string(MarkName(mark.kind)));
        item.set("note", mark.note);
        markPair.call<void>("push", item);
      }
      cells.call<void>("push", pair);
      marks.call<void>("push", markPair);
    }
    table.set("cells", cells);
    // How each cell is marked, and why.
    table.set("marks", marks);
    val out = val::object();
    out.set("texts", texts);
    out.set("checks", checks);
    out.set("grid", table);
    return out;
  }

  // The surface as the canvas takes it: red, green, blue, opaque.
  val Pixels() {
    const Surface& image = session_.State().Image;
    rgba_.resize(static_cast<std::size_t>(image.Width()) * image.Height() * 4);
    std::uint8_t* out = rgba_.data();
    for (std::int32_t row = 0; row < image.Height(); ++row) {
      for (std::int32_t column = 0; column < image.Width(); ++column, out += 4) {
        const Rgb pixel = image.Pixel(column, row);
        out[0] = pixel.red;
        out[1] = pixel.green;
        out[2] = pixel.blue;
        out[3] = 255;
      }
    }
    session_.SurfaceShown();
    return val(emscripten::typed_memory_view(rgba_.size(), rgba_.data()));
  }

  val Undo() { return OutcomeValue(session_.Undo()); }
  val Redo() { return OutcomeValue(session_.Redo()); }
  void EndTyping() { session_.EndTyping(); }
  // What "Zpět" and "Znovu" would do, and whether there is work to lose.
  val History() const {
    val out = val::object();
    out.set("canUndo", session_.CanUndo());
    out.set("canRedo", session_.CanRedo());
    out.set("undoLabel", session_.UndoLabel());
    out.set("redoLabel", session_.RedoLabel());
    return out;
  }
  bool ChangedWork() const { return session_.ChangedWork(); }

  std::string FitSummary() const { return session_.FitSummary(); }
  // The text of a fit control: its help, then the last fit in words; only
  // its help while there is no fit.
  std::string FitToolTip(const std::string& name) const { return help::FitToolTip(name, session_.FitSummary()); }
  bool HasFit() const { return session_.HasFit(); }
  std::string PictureDescription() const { return session_.PictureDescription(); }
  std::string ResultText(const std::string& localeSeparator, int digits) const {
    return session_.ResultText(localeSeparator, digits);
  }
  std::string ResultHtml(int digits) const { return session_.ResultHtml(digits); }
  val ChooseDegree(int degree) {
    session_.StartChooseDegree(degree);
    return ContinuePress();
  }

  // The page's own thread never computes the exact solution: it hands the
  // job to its worker (exactReport) and shows the sheet, copies it and
  // saves the report with the worker's answer; meanwhile the sheet has a
  // note in its place. The job's bytes tell which lesson an answer is for.
  val ExactJob() const {
    const std::optional<exact::ExactJob> job = session_.ExactJob();
    return job ? Bytes(exact::EncodeJob(*job)) : val::null();
  }
  std::string PendingResultHtml(int digits) const { return session_.PendingResultHtml(digits); }
  std::string ResultHtmlOf(int digits, const val& report) const {
    return session_.ResultHtml(digits, ReportOf(report));
  }
  std::string ResultTextOf(const std::string& localeSeparator, int digits, const val& report) const {
    return session_.ResultText(localeSeparator, digits, ReportOf(report));
  }
  // "Uložit zprávu": the report of --report.
  val ReportJsonOf(const val& report) const { return Bytes(session_.ReportJson(ReportOf(report))); }

 private:
  // The worker's answer; none for a lesson without a fit.
  static std::optional<exact::ExactReport> ReportOf(const val& report) {
    if (report.isNull()) return std::nullopt;
    std::optional<exact::ExactReport> decoded = exact::DecodeReport(AllBytesOf(report));
    if (!decoded) throw std::invalid_argument("not an exact report");
    return decoded;
  }

  static val Saved(const SavedFile& file) {
    val out = val::object();
    out.set("bytes", Bytes(file.bytes));
    out.set("notices", NoticesValue(Notices(file)));
    return out;
  }

  Session session_;
  std::vector<std::uint8_t> rgba_;
};

// The worker's work: the exact report of a job of ExactJob, as bytes.
val ExactReportOf(const val& job) {
  const std::optional<exact::ExactJob> decoded = exact::DecodeJob(AllBytesOf(job));
  if (!decoded) throw std::invalid_argument("not an exact job");
  return Bytes(exact::EncodeReport(exact::MakeExactReport(*decoded)));
}

// The formula check's timing, in the page's milliseconds.
class FormulaCheck {
 public:
  void KeyDown(bool modifier) { timing_.KeyDown(modifier); }
  void KeyUp(bool modifier, bool autoRepeat, double now) { timing_.KeyUp(modifier, autoRepeat, Ms(now)); }
  void Left(double now) { timing_.Left(Ms(now)); }
  void Typed(double now) { timing_.Typed(Ms(now)); }
  // The time the check is due, or null.
  val Due() const {
    const std::optional<std::int64_t> due = timing_.Due();
    return due ? val(static_cast<double>(*due)) : val::null();
  }
  void Checked() { timing_.Checked(); }

 private:
  static std::int64_t Ms(double now) { return static_cast<std::int64_t>(now); }

  FormulaCheckTiming timing_;
};

// Why a number's text is marked; empty when it is wholly a number.
std::string NumberNote(const std::string& text) { return NotANumberNote(text); }
// A control's help with the note of its mark in front.
std::string NotedHelp(const std::string& name, const std::string& note) { return help::NotedDescription(name, note); }
bool IsSpinTyping(const std::string& text) { return IsSpinText(text); }
// What is wrong with a formula and the usual fix; empty when it is sound.
std::string FormulaDiagnosisText(const std::string& text) { return FormulaNote(text); }

}  // namespace

EMSCRIPTEN_BINDINGS(aproximace) {
  emscripten::function("layout", &Layout);
  emscripten::function("numberNote", &NumberNote);
  emscripten::function("notedDescription", &NotedHelp);
  emscripten::function("isSpinText", &IsSpinTyping);
  emscripten::function("diagnoseFormula", &FormulaDiagnosisText);
  emscripten::function("exactReport", &ExactReportOf);
  emscripten::class_<FormulaCheck>("FormulaCheckTiming")
      .constructor<>()
      .function("keyDown", &FormulaCheck::KeyDown)
      .function("keyUp", &FormulaCheck::KeyUp)
      .function("left", &FormulaCheck::Left)
      .function("typed", &FormulaCheck::Typed)
      .function("due", &FormulaCheck::Due)
      .function("checked", &FormulaCheck::Checked);
  emscripten::class_<Page>("Page")
      .constructor<>()
      .function("setText", &Page::SetText)
      .function("setCell", &Page::SetCell)
      .function("setCheck", &Page::SetCheck)
      .function("stepSpin", &Page::StepSpin)
      .function("leaveSpin", &Page::LeaveSpin)
      .function("construct", &Page::Construct)
      .function("continuePress", &Page::ContinuePress)
      .function("abortPress", &Page::AbortPress)
      .function("clear", &Page::Clear)
      .function("click", &Page::Click)
      .function("paste", &Page::Paste)
      .function("useFitAsFunction", &Page::UseFitAsFunction)
      .function("chooseDegree", &Page::ChooseDegree)
      .function("exactJob", &Page::ExactJob)
      .function("pendingResultHtml", &Page::PendingResultHtml)
      .function("resultHtmlOf", &Page::ResultHtmlOf)
      .function("resultTextOf", &Page::ResultTextOf)
      .function("reportJsonOf", &Page::ReportJsonOf)
      .function("openFile", &Page::OpenFile)
      .function("openLink", &Page::OpenLink)
      .function("lessonLink", &Page::LessonLink)
      .function("saveLesson", &Page::SaveLesson)
      .function("savePoints", &Page::SavePoints)
      .function("undo", &Page::Undo)
      .function("redo", &Page::Redo)
      .function("endTyping", &Page::EndTyping)
      .function("history", &Page::History)
      .function("changedWork", &Page::ChangedWork)
      .function("panel", &Page::GetPanel)
      .function("pixels", &Page::Pixels)
      .function("fitSummary", &Page::FitSummary)
      .function("fitToolTip", &Page::FitToolTip)
      .function("hasFit", &Page::HasFit)
      .function("pictureDescription", &Page::PictureDescription)
      .function("resultText", &Page::ResultText)
      .function("resultHtml", &Page::ResultHtml);
}

}  // namespace aprox::web
