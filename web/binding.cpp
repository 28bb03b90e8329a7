// The page's binding to the core: the core's own records and the layout's
// numbers, registered as they are, and one session whose actions the page
// forwards, each returning what to show. Texts cross as UTF-8; file
// contents as bytes (Uint8Array); lists as plain arrays (ArrayOf).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/number_note.h"
#include "exact/exact_job.h"
#include "formula/diagnose.h"
#include "help/control_help.h"
#include "help/formula_note.h"
#include "help/help_document.h"
#include "help/plot_description.h"
#include "io/io_limits.h"
#include "io/lesson_link.h"
#include "io/table_block.h"
#include "io/text_length.h"
#include "panel/edit_mark.h"
#include "panel/panel_control.h"
#include "panel/panel_layout.h"
#include "panel/radio_pair.h"
#include "panel/spin_text.h"
#include "session/file_kinds.h"
#include "session/formula_check_timing.h"
#include "session/session.h"
#include "session/typing_pause.h"
#include "sheet/degree_link.h"
#include "sheet/result_html.h"
#include "texts/discard_question.h"
#include "texts/page_texts.h"
#include "texts/step_names.h"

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

// A list as a plain JavaScript array of its elements' values, so that no
// handle into the core's memory is left for the page to delete.
template <class Range, class Convert = std::identity>
val ArrayOf(const Range& items, Convert convert = {}) {
  val out = val::array();
  for (const auto& item : items) out.call<void>("push", convert(item));
  return out;
}

// The array of convert(0), …, convert(count - 1).
template <class Convert>
val ArrayOf(int count, Convert convert) {
  std::vector<int> indices(static_cast<std::size_t>(count));
  std::iota(indices.begin(), indices.end(), 0);
  return ArrayOf(indices, convert);
}

std::string CssColor(Rgb rgb) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text.data();
}

// A record of the core as the page reads it. Only the core hands records to
// the page, never the page to the core, so that a field's setter does
// nothing; a field may be read through a function where embind has no type
// for the member (a C string, a view) or where a list would otherwise reach
// the page as a handle into the core's memory.
template <class Record>
class RecordOf {
 public:
  explicit RecordOf(const char* name) : object_(name) {}

  template <class Value>
  RecordOf& Field(const char* name, Value Record::*member) {
    object_.field(name, member);
    return *this;
  }
  // A C string or a view, as a text.
  template <auto Member>
  RecordOf& Text(const char* name) {
    return Field(name, &MemberText<Member>);
  }
  template <class Value>
  RecordOf& Field(const char* name, Value (*read)(const Record&)) {
    object_.field(name, read, &Unwritten<Value>);
    return *this;
  }

 private:
  template <auto Member>
  static std::string MemberText(const Record& record) {
    return std::string(record.*Member);
  }
  template <class Value>
  static void Unwritten(Record& /*record*/, Value /*value*/) {}

  emscripten::value_object<Record> object_;
};

// The controls an action changed, to show anew, by their names.
val ChangedNames(const Outcome& outcome) { return ArrayOf(outcome.changed, NameOf); }
val NoticesOf(const Outcome& outcome) { return ArrayOf(Notices(outcome)); }

// A file to download, or the boxes that say why there is none.
val FileBytes(const SavedFile& file) { return Bytes(file.bytes); }
val NoticesOf(const SavedFile& file) { return ArrayOf(Notices(file)); }

std::string Text(const char* text) { return text; }

// A control of the panel as laid out, with its help.
std::string FillOf(const layout::ControlLayout& control) { return CssColor(control.fill); }
// The field a label names; empty for none.
std::string LabelledField(const layout::ControlLayout& control) {
  const char* field = layout::FieldNamedBy(control.name);
  return field ? field : "";
}
const help::ControlHelp& HelpOf(const layout::ControlLayout& control) {
  return *std::find_if(help::kPanelHelp.begin(), help::kPanelHelp.end(), [&control](const help::ControlHelp& entry) {
    return std::string_view(entry.name) == control.name;
  });
}
std::string AccessibleNameOf(const layout::ControlLayout& control) { return HelpOf(control).accessibleName; }
std::string DescriptionOf(const layout::ControlLayout& control) { return HelpOf(control).description; }

