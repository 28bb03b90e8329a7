// The page's binding to the core: the control panel's layout, and one
// session whose actions the page forwards, each returning what to show.
// Texts cross as UTF-8; file contents as bytes (Uint8Array).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numeric>
#include <optional>
#include <span>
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
#include "io/io_limits.h"
#include "io/lesson_link.h"
#include "io/table_block.h"
#include "io/text_length.h"
#include "panel/edit_mark.h"
#include "panel/panel_control.h"
#include "panel/panel_layout.h"
#include "panel/spin_text.h"
#include "session/file_kinds.h"
#include "session/formula_check_timing.h"
#include "session/session.h"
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

// The boxes to show one after another; the page has no beep.
val NoticesValue(std::vector<Notice> notices) {
  std::erase_if(notices, [](const Notice& notice) { return notice.kind == Notice::Kind::Beep; });
  return ArrayOf(notices);
}

// What an action changed: the controls to show anew by their names.
struct OutcomeView {
  bool surfaceChanged = false;
  val changed = val::undefined();
  bool fitChanged = false;
  val notices = val::undefined();
};

OutcomeView OutcomeValue(const Outcome& outcome) {
  return {outcome.surfaceChanged, ArrayOf(outcome.changed, NameOf), outcome.fitChanged, NoticesValue(Notices(outcome))};
}

// A file to download, or the boxes that say why there is none; a lesson's
// link carries its fragment as well.
struct SavedView {
  val bytes = val::undefined();
  val notices = val::undefined();
  std::string fragment;
};

struct HistoryView {
  bool canUndo = false;
  bool canRedo = false;
  std::string undoLabel;
  std::string redoLabel;
};

// The table: its column count, fixed columns, every cell it keeps and how
// each cell is marked, and why; column by column.
struct GridView {
  int colCount = 0;
  int fixedCols = 0;
  val cells = val::undefined();
  val marks = val::undefined();
};

// The texts of the edits and spin edits and the check boxes by the
// controls' names, the notes of the number edits' marks (empty for none),
// and the table.
struct PanelView {
  val texts = val::undefined();
  val checks = val::undefined();
  val notes = val::undefined();
  GridView grid;
};

std::string CssColor(Rgb rgb) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text.data();
}

// A control of the panel as laid out, with its help.
struct ControlView {
  std::string name;
  layout::ControlKind kind{};
  std::string text;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int tab = 0;
  int minimum = 0;
  int maximum = 0;
  std::string fill;
  std::string labelFor;
  std::string accessibleName;
  std::string description;
};

ControlView ControlValue(int index) {
  const auto i = static_cast<std::size_t>(index);
  const layout::ControlLayout& c = layout::kPanelControls[i];
  const char* field = layout::FieldNamedBy(c.name);
  return {.name = c.name,
          .kind = c.kind,
          .text = c.text,
          .left = c.left,
          .top = c.top,
          .width = c.width,
          .height = c.height,
          .tab = c.tab,
          .minimum = c.minimum,
          .maximum = c.maximum,
          .fill = CssColor(c.fill),
          .labelFor = field ? field : "",
          .accessibleName = help::kPanelHelp[i].accessibleName,
          .description = help::kPanelHelp[i].description};
}

// A control whose value the session holds.
struct HeldControlView {
  std::string name;
  layout::ControlKind kind{};
  bool holdsNumber = false;
};

// The help of one of the page's other controls, by its id; only some show
// it as their tooltip.
struct OtherHelpView {
  std::string name;
  std::string accessibleName;
  std::string description;
  bool toolTip = false;
};

struct DigitChoiceView {
  int digits = 0;
  std::string caption;
};

struct FileKindView {
  FileKind kind{};
  std::string mediaType;
  std::string downloadName;
};

// A text of the page's element of the id.
struct PageTextView {
  std::string id;
  std::string text;
};

val PageTexts(std::span<const PageText> texts) {
  return ArrayOf(texts, [](const PageText& text) { return PageTextView{text.id, text.text}; });
}

std::string Text(const char* text) { return text; }

// The control panel as laid out: each control with its place, caption, Tab
// place and help; the windows' captions and help; the plot's size; the
// page's own texts and limits.
struct LayoutView {
  val controls = val::undefined();
  // The controls whose value the session holds, in the session's order.
  val heldControls = val::undefined();
  val fitControls = val::undefined();
  int panelWidth = 0;
  int panelHeight = 0;
  std::string panelCaption;
  std::string plotCaption;
  std::string helpHtml;
  val otherHelp = val::undefined();
  val digitChoices = val::undefined();
  std::string degreeLink;
  int imageSize = 0;
  std::string notANumberColor;
  std::string emptyCellColor;
  double maxInputBytes = 0;
  double maxTextLength = 0;
  std::string appTitle;
  std::string pageFailed;
  std::string linkFromDisk;
  std::string computing;
  std::string abortCaption;
  std::string abortHelp;
  int typingStepPauseMs = 0;
  std::string discardQuestion;
  std::string discardYes;
  std::string discardNo;
  val fileKinds = val::undefined();
  std::string openTypes;
  val captions = val::undefined();
  val names = val::undefined();
  val cellNames = val::undefined();
  std::string undoCaption;
  std::string redoCaption;
};