// The panel's texts and checks by the controls' names, the notes of the
// number edits' marks (empty for none): the page finds a control's value by
// the control's name (panel/panel_control.h), not by the member that holds
// it.
val TextsOf(const Panel& panel) {
  val out = val::object();
  for (const PanelControlEntry& entry : kPanelControlList) {
    if (const std::string* text = TextOf(panel, entry.control)) out.set(std::string(entry.name), *text);
  }
  return out;
}
val ChecksOf(const Panel& panel) {
  val out = val::object();
  for (const PanelControlEntry& entry : kPanelControlList) {
    if (const bool* check = CheckOf(panel, entry.control)) out.set(std::string(entry.name), *check);
  }
  return out;
}
val NotesOf(const Panel& panel) {
  val out = val::object();
  for (const PanelControlEntry& entry : kPanelControlList) {
    if (entry.holdsNumber) out.set(std::string(entry.name), EditMark(panel, entry.control).note);
  }
  return out;
}

// The table: its row and column counts, fixed columns, every cell it keeps and how
// each cell is marked, and why; column by column. The grid keeps its cells
// to itself and has no empty state, which embind's records need.
val GridOf(const Panel& panel) {
  const PointGrid& grid = panel.table;
  const auto cells = [&grid](int column) {
    return ArrayOf(PointGrid::kRowCount, [&grid, column](int row) { return grid.Cell(column, row); });
  };
  const auto marks = [&grid](int column) {
    return ArrayOf(PointGrid::kRowCount, [&grid, column](int row) { return grid.Mark(column, row); });
  };
  val out = val::object();
  out.set("rowCount", PointGrid::kRowCount);
  out.set("colCount", grid.ColCount());
  out.set("fixedCols", grid.FixedCols());
  out.set("cells", ArrayOf(grid.ColCount(), cells));
  out.set("marks", ArrayOf(grid.ColCount(), marks));
  return out;
}

// The control panel as laid out, each control with its place, caption, Tab
// place and help; the help of the page's other controls, the ones shown as
// tooltips apart (the page has no element for some of the desktop's, such
// as the plot's panel, and the plot has no tooltip, so that nothing covers
// the picture); the windows' captions and help; the page's own texts. Its
// numbers are the module's constants.
val Layout() {
  val out = val::object();
  out.set("controls", ArrayOf(layout::kPanelControls));
  // The controls whose value the session holds, in the session's order.
  out.set("heldControls", ArrayOf(kPanelControlList));
  out.set("fitControls", ArrayOf(help::kFitControls, Text));
  out.set("panelCaption", Text(layout::kPanelCaption));
  out.set("plotCaption", Text(layout::kPlotCaption));
  out.set("helpHtml", help::HelpDocument(help::kPageKeys, help::kPageCommandHelp));
  const auto joined = [](auto first, auto second) {
    val list = ArrayOf(first);
    for (const auto& entry : second) list.call<void>("push", entry);
    return list;
  };
  out.set("toolTipHelp", joined(help::kPageCommandHelp, help::kResultHelp));
  out.set("otherHelp", joined(help::kHelpHelp, help::kPlotHelp));
  out.set("digitChoices", ArrayOf(kDigitChoices));
  out.set("notANumberColor", CssColor(kNotANumberColor));
  out.set("emptyCellColor", CssColor(kEmptyCellColor));
  out.set("appTitle", std::string(kAppTitle));
  out.set("pageFailed", std::string(kPageFailed));
  out.set("linkFromDisk", std::string(kLinkFromDisk));
  out.set("computing", std::string(kComputing));
  out.set("abortCaption", std::string(kAbortCaption));
  out.set("abortHelp", std::string(kAbortHelp));
  out.set("discardQuestion", std::string(kDiscardQuestion));
  out.set("discardYes", std::string(kDiscardYes));
  out.set("discardNo", std::string(kDiscardNo));
  out.set("fileKinds", ArrayOf(kFileKinds));
  out.set("openTypes", PageOpenTypes());
  out.set("captions", ArrayOf(kPageCaptions));
  out.set("names", ArrayOf(kPageNames));
  out.set("cellNames", ArrayOf(kCellNames, Text));
  out.set("undoCaption", std::string(steps::kUndo));
  out.set("redoCaption", std::string(steps::kRedo));
  return out;
}

// One run of the program behind the page.
class Page {
 public:
  // A text longer than an edit holds is cut as an edit cuts it.
  Outcome SetText(const std::string& name, const val& text) {
    return session_.SetText(ControlNamed(name), TextOf(text, io::kMaxTextLength));
  }
  Outcome SetCell(int column, int row, const val& text) {
    return session_.SetCell(column, row, TextOf(text, io::kMaxTextLength));
  }
  Outcome SetCheck(const std::string& name, bool checked) { return session_.SetCheck(ControlNamed(name), checked); }
  Outcome StepSpin(const std::string& name, int steps) { return session_.StepSpin(ControlNamed(name), steps); }
  Outcome LeaveSpin(const std::string& name) { return session_.LeaveSpin(ControlNamed(name)); }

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
    return outcome ? val(*outcome) : val::null();
  }
  Outcome AbortPress() { return session_.AbortPress(); }
  Outcome Clear() { return session_.Clear(); }
  Outcome Click(int column, int row) { return session_.Click(column, row); }
  // A block or a file one element past the limit is enough for the core to
  // refuse a larger one.
  Outcome Paste(const val& text, int column, int row) {
    return session_.Paste(TextOf(text, io::kMaxInputBytes + 1), column, row);
  }
  Outcome UseFitAsFunction() { return session_.UseFitAsFunction(); }
  val OpenFile(const val& name, const val& bytes) {
    const std::optional<Outcome> refused =
        session_.StartOpenFile(TextOf(name, io::kMaxTextLength), BytesOf(bytes, io::kMaxInputBytes + 1));
    return refused ? val(*refused) : ContinuePress();
  }

  // A lesson from a link's fragment (the text after "#lekce="): as a file
  // of it is opened; a link that is no lesson changes nothing.
  val OpenLink(const val& payload) {
    const std::optional<Outcome> refused = session_.StartOpenLink(TextOf(payload, io::kMaxLinkLength + 1));
    return refused ? val(*refused) : ContinuePress();
  }
  // The link to the page at the address that opens the lesson as it stands
  // (the link as the file's bytes), or why it cannot be saved.
  SavedFile LessonLink(const std::string& address) const {
    SavedFile lesson = session_.SaveLesson();
    if (lesson.error.empty()) {
      const std::string link = io::LessonLink(address, lesson.bytes);
      lesson.bytes.assign(link.begin(), link.end());
    }
    return lesson;
  }

  // The lesson's file, downloaded: the work unchanged from now on.
  SavedFile SaveLesson() {
    SavedFile lesson = session_.SaveLesson();
    if (lesson.error.empty()) session_.LessonSaved();
    return lesson;
  }
  SavedFile SavePoints() const { return session_.SavePoints(); }

  Panel GetPanel() const { return session_.GetPanel(); }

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

  Outcome Undo() { return session_.Undo(); }
  Outcome Redo() { return session_.Redo(); }
  void EndTyping() { session_.EndTyping(); }
  // What "Zpět" and "Znovu" would do, and whether there is work to lose.
  bool CanUndo() const { return session_.CanUndo(); }
  bool CanRedo() const { return session_.CanRedo(); }
  std::string UndoLabel() const { return session_.UndoLabel(); }
  std::string RedoLabel() const { return session_.RedoLabel(); }
  bool ChangedWork() const { return session_.ChangedWork(); }

  // The text of a fit control: its help, then the last fit in words; only
  // its help while there is no fit.
  std::string FitToolTip(const std::string& name) const { return help::FitToolTip(name, session_.FitSummary()); }
  bool HasFit() const { return session_.HasFit(); }
  // The plot's description: what it drew, then its help.
  std::string PlotDescription() const { return help::PlotDescription(session_.PictureDescription()); }
  // The checked state and Tab stop of a radio button of the panel.
  RadioState RadioStateOf(const std::string& name) const { return aprox::RadioStateOf(session_.GetPanel(), name); }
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