// The help of the page's other controls (the page has no element for some
// of the desktop's, such as the plot's panel). The plot has no tooltip, so
// that nothing covers the picture.
val OtherHelp() {
  val out = val::array();
  const auto add = [&out](std::span<const help::ControlHelp> entries, bool withToolTip) {
    for (const help::ControlHelp& entry : entries) {
      out.call<void>("push", OtherHelpView{entry.name, entry.accessibleName, entry.description, withToolTip});
    }
  };
  add(help::kPageCommandHelp, true);
  add(help::kResultHelp, true);
  add(help::kHelpHelp, false);
  add(help::kPlotHelp, false);
  return out;
}

LayoutView Layout() {
  return {
      .controls = ArrayOf(static_cast<int>(layout::kPanelControls.size()), ControlValue),
      .heldControls = ArrayOf(kPanelControlList,
                              [](const PanelControlEntry& entry) {
                                return HeldControlView{std::string(entry.name), entry.kind, entry.holdsNumber};
                              }),
      .fitControls = ArrayOf(help::kFitControls, Text),
      .panelWidth = layout::kPanelClientWidth,
      .panelHeight = layout::kPanelClientHeight,
      .panelCaption = layout::kPanelCaption,
      .plotCaption = layout::kPlotCaption,
      .helpHtml = help::HelpDocument(help::kPageKeys, help::kPageCommandHelp),
      .otherHelp = OtherHelp(),
      .digitChoices = ArrayOf(kDigitChoices,
                              [](const DigitChoice& choice) {
                                return DigitChoiceView{choice.digits, std::string(choice.caption)};
                              }),
      .degreeLink = std::string(kDegreeLink),
      .imageSize = kImageSize,
      .notANumberColor = CssColor(kNotANumberColor),
      .emptyCellColor = CssColor(kEmptyCellColor),
      .maxInputBytes = static_cast<double>(io::kMaxInputBytes),
      .maxTextLength = static_cast<double>(io::kMaxTextLength),
      .appTitle = std::string(kAppTitle),
      .pageFailed = std::string(kPageFailed),
      .linkFromDisk = std::string(kLinkFromDisk),
      .computing = std::string(kComputing),
      .abortCaption = std::string(kAbortCaption),
      .abortHelp = std::string(kAbortHelp),
      .typingStepPauseMs = kTypingStepPauseMs,
      .discardQuestion = std::string(kDiscardQuestion),
      .discardYes = std::string(kDiscardYes),
      .discardNo = std::string(kDiscardNo),
      .fileKinds = ArrayOf(kFileKinds,
                           [](const FileKindEntry& entry) {
                             return FileKindView{entry.kind, entry.mediaType, entry.downloadName};
                           }),
      .openTypes = PageOpenTypes(),
      .captions = PageTexts(kPageCaptions),
      .names = PageTexts(kPageNames),
      .cellNames = ArrayOf(kCellNames, Text),
      .undoCaption = std::string(steps::kUndo),
      .redoCaption = std::string(steps::kRedo),
  };
}