// When a field's typing ends as one step, in the page's milliseconds.
class TypingSteps {
 public:
  void Typed(double now) { pause_.Typed(static_cast<std::int64_t>(now)); }
  void Left() { pause_.Left(); }
  // The time the pause runs out, or null.
  val Due() const {
    const std::optional<std::int64_t> due = pause_.Due();
    return due ? val(static_cast<double>(*due)) : val::null();
  }
  bool Ends(double now) { return pause_.Ends(static_cast<std::int64_t>(now)); }

 private:
  TypingPause pause_;
};

// The degree a link of the result sheet chooses, or null.
val DegreeOfSheetLink(const val& link) {
  const std::optional<int> degree = DegreeOfLink(TextOf(link, io::kMaxTextLength));
  return degree ? val(*degree) : val::null();
}

// The lesson's fragment of an address's fragment that carries a lesson, or
// null; of a longer one only what the page hands to openLink is taken.
val LessonLinkPayloadOf(const val& addressFragment) {
  const std::string hash = TextOf(addressFragment, io::kLessonLinkKey.size() + io::kMaxLinkLength + 1);
  const std::optional<std::string_view> payload = io::LessonLinkPayload(hash);
  return payload ? val(std::string(*payload)) : val::null();
}

// A control's help with the note of its mark in front.
std::string NotedHelp(const std::string& name, const std::string& note) { return help::NotedDescription(name, note); }
bool IsSpinTyping(const std::string& text) { return IsSpinText(text); }
// Whether a text pasted into a cell goes to the table as a block.
bool PastesAsBlock(const val& text, bool editorHoldsCellText) {
  return io::PastesAsBlock(TextOf(text, io::kMaxInputBytes + 1), editorHoldsCellText);
}
// What is wrong with a formula and the usual fix; empty when it is sound.
std::string FormulaDiagnosisText(const std::string& text) { return FormulaNote(text); }

}  // namespace