// One run of the program behind the page.
class Page {
 public:
  // A text longer than an edit holds is cut as an edit cuts it.
  OutcomeView SetText(const std::string& name, const val& text) {
    return OutcomeValue(session_.SetText(ControlNamed(name), TextOf(text, io::kMaxTextLength)));
  }
  OutcomeView SetCell(int column, int row, const val& text) {
    return OutcomeValue(session_.SetCell(column, row, TextOf(text, io::kMaxTextLength)));
  }
  OutcomeView SetCheck(const std::string& name, bool checked) {
    return OutcomeValue(session_.SetCheck(ControlNamed(name), checked));
  }
  OutcomeView StepSpin(const std::string& name, int steps) {
    return OutcomeValue(session_.StepSpin(ControlNamed(name), steps));
  }
  OutcomeView LeaveSpin(const std::string& name) { return OutcomeValue(session_.LeaveSpin(ControlNamed(name))); }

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
    return outcome ? val(OutcomeValue(*outcome)) : val::null();
  }
  OutcomeView AbortPress() { return OutcomeValue(session_.AbortPress()); }
  OutcomeView Clear() { return OutcomeValue(session_.Clear()); }
  OutcomeView Click(int column, int row) { return OutcomeValue(session_.Click(column, row)); }
  // A block or a file one element past the limit is enough for the core to
  // refuse a larger one.
  OutcomeView Paste(const val& text, int column, int row) {
    return OutcomeValue(session_.Paste(TextOf(text, io::kMaxInputBytes + 1), column, row));
  }
  OutcomeView UseFitAsFunction() { return OutcomeValue(session_.UseFitAsFunction()); }
  val OpenFile(const val& name, const val& bytes) {
    const std::optional<Outcome> refused =
        session_.StartOpenFile(TextOf(name, io::kMaxTextLength), BytesOf(bytes, io::kMaxInputBytes + 1));
    return refused ? val(OutcomeValue(*refused)) : ContinuePress();
  }

  // A lesson from a link's fragment (the text after "#lekce="): as a file
  // of it is opened; a link that is no lesson changes nothing.
  val OpenLink(const val& payload) {
    const std::optional<Outcome> refused = session_.StartOpenLink(TextOf(payload, io::kMaxLinkLength + 1));
    return refused ? val(OutcomeValue(*refused)) : ContinuePress();
  }
  // The lesson as it stands as a link's fragment carries it, or why it
  // cannot be saved.
  SavedView LessonLink() const {
    const SavedFile lesson = session_.SaveLesson();
    SavedView out = Saved(lesson);
    if (lesson.error.empty()) out.fragment = io::LessonLinkFragment(lesson.bytes);
    return out;
  }

  // The lesson's file, downloaded: the work unchanged from now on.
  SavedView SaveLesson() {
    const SavedFile lesson = session_.SaveLesson();
    if (lesson.error.empty()) session_.LessonSaved();
    return Saved(lesson);
  }
  SavedView SavePoints() const { return Saved(session_.SavePoints()); }

  // The session's panel; its texts and checks by the controls' names.
  PanelView GetPanel() const {
    const Panel& panel = session_.GetPanel();
    val texts = val::object();
    val checks = val::object();
    val notes = val::object();
    for (const PanelControlEntry& entry : kPanelControlList) {
      if (const std::string* text = TextOf(panel, entry.control)) texts.set(std::string(entry.name), *text);
      if (const bool* check = CheckOf(panel, entry.control)) checks.set(std::string(entry.name), *check);
      if (entry.holdsNumber) notes.set(std::string(entry.name), EditMark(panel, entry.control).note);
    }
    const PointGrid& grid = panel.table;
    const auto cells = [&grid](int column) {
      return ArrayOf(PointGrid::kRowCount, [&grid, column](int row) { return grid.Cell(column, row); });
    };
    const auto marks = [&grid](int column) {
      return ArrayOf(PointGrid::kRowCount, [&grid, column](int row) { return grid.Mark(column, row); });
    };
    return {texts,
            checks,
            notes,
            {grid.ColCount(), grid.FixedCols(), ArrayOf(grid.ColCount(), cells), ArrayOf(grid.ColCount(), marks)}};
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

  OutcomeView Undo() { return OutcomeValue(session_.Undo()); }
  OutcomeView Redo() { return OutcomeValue(session_.Redo()); }
  void EndTyping() { session_.EndTyping(); }
  // What "Zpět" and "Znovu" would do, and whether there is work to lose.
  HistoryView History() const {
    return {session_.CanUndo(), session_.CanRedo(), session_.UndoLabel(), session_.RedoLabel()};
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

  static SavedView Saved(const SavedFile& file) { return {Bytes(file.bytes), NoticesValue(Notices(file)), {}}; }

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
  using emscripten::value_object;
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
  // A beep never reaches the page.
  enum_<Notice::Kind>("NoticeKind")
      .value("ErrorBox", Notice::Kind::ErrorBox)
      .value("MessageBox", Notice::Kind::MessageBox);
  enum_<FileKind>("FileKind")
      .value("Lesson", FileKind::Lesson)
      .value("Points", FileKind::Points)
      .value("Picture", FileKind::Picture)
      .value("Report", FileKind::Report);
  value_object<Notice>("Notice")
      .field("kind", &Notice::kind)
      .field("title", &Notice::title)
      .field("text", &Notice::text);
  value_object<NumberMark>("NumberMark").field("kind", &NumberMark::kind).field("note", &NumberMark::note);
  value_object<OutcomeView>("Outcome")
      .field("surfaceChanged", &OutcomeView::surfaceChanged)
      .field("changed", &OutcomeView::changed)
      .field("fitChanged", &OutcomeView::fitChanged)
      .field("notices", &OutcomeView::notices);
  value_object<SavedView>("SavedFile")
      .field("bytes", &SavedView::bytes)
      .field("notices", &SavedView::notices)
      .field("fragment", &SavedView::fragment);
  value_object<HistoryView>("History")
      .field("canUndo", &HistoryView::canUndo)
      .field("canRedo", &HistoryView::canRedo)
      .field("undoLabel", &HistoryView::undoLabel)
      .field("redoLabel", &HistoryView::redoLabel);
  value_object<GridView>("Grid")
      .field("colCount", &GridView::colCount)
      .field("fixedCols", &GridView::fixedCols)
      .field("cells", &GridView::cells)
      .field("marks", &GridView::marks);
  value_object<PanelView>("Panel")
      .field("texts", &PanelView::texts)
      .field("checks", &PanelView::checks)
      .field("notes", &PanelView::notes)
      .field("grid", &PanelView::grid);
  value_object<ControlView>("Control")
      .field("name", &ControlView::name)
      .field("kind", &ControlView::kind)
      .field("text", &ControlView::text)
      .field("left", &ControlView::left)
      .field("top", &ControlView::top)
      .field("width", &ControlView::width)
      .field("height", &ControlView::height)
      .field("tab", &ControlView::tab)
      .field("minimum", &ControlView::minimum)
      .field("maximum", &ControlView::maximum)
      .field("fill", &ControlView::fill)
      .field("labelFor", &ControlView::labelFor)
      .field("accessibleName", &ControlView::accessibleName)
      .field("description", &ControlView::description);
  value_object<HeldControlView>("HeldControl")
      .field("name", &HeldControlView::name)
      .field("kind", &HeldControlView::kind)
      .field("holdsNumber", &HeldControlView::holdsNumber);
  value_object<OtherHelpView>("OtherHelp")
      .field("name", &OtherHelpView::name)
      .field("accessibleName", &OtherHelpView::accessibleName)
      .field("description", &OtherHelpView::description)
      .field("toolTip", &OtherHelpView::toolTip);
  value_object<DigitChoiceView>("DigitChoice")
      .field("digits", &DigitChoiceView::digits)
      .field("caption", &DigitChoiceView::caption);
  value_object<FileKindView>("FileKindEntry")
      .field("kind", &FileKindView::kind)
      .field("mediaType", &FileKindView::mediaType)
      .field("downloadName", &FileKindView::downloadName);
  value_object<PageTextView>("PageText").field("id", &PageTextView::id).field("text", &PageTextView::text);
  value_object<LayoutView>("Layout")
      .field("controls", &LayoutView::controls)
      .field("heldControls", &LayoutView::heldControls)
      .field("fitControls", &LayoutView::fitControls)
      .field("panelWidth", &LayoutView::panelWidth)
      .field("panelHeight", &LayoutView::panelHeight)
      .field("panelCaption", &LayoutView::panelCaption)
      .field("plotCaption", &LayoutView::plotCaption)
      .field("helpHtml", &LayoutView::helpHtml)
      .field("otherHelp", &LayoutView::otherHelp)
      .field("digitChoices", &LayoutView::digitChoices)
      .field("degreeLink", &LayoutView::degreeLink)
      .field("imageSize", &LayoutView::imageSize)
      .field("notANumberColor", &LayoutView::notANumberColor)
      .field("emptyCellColor", &LayoutView::emptyCellColor)
      .field("maxInputBytes", &LayoutView::maxInputBytes)
      .field("maxTextLength", &LayoutView::maxTextLength)
      .field("appTitle", &LayoutView::appTitle)
      .field("pageFailed", &LayoutView::pageFailed)
      .field("linkFromDisk", &LayoutView::linkFromDisk)
      .field("computing", &LayoutView::computing)
      .field("abortCaption", &LayoutView::abortCaption)
      .field("abortHelp", &LayoutView::abortHelp)
      .field("typingStepPauseMs", &LayoutView::typingStepPauseMs)
      .field("discardQuestion", &LayoutView::discardQuestion)
      .field("discardYes", &LayoutView::discardYes)
      .field("discardNo", &LayoutView::discardNo)
      .field("fileKinds", &LayoutView::fileKinds)
      .field("openTypes", &LayoutView::openTypes)
      .field("captions", &LayoutView::captions)
      .field("names", &LayoutView::names)
      .field("cellNames", &LayoutView::cellNames)
      .field("undoCaption", &LayoutView::undoCaption)
      .field("redoCaption", &LayoutView::redoCaption);
  emscripten::function("layout", &Layout);
  emscripten::function("notedDescription", &NotedHelp);
  emscripten::function("isSpinText", &IsSpinTyping);
  emscripten::function("pastesAsBlock", &PastesAsBlock);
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