EMSCRIPTEN_BINDINGS(aproximace) {
  using emscripten::enum_;
  using layout::ControlKind;
  enum_<ControlKind>("ControlKind")
      .value("Label", ControlKind::Label)
      .value("Shape", ControlKind::Shape)
      .value("SpinEdit", ControlKind::SpinEdit)
      .value("Button", ControlKind::Button)
      .value("StringGrid", ControlKind::StringGrid)
      .value("Edit", ControlKind::Edit)
      .value("RadioButton", ControlKind::RadioButton)
      .value("CheckBox", ControlKind::CheckBox);
  enum_<MarkKind>("MarkKind")
      .value("None", MarkKind::None)
      .value("NotANumber", MarkKind::NotANumber)
      .value("EmptyCell", MarkKind::EmptyCell);
  enum_<Notice::Kind>("NoticeKind")
      .value("ErrorBox", Notice::Kind::ErrorBox)
      .value("MessageBox", Notice::Kind::MessageBox)
      .value("Beep", Notice::Kind::Beep);
  enum_<FileKind>("FileKind")
      .value("Lesson", FileKind::Lesson)
      .value("Points", FileKind::Points)
      .value("Picture", FileKind::Picture)
      .value("Report", FileKind::Report);
  RecordOf<Notice>("Notice").Field("kind", &Notice::kind).Field("title", &Notice::title).Field("text", &Notice::text);
  RecordOf<RadioState>("RadioState").Field("checked", &RadioState::checked).Field("tabStop", &RadioState::tabStop);
  RecordOf<NumberMark>("NumberMark").Field("kind", &NumberMark::kind).Field("note", &NumberMark::note);
  RecordOf<Outcome>("Outcome")
      .Field("surfaceChanged", &Outcome::surfaceChanged)
      .Field("changed", ChangedNames)
      .Field("fitChanged", &Outcome::fitChanged)
      .Field("notices", NoticesOf);
  RecordOf<SavedFile>("SavedFile").Field("bytes", FileBytes).Field("notices", NoticesOf);
  RecordOf<Panel>("Panel")
      .Field("texts", TextsOf)
      .Field("checks", ChecksOf)
      .Field("notes", NotesOf)
      .Field("grid", GridOf);
  using layout::ControlLayout;
  RecordOf<ControlLayout>("ControlLayout")
      .Text<&ControlLayout::name>("name")
      .Field("kind", &ControlLayout::kind)
      .Text<&ControlLayout::text>("text")
      .Field("left", &ControlLayout::left)
      .Field("top", &ControlLayout::top)
      .Field("width", &ControlLayout::width)
      .Field("height", &ControlLayout::height)
      .Field("tab", &ControlLayout::tab)
      .Field("minimum", &ControlLayout::minimum)
      .Field("maximum", &ControlLayout::maximum)
      .Field("fill", FillOf)
      .Field("labelFor", LabelledField)
      .Field("accessibleName", AccessibleNameOf)
      .Field("description", DescriptionOf);
  RecordOf<PanelControlEntry>("PanelControlEntry")
      .Text<&PanelControlEntry::name>("name")
      .Field("kind", &PanelControlEntry::kind)
      .Field("holdsNumber", &PanelControlEntry::holdsNumber);
  RecordOf<help::ControlHelp>("ControlHelp")
      .Text<&help::ControlHelp::name>("name")
      .Text<&help::ControlHelp::accessibleName>("accessibleName")
      .Text<&help::ControlHelp::description>("description");
  RecordOf<DigitChoice>("DigitChoice").Field("digits", &DigitChoice::digits).Text<&DigitChoice::caption>("caption");
  RecordOf<FileKindEntry>("FileKindEntry")
      .Field("kind", &FileKindEntry::kind)
      .Text<&FileKindEntry::mediaType>("mediaType")
      .Text<&FileKindEntry::downloadName>("downloadName");
  RecordOf<PageText>("PageText").Text<&PageText::id>("id").Text<&PageText::text>("text");
  // The layout's numbers.
  using emscripten::constant;
  constant("panelWidth", layout::kPanelClientWidth);
  constant("panelHeight", layout::kPanelClientHeight);
  constant("imageSize", kImageSize);
  constant("maxInputBytes", static_cast<double>(io::kMaxInputBytes));
  constant("maxTextLength", static_cast<double>(io::kMaxTextLength));
  emscripten::function("layout", &Layout);
  emscripten::function("notedDescription", &NotedHelp);
  emscripten::function("isSpinText", &IsSpinTyping);
  emscripten::function("pastesAsBlock", &PastesAsBlock);
  emscripten::function("degreeOfLink", &DegreeOfSheetLink);
  emscripten::function("lessonLinkPayload", &LessonLinkPayloadOf);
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
  emscripten::class_<TypingSteps>("TypingPause")
      .constructor<>()
      .function("typed", &TypingSteps::Typed)
      .function("left", &TypingSteps::Left)
      .function("due", &TypingSteps::Due)
      .function("ends", &TypingSteps::Ends);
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
      .function("canUndo", &Page::CanUndo)
      .function("canRedo", &Page::CanRedo)
      .function("undoLabel", &Page::UndoLabel)
      .function("redoLabel", &Page::RedoLabel)
      .function("changedWork", &Page::ChangedWork)
      .function("panel", &Page::GetPanel)
      .function("pixels", &Page::Pixels)
      .function("fitToolTip", &Page::FitToolTip)
      .function("hasFit", &Page::HasFit)
      .function("plotDescription", &Page::PlotDescription)
      .function("radioState", &Page::RadioStateOf);
}

}  // namespace aprox::web
