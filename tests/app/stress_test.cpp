// A long run of random user actions on the real windows: clicks anywhere on
// the plot with any button, hostile texts typed or pasted into every edit and
// table cell (decimal commas too), spin values out of range, the check boxes
// and radio buttons, "Konstrukce" and "Vymaž graf", blocks pasted into the
// table (also into a cell's open editor), lessons and point sets opened (good
// ones and every kind of bad one) and saved, the help and the result window
// with its switch and "Použít jako f(x)", Shift+Tab and Enter. The program
// must not crash or hang, every box it shows must carry one of its own texts,
// a file or block it refuses changes nothing, the count of mouse points stays
// within the point array, the table agrees with the point count, its cells'
// marks with their texts, and the surface keeps its size.
//
// The run is seeded; the seed is printed, and APROX_STRESS_SEED repeats a run
// (APROX_STRESS_ACTIONS changes its length, APROX_STRESS_TRACE=1 prints every
// action before it runs, for a run that crashes; APROX_STRESS_RSS_EVERY=N
// prints the resident memory every N actions, for scripts/soak).
#include <malloc.h>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "application.h"
#include "base/number_note.h"
#include "base/text_to_real.h"
#include "commands/fit_result.h"
#include "companion_windows.h"
#include "help_window.h"
#include "io/table_block.h"
#include "lesson_files.h"
#include "program_fixture.h"
#include "result_window.h"
#include "spin_edit.h"
#include "string_grid.h"
#include "texts/discard_question.h"

namespace aprox::test {

namespace {

constexpr std::uint64_t kDefaultSeed = 271828;
constexpr int kDefaultActions = 5000;

// Every text a box of the program may show: its own messages, and the
// error box's texts of the three arithmetic faults.
const char* const kMessageTexts[] = {
    "Není zadán dostatek bodů",
    "Chybny vyraz",
    "Chybne cislo",
    "Chybný výraz",
    "Dělení nulou",
    "Nepřípustný základ reálné mocniny",
    "Nepřípustný argument logaritmu",
    "Nedefinovaný tangens",
    "Záporný argument odmocniny",
    "Nepřípustný argument arcsin",
    "Nepřípustný argument arccos",
    "Nepřípustný argument faktoriálu",
    kNoFitToUse.data(),
    kOverflowedFitToUse.data(),
};
const char* const kFaultTexts[] = {
    "Floating point overflow.",
    "Floating point division by zero.",
    "Invalid floating point operation.",
};
bool IsOneOf(const QString& text, const auto& texts) {
  return std::any_of(std::begin(texts), std::end(texts),
                     [&](const char* known) { return text == QString::fromUtf8(known); });
}

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  bool ok = false;
  const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? value : fallback;
}

// This process's resident memory in kB, or 0 where /proc does not say. The
// allocator first hands back the free memory it still holds, so that what is
// measured is memory in use, not the allocator's slack of the moment.
long ResidentKb() {
  malloc_trim(0);
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

// The random source: a fixed engine, and draws that do not depend on the
// standard library's distributions, so a seed means the same run everywhere.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}
  // 0 .. n-1
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Percent(int p) { return Below(100) < p; }
  template <class T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(N)))];
  }

 private:
  std::mt19937_64 engine_;
};

// ---- texts a user might type -------------------------------------------

QString Digits(Dice& dice, int count) {
  QString text;
  for (int i = 0; i < count; ++i) text += QChar(u'0' + dice.Below(10));
  return text;
}

// Numbers of every size, beyond the range of a 64-bit real and below it,
// and texts that only look like numbers.
QString NumberText(Dice& dice) {
  // clang-format off
  static const char* const kSpecial[] = {
      "1e400", "-1e309", "1e308", "-1e308", "1.7976931348623157e308", "1.7976931348623159e308",
      "-1.8e308", "4.9e-324", "2.5e-324", "1e-400", "-1e-320", "2.2250738585072014e-308",
      "0", "-0", "+0", "0.0", "1", "-1", "3", "-3", "6", "0.001", "1e-15", "1e15",
      "99999999999999999999999999999", "nan", "NaN", "inf", "-inf", "infinity", "0x10", "0x1p3",
      " 5", "5 ", "  -2.5", "1,5", "1.2.3", "--1", "+-1", "+", "-", ".", "e5", "1e", "1e+", "1e-",
      "1.", ".5", "-.5", "1e5x", "3abc", "", "   ", "1e2147483648", "1e-2147483649",
  };
  // clang-format on
  switch (dice.Below(4)) {
    case 0: return QString::fromLatin1(dice.Pick(kSpecial));
    case 1:  // an ordinary bound
      return QString::number(dice.Between(-20, 20)) + (dice.Percent(30) ? "." + Digits(dice, 2) : QString());
    default: {  // sign, mantissa, exponent anywhere from tiny to huge
      QString text = dice.Percent(40) ? "-" : (dice.Percent(10) ? "+" : "");
      text += Digits(dice, dice.Between(1, 20));
      if (dice.Percent(50)) text += "." + Digits(dice, dice.Between(0, 20));
      if (dice.Percent(70)) {
        text += dice.Percent(50) ? "e" : "E";
        if (dice.Percent(50)) text += "-";
        text += QString::number(dice.Between(0, 420));
      }
      return text;
    }
  }
}

QString Garbage(Dice& dice, int length) {
  static const char16_t kChars[] =
      u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
      u"+-*/^()[]{}.,;:!?@#$%&_=<>|~'\"\\ "
      u"čřžýáíéůúěšďťňČŘŽÝÁÍÉŮÚĚŠäöüß€§°";
  QString text;
  for (int i = 0; i < length; ++i) text += QChar(kChars[dice.Below(static_cast<int>(std::size(kChars)) - 1)]);
  return text;
}

// clang-format off
const char* const kFunctions[] = {"abs", "sin", "sqr", "sqrt", "cos", "arctan", "arcsin", "arccos",
                                  "exp", "ln",  "tan", "fa"};
// clang-format on

QString FormulaAtom(Dice& dice) {
  // clang-format off
  static const char* const kNumbers[] = {"0", "1", "2", "3", "0.5", "1,5", "10", "100", "1000", "3.14159", "0.0001",
                                         "170", "171", "99999999999999999999"};
  // clang-format on
  static const char* const kVariables[] = {"x", "X", "x", "x", "k", "n", "r", "s", "t", "y", "z", "pi", "PI"};
  return QString::fromLatin1(dice.Percent(50) ? dice.Pick(kNumbers) : dice.Pick(kVariables));
}

// A formula of the language: numbers, variables, the constant, the five
// operators, parentheses, unary signs and the twelve functions.
QString ValidFormula(Dice& dice, int depth) {
  static const char kOperators[] = "+-*/^";
  QString text;
  const int terms = dice.Between(1, depth > 0 ? 3 : 1);
  for (int term = 0; term < terms; ++term) {
    if (term > 0) text += QChar::fromLatin1(kOperators[dice.Below(5)]);
    if (depth <= 0) {
      text += FormulaAtom(dice);
      continue;
    }
    switch (dice.Below(6)) {
      case 0:
      case 1: text += FormulaAtom(dice); break;
      case 2: text += QString::fromLatin1(dice.Pick(kFunctions)) + "(" + ValidFormula(dice, depth - 1) + ")"; break;
      case 3: text += "(" + ValidFormula(dice, depth - 1) + ")"; break;
      case 4: text += QString(dice.Percent(70) ? "(-" : "(+") + ValidFormula(dice, depth - 1) + ")"; break;
      default: text += QString::fromLatin1(dice.Pick(kFunctions)) + "(" + FormulaAtom(dice) + ")"; break;
    }
  }
  if (dice.Percent(10)) text.prepend(dice.Percent(50) ? "-" : "+");
  return text;
}

// Formulas that are valid, that fail for some x, and that cannot be read.
QString FormulaText(Dice& dice) {
  // clang-format off
  static const char* const kKnown[] = {
      "1.00*x^2-0.02*x+1.00", "x", "sin(x)", "1/x", "ln(x)", "sqrt(x)", "arcsin(x)", "arccos(x)",
      "tan(x)", "fa(x)", "x^0.5", "(-x)^0.5", "exp(1000*x)", "exp(exp(exp(x)))", "x^1000", "fa(170)",
      "fa(171)", "10^400", "2^x^x^x", "ln(0)", "0/0", "x/0", "tan(pi/2)", "sqr(sqr(sqr(sqr(1000))))",
      ")x(", "x)", "(x", "()", "x+", "*x", "2x", "x2", "2pi", "pi(2)", "1..2", "1.2.3", "1,,5", ".5", "5.",
      "--x", "x*-1", "sinx", "abs x", "e", "1e5", "p", "pix", "+", "-", "sqrt(-1)", "ln(-x*x)",
  };
  // clang-format on
  switch (dice.Below(9)) {
    case 0: return QString::fromLatin1(dice.Pick(kKnown));
    case 1: {  // deep parentheses, balanced or not
      const int depth = dice.Between(50, 400);
      QString text = QString(depth, u'(') + FormulaAtom(dice) + QString(depth - (dice.Percent(20) ? 1 : 0), u')');
      return text;
    }
    case 2: {  // hundreds of operators
      static const char kOperators[] = "+-*/^";
      QString text = "x";
      const int count = dice.Between(100, 300);
      for (int i = 0; i < count; ++i) text += QChar::fromLatin1(kOperators[dice.Below(5)]) + FormulaAtom(dice);
      return text;
    }
    case 3:
    case 4: {  // a valid formula with one fault put in
      // clang-format off
      static const char* const kIntruders[] = {"d", "g", "h", "j", "m", "u", "v", "w", "č", "ř", "é", " ", "\t",
                                               "(", ")", "..", ",", "^", "e5", "sin", "q", "#", "ž"};
      // clang-format on
      QString text = ValidFormula(dice, 3);
      text.insert(dice.Below(static_cast<int>(text.size()) + 1), QString::fromUtf8(dice.Pick(kIntruders)));
      return text;
    }
    default: return ValidFormula(dice, dice.Between(0, 5));
  }
}

QString HostileText(Dice& dice);

// What the window, domain and table edits get: mostly ordinary numbers, so
// that many presses of "Konstrukce" get as far as the formula, then numbers
// of every size, then anything at all. An ordinary number is low for a lower
// bound and high for an upper one, with some overlap (a reversed range ends
// the axes in a fault).
QString BoundText(Dice& dice, bool lower) {
  const int roll = dice.Below(100);
  if (roll < 75) {
    const int whole = lower ? dice.Between(-20, 2) : dice.Between(-2, 20);
    if (!dice.Percent(30)) return QString::number(whole);
    return QString::number(whole) + (dice.Percent(50) ? "." : ",") + Digits(dice, 2);
  }
  if (roll < 93) return NumberText(dice);
  return HostileText(dice);
}

// Any text at all: numbers, formulas, garbage, nothing, or a great deal.
QString HostileText(Dice& dice) {
  switch (dice.Below(6)) {
    case 0: return NumberText(dice);
    case 1: return FormulaText(dice);
    case 2: return Garbage(dice, dice.Between(1, 30));
    case 3: return {};
    case 4: return Garbage(dice, dice.Between(500, 5000));
    default: return QString(dice.Between(300, 3000), QChar(u'0' + dice.Below(10)));
  }
}

// ---- blocks and files a user might bring --------------------------------

QString PlainNumber(Dice& dice, QChar decimal) {
  QString text = QString::number(dice.Between(-20, 20));
  if (dice.Percent(50)) text += decimal + Digits(dice, dice.Between(1, 3));
  return text;
}

// A block as a spreadsheet puts it on the clipboard: two rows or one point
// per line, maybe with names first; points: how many.
QString BlockText(Dice& dice, int points) {
  const bool names = dice.Percent(30);
  const QChar decimal = dice.Percent(30) ? u',' : u'.';
  QStringList lines;
  if (dice.Percent(50)) {
    QStringList xs, ys;
    if (names) xs << "x", ys << "y";
    for (int i = 0; i < points; ++i) xs << PlainNumber(dice, decimal), ys << PlainNumber(dice, decimal);
    lines << xs.join(u'\t') << ys.join(u'\t');
  } else {
    if (names) lines << "x\ty";
    for (int i = 0; i < points; ++i) lines << PlainNumber(dice, decimal) + u'\t' + PlainNumber(dice, decimal);
  }
  return lines.join(u'\n') + (dice.Percent(50) ? "\n" : "");
}

struct FileCase {
  const char* kind;
  QString suffix;  // ".json" or ".csv"
  QByteArray bytes;
  bool good = false;  // opening it must succeed
  bool folder = false;
};

QByteArray JsonText(const QString& text) {
  QString quoted = text;
  quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
  for (QChar& c : quoted) {
    if (c < u' ') c = u' ';
  }
  return '"' + quoted.toUtf8() + '"';
}

QByteArray GoodLesson(Dice& dice) {
  QByteArrayList keys{"\"aproximace\": 1"};
  if (dice.Percent(70)) keys << "\"formula\": " + JsonText(dice.Percent(70) ? FormulaText(dice) : HostileText(dice));
  if (dice.Percent(60)) {
    keys << "\"domain\": [" + JsonText(BoundText(dice, true)) + ", " + JsonText(BoundText(dice, false)) + "]";
  }
  if (dice.Percent(60)) {
    keys << "\"window\": {\"x\": [" + JsonText(BoundText(dice, true)) + ", " + JsonText(BoundText(dice, false)) +
                "], \"y\": [" + JsonText(BoundText(dice, true)) + ", " + JsonText(BoundText(dice, false)) + "]}";
  }
  const int count = dice.Between(2, 15);
  if (dice.Percent(70)) keys << "\"pointCount\": " + QByteArray::number(count);
  if (dice.Percent(70)) keys << "\"degree\": " + QByteArray::number(dice.Between(1, 10));
  if (dice.Percent(70)) {
    QByteArrayList pairs;
    for (int i = dice.Between(0, std::min(count + 3, 15)); i > 0; --i) {
      pairs << "[" + JsonText(BoundText(dice, true)) + ", " + JsonText(BoundText(dice, false)) + "]";
    }
    keys << "\"table\": [" + pairs.join(", ") + "]";
  }
  if (dice.Percent(50)) {
    const auto flag = [&dice] { return QByteArray(dice.Percent(50) ? "true" : "false"); };
    keys << "\"draw\": {\"points\": " + flag() + ", \"function\": " + flag() + ", \"fit\": " + flag() + "}";
  }
  if (dice.Percent(50)) keys << QByteArray("\"input\": ") + (dice.Percent(50) ? "\"mouse\"" : "\"table\"");
  if (dice.Percent(40)) {
    QByteArrayList clicked;
    for (int i = dice.Between(0, 12); i > 0; --i) {
      clicked << "[" + QByteArray::number(dice.Between(-300, 300) / 100.0) + ", " +
                     QByteArray::number(dice.Between(-100, 600) / 100.0) + "]";
    }
    keys << "\"clicked\": [" + clicked.join(", ") + "]";
  }
  if (dice.Percent(20)) keys << "\"poznamka\": \"neznámý klíč\"";
  return "{\n  " + keys.join(",\n  ") + "\n}\n";
}

QByteArray PointLines(Dice& dice, int points, char separator) {
  const QChar decimal = separator != ',' && dice.Percent(40) ? u',' : u'.';
  QByteArray text = dice.Percent(50) ? QByteArray("x") + separator + "y\n" : QByteArray();
  for (int i = 0; i < points; ++i) {
    text += PlainNumber(dice, decimal).toUtf8() + separator + PlainNumber(dice, decimal).toUtf8() + "\n";
    if (dice.Percent(10)) text += "\n";
  }
  return text;
}

// A lesson or a point set: a good one, or one with a fault of one kind.
FileCase MakeFile(Dice& dice) {
  static const char kSeparators[] = {';', '\t', ','};
  const char separator = kSeparators[dice.Below(3)];
  switch (dice.Below(19)) {
    case 0:
    case 1:
    case 2: return {"lesson", ".json", GoodLesson(dice), true};
    case 3:
    case 4: return {"point set", ".csv", PointLines(dice, dice.Between(2, 15), separator), true};
    case 5:
      return {"point set with a line that is no point", ".csv",
              PointLines(dice, 3, ';') + "1;" + Garbage(dice, dice.Between(1, 8)).toUtf8() + "x\n" +
                  PointLines(dice, 2, ';')};
    case 6: return {"point set of 16 points", ".csv", PointLines(dice, 16, separator)};
    case 7: return {"point set not in UTF-8", ".csv", "x;y\n1;2\n\xff\xfe;3\n4;5\n"};
    case 8: {
      QByteArray lesson = GoodLesson(dice);
      lesson.truncate(dice.Between(1, static_cast<int>(lesson.size()) - 2));
      return {"broken lesson", ".json", lesson};
    }
    case 9: {
      static const char* const kWrong[] = {R"({"pointCount": "5"})",
                                           R"({"pointCount": 16})",
                                           R"({"degree": 0})",
                                           R"({"degree": 11})",
                                           R"({"formula": 5})",
                                           R"({"table": [["1"]]})",
                                           R"({"table": [[1, 2]]})",
                                           R"({"draw": {"fit": "ano"}})",
                                           R"({"input": "klávesnice"})",
                                           R"({"clicked": [["1", "2"]]})",
                                           R"({"window": {"x": ["1"]}})",
                                           R"([1, 2])",
                                           R"({"aproximace": 2})",
                                           R"({"domain": "-3;3"})"};
      return {"lesson with a wrong value", ".json", dice.Pick(kWrong)};
    }
    case 10:
      return {"lesson larger than 1 MB", ".json", "{\"formula\": \"" + QByteArray(1024 * 1024 + 16, 'x') + "\"}"};
    case 11: return {"folder", ".json", {}, false, true};
    case 12: return {"empty point set", ".csv", dice.Percent(50) ? QByteArray() : QByteArray("x;y\n")};
    case 13:
      return {"point set with old Mac line ends", ".csv",
              PointLines(dice, dice.Between(2, 15), separator).replace('\n', '\r')};
    case 14: {
      const QString text = QString::fromUtf8(PointLines(dice, dice.Between(2, 15), separator));
      return {"point set in UTF-16 without a byte-order mark", ".csv",
              QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)};
    }
    case 15: return {"lesson with a key twice", ".json", R"({"degree": 2, "formula": "x", "degree": 3})"};
    case 16:
      // Whatever an unknown key holds is ignored.
      return {"lesson with anything under an unknown key", ".json",
              "{\"later\": [1e999, {\"a\": 1, \"b\": -1e400}, [[[]]]], " + GoodLesson(dice).mid(1), true};
    case 17:
      return {"point set with markup and control sequences", ".csv",
              "x;y\n1;2\n<a href=\"file:///\"><h1>\x1b]0;x\x07\x1b[2J</h1></a>;3\n"};
    default: return {"lesson in bytes that are no text", ".json", "{\"formula\": \"\xc3\x28\"}"};
  }
}

QString Shown(const QString& text) {
  QString shown = text.left(40);
  shown.replace(u'\t', QStringLiteral("\\t")).replace(u'\n', QStringLiteral("\\n"));
  if (text.size() > 40) shown += QStringLiteral("...(%1 chars)").arg(text.size());
  return '"' + shown + '"';
}

QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return QStringLiteral("nothing");
  return QString::fromLatin1(focus->metaObject()->className()) + " " + focus->objectName() + " in " +
         (focus->parentWidget() ? focus->parentWidget()->objectName() : QString());
}

QString ButtonName(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return "left";
    case Qt::RightButton: return "right";
    case Qt::MiddleButton: return "middle";
    case Qt::BackButton: return "back";
    default: return "forward";
  }
}

// ---- the run -----------------------------------------------------------

// One run of random actions on one start of the program. Each action checks
// what the user can see right after it; a failed check names the seed, the
// action's index and the action.
class StressRun {
 public:
  StressRun(Program& program, BoxCatcher& boxes, std::uint64_t seed, int actions)
      : program_(program),
        boxes_(boxes),
        dice_(seed),
        seed_(seed),
        actions_(actions),
        trace_(qEnvironmentVariableIsSet("APROX_STRESS_TRACE")) {}

  void Run();
  void RecoverAndConstruct();
  void PrintSummary();

  int Actions() const { return done_; }
  int Refused() const { return refused_; }

 private:
  TControl_Panel& Panel() { return program_.Panel(); }
  ProgramState& State() { return program_.State(); }
  TCompanionWindows& Companions() { return program_.Companions(); }
  const LessonFiles& Files() const { return program_.Files(); }
  TImage* Image() { return program_.Plot().Image1; }
  bool Failed() const { return QTest::currentTestFailed(); }
  // Counts the boxes seen so far by their text and has the catcher forget
  // them: a long run keeps no record that grows with it.
  void TallyBoxes();

  // Starts an action: counts it and names it for the checks.
  void Begin(const QString& what);
  // The checks after every action; boxesAllowed: how many boxes it may show.
  void CheckAfter(int boxesAllowed);
  const SeenBox* NewBox() const;
  QString NewBoxText(std::size_t from) const;
  QByteArray Where(const char* what) const;

  // The user brings the control panel to the front before using it.
  void UsePanel();
  void TypeKeys(QWidget* target, const QString& text);

  void RandomAction();
  void ClickImage();
  void DoubleClickImage();
  // whole: the text replaces the edit's text, typed or pasted.
  void TypeIntoEdit(QLineEdit* edit, const QString& text, bool whole = false);
  void EditCell();
  void TypeIntoSpin(TSpinEdit* spin);
  void ToggleCheckBox();
  void SwitchRadio();
  void PressConstruct();
  void PressClear();
  void MendTheWindow();
  void PasteBlock();
  void OpenFile();
  void SaveAndReopen();
  void CompanionWindow();
  void SwitchResiduals();
  void UseFitAsFunction();
  void ShiftTab();
  void EnterOnAButton();
  // Everything a refused file or block must leave as it was.
  QStringList PanelSnapshot();
  std::vector<std::uint8_t> PictureBytes() const;
  TResultWindow* ResultWindow() { return Companions().ResultWindow(); }
  // Sets a sane graph window and presses "Konstrukce", then clicks until the
  // point array is full and a few times more.
  void FillThePoints();

  Program& program_;
  BoxCatcher& boxes_;
  Dice dice_;
  std::uint64_t seed_;
  int actions_;
  bool trace_;

  int done_ = 0;
  int clicks_ = 0;
  int refused_ = 0;
  int burst_ = 0;
  std::size_t boxesBefore_ = 0;
  // The action may show a box of the files and the table, whose text names
  // a file, a line or a key.
  bool fileBoxes_ = false;
  QString action_;
  QTemporaryDir files_;
  int fileNumber_ = 0;
  std::map<QString, int> perText_;
  std::size_t boxesSeen_ = 0;
};

QByteArray StressRun::Where(const char* what) const {
  return QStringLiteral("seed %1, action %2 (%3): %4")
      .arg(seed_)
      .arg(done_)
      .arg(action_, QString::fromUtf8(what))
      .toUtf8();
}

// What the event loop does while the user moves to the next action: posted
// events, and the deletion of closed editors.
void Idle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void StressRun::Begin(const QString& what) {
  Idle();
  ++done_;
  action_ = what;
  fileBoxes_ = false;
  boxesBefore_ = boxes_.Seen().size();
  if (trace_) {
    std::fprintf(stderr, "stress %d: %s [boxes %zu, points %d]\n", done_, what.toUtf8().constData(), boxesBefore_,
                 State().PointCount);
    std::fflush(stderr);
  }
}

QString StressRun::NewBoxText(std::size_t from) const {
  return boxes_.Seen().size() > from ? boxes_.Seen()[from].text : QString();
}

const SeenBox* StressRun::NewBox() const {
  return boxes_.Seen().size() > boxesBefore_ ? &boxes_.Seen().back() : nullptr;
}

void StressRun::CheckAfter(int boxesAllowed) {
  const std::size_t shown = boxes_.Seen().size() - boxesBefore_;
  QVERIFY2(shown <= static_cast<std::size_t>(boxesAllowed), Where("more boxes than the action can raise"));
  for (std::size_t i = boxesBefore_; i < boxes_.Seen().size(); ++i) {
    const SeenBox& box = boxes_.Seen()[i];
    if (trace_) std::fprintf(stderr, "  box \"%s\"\n", box.text.toUtf8().constData());
    // Before a file replaces changed work of a file, the question, answered "Zahodit".
    if (fileBoxes_ && box.text == QString::fromUtf8(kDiscardQuestion)) continue;
    const bool message = IsOneOf(box.text, kMessageTexts) || (fileBoxes_ && !box.text.isEmpty());
    const bool fault = IsOneOf(box.text, kFaultTexts);
    QVERIFY2(message || fault, Where(("a box with a text of no one's making: " + box.text).toUtf8().constData()));
    QVERIFY2(box.icon == (fault ? QMessageBox::Critical : QMessageBox::NoIcon), Where("box with the wrong icon"));
    QVERIFY2(box.title == QStringLiteral("Aproximace"), Where("box with the wrong title"));
    QVERIFY2(box.buttons == QMessageBox::StandardButtons(QMessageBox::Ok), Where("box without its one OK button"));
    QVERIFY2(box.format == Qt::PlainText, Where("a box that could show its text as rich text"));
    const bool control = std::any_of(box.text.begin(), box.text.end(),
                                     [](QChar c) { return c != u'\n' && c.category() == QChar::Other_Control; });
    QVERIFY2(!control, Where("a box showing a control character"));
  }
  QVERIFY2(QApplication::activeModalWidget() == nullptr, Where("a modal window is still open"));
  QVERIFY2(State().PointCount >= 0 && State().PointCount <= kBufferSize, Where("PointCount out of 0..801"));
  QVERIFY2(State().Image.Width() == kImageSize && State().Image.Height() == kImageSize, Where("surface resized"));
  QVERIFY2(Image()->size() == QSize(kImageSize, kImageSize), Where("image resized"));
  QVERIFY2(!program_.GetSession().ImageRepaint().RepaintDue(), Where("the picture did not reach the screen"));
  QVERIFY2(Panel().isVisible() && program_.Plot().isVisible(), Where("a window closed"));
  QVERIFY2(Panel().RadioButton1->isChecked() != Panel().RadioButton2->isChecked(), Where("radio buttons"));
  // The table always shows the point count's columns plus the label column.
  const long long columns = std::clamp(static_cast<long long>(Panel().SpinEdit1->Value()) + 1, 1LL,
                                       static_cast<long long>(PointTableModel::kMaxColCount));
  QVERIFY2(Panel().StringGrid1->ColCount() == columns, Where("table size differs from the point count"));
  // The cells of the points (the first few) say how a press reads them: an
  // empty one as 0, one that is not wholly a number by its leading part.
  const TStringGrid* grid = Panel().StringGrid1;
  for (int column = std::max(grid->FixedCols(), 1); column < std::min(grid->ColCount(), 21); ++column) {
    for (int row = 0; row < 2; ++row) {
      const std::string note = PointCellMark(grid->Cells(column, row).toStdString()).note;
      QVERIFY2(grid->model()->index(row, column).data(Qt::ToolTipRole).toString() == QString::fromStdString(note),
               Where("a cell's mark differs from its text"));
    }
  }
}

void StressRun::UsePanel() {
  if (Panel().isActiveWindow()) return;
  Panel().activateWindow();
  QVERIFY2(QTest::qWaitForWindowActive(&Panel()), Where("the control panel cannot be activated"));
}

// Key by key, as typed; characters beyond ASCII arrive as text, as from a
// keyboard layout that has them. Each key goes to the focus widget of the
// moment, as it would (typing into a cell opens its editor).
void StressRun::TypeKeys(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    QWidget* to = target ? target : QApplication::focusWidget();
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      QTest::keyClick(to, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, to, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

void StressRun::Run() {
  // Once in the run the points are filled up to the array's end. The place
  // does not depend on the run's length, so a shorter run with the same seed
  // is the start of the longer one.
  const int fillAt = dice_.Between(kDefaultActions / 5, kDefaultActions / 2);
  bool filled = false;
  const int rssEvery = static_cast<int>(EnvNumber("APROX_STRESS_RSS_EVERY", 0));
  int nextRss = 0;
  const auto sampleRss = [&] {
    if (rssEvery <= 0 || done_ < nextRss) return;
    TallyBoxes();
    std::printf("stress rss: %d actions, %ld kB\n", done_, ResidentKb());
    std::fflush(stdout);
    nextRss = (done_ / rssEvery + 1) * rssEvery;
  };
  sampleRss();
  while (done_ < actions_ && !Failed()) {
    if (!filled && done_ >= fillAt) {
      filled = true;
      FillThePoints();
    } else if (burst_ > 0) {
      --burst_;
      ClickImage();
    } else {
      RandomAction();
    }
    if (!Failed() && done_ % 250 == 0)
      QVERIFY2(ShowsSurface(*Image(), State().Image), Where("the image shows other pixels"));
    sampleRss();
  }
}

void StressRun::RandomAction() {
  QLineEdit* const edits[] = {Panel().Edit1,  Panel().EditDX1, Panel().EditDX2, Panel().EditX1,
                              Panel().EditX2, Panel().EditY1,  Panel().EditY2};
  const int roll = dice_.Below(115);
  if (roll >= 100) {
    switch (roll) {
      case 100:
      case 101:
      case 102: return PasteBlock();
      case 103:
      case 104:
      case 105: return OpenFile();
      case 106: return SaveAndReopen();
      case 107:
      case 108: return CompanionWindow();
      case 109: return SwitchResiduals();
      case 110: return UseFitAsFunction();
      case 111:
      case 112: return ShiftTab();
      default: return EnterOnAButton();
    }
  }
  if (roll < 12) return ClickImage();
  if (roll < 14) return DoubleClickImage();
  if (roll < 15) {  // a run of clicks
    burst_ = dice_.Between(5, 60);
    return ClickImage();
  }
  if (roll < 30) return TypeIntoEdit(Panel().Edit1, dice_.Percent(70) ? FormulaText(dice_) : HostileText(dice_));
  if (roll < 45) {
    const int which = dice_.Between(1, 6);  // odd: a lower bound
    return TypeIntoEdit(edits[which], BoundText(dice_, which % 2 == 1));
  }
  if (roll < 55) return EditCell();
  if (roll < 64) return TypeIntoSpin(dice_.Percent(50) ? Panel().SpinEdit1 : Panel().SpinEdit2);
  if (roll < 72) return ToggleCheckBox();
  if (roll < 76) return SwitchRadio();
  if (roll < 93) return PressConstruct();
  if (roll < 97) return PressClear();
  return MendTheWindow();
}

// The user puts the graph window and D(f) back to ordinary values.
void StressRun::MendTheWindow() {
  const char* const kEdits[] = {"EditX1", "EditX2", "EditY1", "EditY2", "EditDX1", "EditDX2"};
  for (int i = 0; i < 6 && done_ < actions_ && !Failed(); ++i) {
    const int whole = i % 2 == 0 ? dice_.Between(-20, -1) : dice_.Between(1, 20);
    TypeIntoEdit(Panel().findChild<QLineEdit*>(kEdits[i]), QString::number(whole), /*whole=*/true);
  }
}

void StressRun::ClickImage() {
  static const Qt::MouseButton kButtons[] = {Qt::LeftButton,   Qt::LeftButton, Qt::RightButton,
                                             Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton};
  static const Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                     Qt::ControlModifier, Qt::AltModifier};
  const Qt::MouseButton button = dice_.Pick(kButtons);
  const QPoint at(dice_.Below(kImageSize), dice_.Below(kImageSize));
  Begin(QStringLiteral("click %1 at (%2, %3)").arg(ButtonName(button)).arg(at.x()).arg(at.y()));
  ++clicks_;
  const std::int32_t before = State().PointCount;
  std::vector<std::uint8_t> bytes;
  if (before == kBufferSize) bytes.assign(State().Image.Bits(), State().Image.Bits() + 3 * kImageSize * kImageSize);

  QTest::mouseClick(Image(), button, dice_.Pick(kModifiers), at);

  CheckAfter(1);
  if (Failed()) return;
  if (before == kBufferSize) {
    // The array is full: the click is refused, nothing changes, no box.
    ++refused_;
    QVERIFY2(!NewBox(), Where("a box for a click with the points full"));
    QVERIFY2(State().PointCount == kBufferSize, Where("PointCount left 801 on a refused click"));
    QVERIFY2(std::equal(bytes.begin(), bytes.end(), State().Image.Bits()), Where("a refused click drew"));
  } else if (const SeenBox* box = NewBox()) {
    QVERIFY2(IsOneOf(box->text, kFaultTexts), Where("a click showed a message"));
    QVERIFY2(State().PointCount == before, Where("a faulted click stored its point"));
  } else {
    QVERIFY2(State().PointCount == before + 1, Where("a click did not add one point"));
  }
}

// Through the window system, as a real double click arrives: press, release,
// press, release close together. Each press is one point.
void StressRun::DoubleClickImage() {
  const QPoint at(dice_.Below(kImageSize), dice_.Below(kImageSize));
  Begin(QStringLiteral("double click at (%1, %2)").arg(at.x()).arg(at.y()));
  clicks_ += 2;
  const std::int32_t before = State().PointCount;
  QTest::mouseDClick(program_.Plot().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     Image()->mapTo(&program_.Plot(), at));
  CheckAfter(2);
  if (Failed()) return;
  const int shown = static_cast<int>(boxes_.Seen().size() - boxesBefore_);
  const int stored = State().PointCount - before;
  const int refused = std::max(0, before + 2 - kBufferSize);
  refused_ += refused;
  QVERIFY2(stored + shown + refused == 2, Where("a double click is not two points"));
}

void StressRun::TypeIntoEdit(QLineEdit* edit, const QString& text, bool whole) {
  const bool paste =
      text.size() > 200 || std::any_of(text.begin(), text.end(), [](QChar c) { return c < u' '; }) || dice_.Percent(15);
  const bool append = !whole && !paste && dice_.Percent(20);
  const QString how = QString::fromLatin1(paste ? "paste" : append ? "append" : "type");
  Begin(QStringLiteral("%1 %2 into %3").arg(how, Shown(text), edit->objectName()));
  UsePanel();
  if (Failed()) return;
  QTest::mouseClick(edit, Qt::LeftButton);
  QString expected = text;
  if (append) {
    // Keep the start of the old text, rub out its end, type on.
    const int kept = dice_.Between(0, static_cast<int>(edit->text().size()));
    QTest::keyClick(edit, Qt::Key_End);
    while (edit->text().size() > kept) QTest::keyClick(edit, Qt::Key_Backspace);
    expected = edit->text() + text;
  } else {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
  }
  if (paste) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  } else {
    TypeKeys(edit, text);
  }
  if (dice_.Percent(30)) QTest::keyClick(edit, dice_.Percent(50) ? Qt::Key_Return : Qt::Key_Tab);
  CheckAfter(0);
  QVERIFY2(edit->text() == expected, Where("the edit does not hold what was typed"));
}

void StressRun::EditCell() {
  TStringGrid* grid = Panel().StringGrid1;
  // A point count still being typed is pulled into range when the focus
  // leaves its field, which would resize the table under the click: the
  // user leaves it with Tab first. A cell editor still open (Tab moves it
  // on to the next cell) widens over its neighbours with a long text: the
  // user closes it with Enter first.
  QWidget* focus = QApplication::focusWidget();
  const bool leaveSpin = focus && (qobject_cast<TSpinEdit*>(focus) || qobject_cast<TSpinEdit*>(focus->parentWidget()));
  const bool closeEditor = focus && qobject_cast<QLineEdit*>(focus) && focus->parentWidget() == grid->viewport();
  if (leaveSpin || closeEditor) {
    UsePanel();
    if (Failed()) return;
    QTest::keyClick(focus, leaveSpin ? Qt::Key_Tab : Qt::Key_Return);
    Idle();
  }
  const int column = dice_.Between(grid->FixedCols(), grid->ColCount() - 1);
  const int row = dice_.Below(2);
  // Now and then a block from a spreadsheet, pasted into the open editor.
  const QString text =
      dice_.Percent(5) ? BlockText(dice_, dice_.Between(1, 16)) : BoundText(dice_, row == 0 ? dice_.Percent(50) : true);
  const bool paste = text.size() > 200 || std::any_of(text.begin(), text.end(), [](QChar c) { return c < u' '; });
  const int how = dice_.Below(3);   // double click, F2, or typing over the cell
  const int end = dice_.Below(10);  // Enter, Escape, or Tab
  static const char* const kHow[] = {"double click", "F2", "type over"};
  const QString typed = QString::fromLatin1(paste ? "paste" : "type");
  const QString ending = QString::fromLatin1(end == 0 ? "Escape" : end == 1 ? "Tab" : "Enter");
  Begin(QStringLiteral("%1%2 cell (%3, %4), %5 %6, %7")
            .arg(QString::fromLatin1(leaveSpin     ? "Tab, "
                                     : closeEditor ? "Enter, "
                                                   : ""),
                 QString::fromLatin1(kHow[how]))
            .arg(column)
            .arg(row)
            .arg(typed, Shown(text), ending));
  UsePanel();
  if (Failed()) return;
  const QString old = grid->Cells(column, row);
  const QModelIndex index = grid->model()->index(row, column);
  grid->scrollTo(index);
  const QPoint at = grid->visualRect(index).center();
  // A click on a selected cell opens its editor only after the double-click
  // interval (a key typed meanwhile opens it at once): the user who wants
  // that cell either just types (it is the cursor cell of the focused table)
  // or double-clicks it.
  const bool selected = grid->selectionModel()->isSelected(index);
  const bool cursorCell = selected && grid->currentIndex() == index && grid->hasFocus();
  if (how == 0 || (selected && !cursorCell)) {
    // Through the window system: press, release, press, release.
    QTest::mouseDClick(Panel().windowHandle(), Qt::LeftButton, {}, grid->viewport()->mapTo(&Panel(), at));
  } else {
    if (!cursorCell) QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    if (how == 1 || text.isEmpty() || paste) QTest::keyClick(grid, Qt::Key_F2);
  }
  QWidget* editor = QApplication::focusWidget();
  if (editor != grid) {
    QVERIFY2(qobject_cast<QLineEdit*>(editor) && editor->parent() == grid->viewport(),
             Where(("no cell editor; the focus is on " + FocusName()).toUtf8().constData()));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
  }
  if (paste && io::PastesAsBlock(text.toStdString(), editor != grid)) {
    // A block into an editor still holding the cell's text: the table's paste.
    const io::PasteResult expected = io::PasteBlock(text.toStdString(), column, row, Panel().SpinEdit1->Value());
    const QStringList before = PanelSnapshot();
    fileBoxes_ = true;
    QApplication::clipboard()->setText(text);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    Idle();
    CheckAfter(1);
    if (Failed()) return;
    QWidget* now = QApplication::focusWidget();
    QVERIFY2(!(qobject_cast<QLineEdit*>(now) && now->parentWidget() == grid->viewport()),
             Where("the block did not close the editor"));
    if (!expected.error.empty()) {
      QVERIFY2(NewBox() && NewBox()->text == QString::fromStdString(expected.error), Where("no box for the block"));
      QVERIFY2(PanelSnapshot() == before, Where("a refused block changed the panel"));
      return;
    }
    QVERIFY2(!NewBox(), Where("a block that fits showed a box"));
    QVERIFY2(Panel().SpinEdit1->Value() == expected.pointCount, Where("the block set another point count"));
    for (const io::CellText& cell : expected.cells) {
      QVERIFY2(grid->Cells(cell.column, cell.row) == QString::fromStdString(cell.text),
               Where("the block went elsewhere than a paste on the cell puts it"));
    }
    return;
  }
  if (paste) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  } else {
    TypeKeys(nullptr, text);  // typing over a cell: the first key opens the editor
  }
  editor = QApplication::focusWidget();
  QVERIFY2(qobject_cast<QLineEdit*>(editor) && editor->parent() == grid->viewport(),
           Where(("no cell editor after typing; the focus is on " + FocusName()).toUtf8().constData()));
  QTest::keyClick(editor, end == 0 ? Qt::Key_Escape : end == 1 ? Qt::Key_Tab : Qt::Key_Return);
  QCoreApplication::processEvents();
  CheckAfter(0);
  QVERIFY2(grid->Cells(column, row) == (end == 0 ? old : text), Where("the cell does not hold what was typed"));
}

void StressRun::TypeIntoSpin(TSpinEdit* spin) {
  // clang-format off
  static const char* const kTexts[] = {
      "0", "-5", "99999", "abc", "", "1", "2", "15", "16", "10", "11", "1.5", "+-3", "+7", "--",
      "2147483648", "-2147483649", "00000000000000000000007", "x", "3e2", "-", "+", ".",
  };
  // clang-format on
  const QString text =
      dice_.Percent(80) ? QString::fromLatin1(dice_.Pick(kTexts)) : Garbage(dice_, dice_.Between(1, 8));
  const int then = dice_.Below(6);  // 0: Tab, 1: click on an edit, 2: arrow key, else nothing
  const QString after = QString::fromLatin1(then == 0   ? ", Tab"
                                            : then == 1 ? ", click on Edit1"
                                            : then == 2 ? ", arrow"
                                                        : "");
  Begin(QStringLiteral("type %1 into %2%3").arg(Shown(text), spin->objectName(), after));
  UsePanel();
  if (Failed()) return;
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(8, 11));
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  const QString old = spin->Text();
  if (text.isEmpty()) QTest::keyClick(spin, Qt::Key_Backspace);
  TypeKeys(spin, text);
  // Only digits, signs, the point and the decimal comma are taken; a refused
  // key leaves the selected text as it was.
  QString taken;
  for (const QChar c : text) {
    if (c.isDigit() && c.unicode() < 0x80)
      taken += c;
    else if (c == u'+' || c == u'-' || c == u'.' || c == u',')
      taken += c;
  }
  const QString expected = text.isEmpty() ? QString() : taken.isEmpty() ? old : taken;
  QVERIFY2(spin->Text() == expected, Where("the spin edit does not hold the keys it takes"));
  if (then == 0) {
    QTest::keyClick(spin, Qt::Key_Tab);
  } else if (then == 1) {
    QTest::mouseClick(Panel().Edit1, Qt::LeftButton);
  } else if (then == 2) {
    QTest::keyClick(spin, dice_.Percent(50) ? Qt::Key_Up : Qt::Key_Down);
  }
  CheckAfter(0);
  if (then <= 2) {
    QVERIFY2(spin->Value() >= spin->MinValue() && spin->Value() <= spin->MaxValue(),
             Where("the spin value was not pulled into range"));
  }
}

void StressRun::ToggleCheckBox() {
  QCheckBox* const boxes[] = {Panel().CheckBox1, Panel().CheckBox2, Panel().CheckBox3};
  QCheckBox* box = boxes[dice_.Below(3)];
  Begin(QStringLiteral("click %1").arg(box->objectName()));
  UsePanel();
  if (Failed()) return;
  const bool was = box->isChecked();
  QTest::mouseClick(box, Qt::LeftButton);
  CheckAfter(0);
  QVERIFY2(box->isChecked() != was, Where("the check box did not change"));
}

void StressRun::SwitchRadio() {
  QRadioButton* radio = dice_.Percent(50) ? Panel().RadioButton1 : Panel().RadioButton2;
  Begin(QStringLiteral("click %1").arg(radio->objectName()));
  UsePanel();
  if (Failed()) return;
  QTest::mouseClick(radio, Qt::LeftButton);
  CheckAfter(0);
  QVERIFY2(radio->isChecked(), Where("the radio button is not selected"));
}

void StressRun::PressConstruct() {
  Begin(QStringLiteral("Konstrukce"));
  UsePanel();
  if (Failed()) return;
  const std::int32_t before = State().PointCount;
  const bool mouseMode = Panel().RadioButton2->isChecked();
  const bool fitTicked = Panel().CheckBox3->isChecked();
  const bool functionTicked = Panel().CheckBox2->isChecked();
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  CheckAfter(1);
  if (Failed()) return;
  const SeenBox* box = NewBox();
  if (!box) {
    // The least-squares layer forgets the points; without it they stay.
    QVERIFY2(State().PointCount == (fitTicked ? 0 : before), Where("PointCount after a quiet Konstrukce"));
  } else if (box->text == QString::fromUtf8("Není zadán dostatek bodů")) {
    QVERIFY2(mouseMode, Where("too few points in table mode"));
    QVERIFY2(State().PointCount == 0, Where("too few points, yet PointCount kept"));
  } else if (!IsOneOf(box->text, kFaultTexts)) {
    QVERIFY2(functionTicked, Where("a formula message with the function layer unticked"));
  }
}

void StressRun::PressClear() {
  Begin(QString::fromUtf8("Vymaž graf"));
  UsePanel();
  if (Failed()) return;
  QTest::mouseClick(Panel().Button1, Qt::LeftButton);
  CheckAfter(1);
  if (Failed()) return;
  if (const SeenBox* box = NewBox()) {
    QVERIFY2(IsOneOf(box->text, kFaultTexts), Where("Vymaž graf showed a message"));
  } else {
    QVERIFY2(State().PointCount == 0, Where("Vymaž graf kept the points"));
  }
}

QStringList StressRun::PanelSnapshot() {
  QStringList shot;
  for (QLineEdit* edit : Panel().findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
    shot << edit->objectName() + "=" + edit->text();
  }
  shot << Panel().SpinEdit1->Text() << Panel().SpinEdit2->Text();
  for (QAbstractButton* button :
       {static_cast<QAbstractButton*>(Panel().RadioButton1), static_cast<QAbstractButton*>(Panel().CheckBox1),
        static_cast<QAbstractButton*>(Panel().CheckBox2), static_cast<QAbstractButton*>(Panel().CheckBox3)}) {
    shot << QString::number(button->isChecked());
  }
  TStringGrid* grid = Panel().StringGrid1;
  shot << QString::number(grid->ColCount()) << QString::number(grid->FixedCols());
  for (int column = 0; column <= std::max(grid->ColCount(), 16); ++column) {
    shot << grid->Cells(column, 0) << grid->Cells(column, 1);
  }
  shot << QString::number(State().PointCount);
  for (std::int32_t i = 0; i < State().PointCount; ++i) {
    shot << QString::number(State().Points[i].x, 'g', 17) + ";" + QString::number(State().Points[i].y, 'g', 17);
  }
  return shot;
}

std::vector<std::uint8_t> StressRun::PictureBytes() const {
  const Surface& image = program_.State().Image;
  return {image.Bits(), image.Bits() + image.BytesPerLine() * image.Height()};
}

// Ctrl+V in the table: a block that fits, one of too many points, or
// anything at all. A refused block shows one box and changes nothing.
void StressRun::PasteBlock() {
  TStringGrid* grid = Panel().StringGrid1;
  const int kind = dice_.Below(4);
  const QString text = kind < 2    ? BlockText(dice_, dice_.Between(1, 15))
                       : kind == 2 ? BlockText(dice_, dice_.Between(16, 40))
                                   : HostileText(dice_);
  const int column = dice_.Between(std::max(grid->FixedCols(), 1), std::max(grid->ColCount() - 1, 1));
  const int row = dice_.Below(2);
  Begin(QStringLiteral("paste %1 at cell (%2, %3)").arg(Shown(text)).arg(column).arg(row));
  fileBoxes_ = true;
  UsePanel();
  if (Failed()) return;
  // An open cell editor is closed first, a point count being typed settled.
  QWidget* focus = QApplication::focusWidget();
  const bool inSpin = focus && (qobject_cast<TSpinEdit*>(focus) || qobject_cast<TSpinEdit*>(focus->parentWidget()));
  const bool inEditor = focus && qobject_cast<QLineEdit*>(focus) && focus->parentWidget() == grid->viewport();
  if (inSpin || inEditor) QTest::keyClick(focus, inSpin ? Qt::Key_Tab : Qt::Key_Return);
  Idle();
  grid->setFocus(Qt::TabFocusReason);
  grid->setCurrentIndex(grid->model()->index(row, column));
  QApplication::clipboard()->setText(text);
  const QStringList before = PanelSnapshot();
  QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
  Idle();
  CheckAfter(1);
  if (Failed()) return;
  QVERIFY2(kind != 2 || NewBox(), Where("a block of more than 15 points was taken"));
  if (NewBox()) QVERIFY2(PanelSnapshot() == before, Where("a refused block changed the panel"));
}

// A file opened as if dropped onto a window: a good one sets the panel and
// presses "Konstrukce"; a bad one shows one box and changes nothing.
void StressRun::OpenFile() {
  const FileCase file = MakeFile(dice_);
  // A few names, used again and again: a long run leaves few files behind.
  fileNumber_ = (fileNumber_ + 1) % 8;
  const QString path = files_.filePath(QStringLiteral("soubor%1%2").arg(fileNumber_).arg(file.suffix));
  QDir(path).removeRecursively();
  QFile::remove(path);
  Begin(QStringLiteral("open %1 (%2 bytes)").arg(QString::fromLatin1(file.kind)).arg(file.bytes.size()));
  fileBoxes_ = true;
  if (file.folder) {
    QVERIFY(QDir().mkdir(path));
  } else {
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file.bytes) == file.bytes.size());
  }
  UsePanel();
  if (Failed()) return;
  const QStringList before = PanelSnapshot();
  const std::vector<std::uint8_t> picture = PictureBytes();
  const bool asked = Panel().GetSession().ChangedFileWork();
  const bool opened = aprox::OpenFile(Files(), path);
  Idle();
  CheckAfter(asked ? 2 : 1);
  QVERIFY2(!asked || NewBoxText(boxesBefore_) == QString::fromUtf8(kDiscardQuestion),
           Where("changed work of a file went without the question"));
  if (Failed()) return;
  if (file.good) {
    QVERIFY2(opened, Where(("a good file was refused: " + NewBoxText(boxesBefore_)).toUtf8().constData()));
  } else {
    QVERIFY2(!opened && NewBox(), Where("a bad file was opened"));
    QVERIFY2(PanelSnapshot() == before, Where("a bad file changed the panel"));
    QVERIFY2(PictureBytes() == picture, Where("a bad file changed the picture"));
  }
}

// Ctrl+S on the panel, then the saved lesson opened again: saved anew, it
// gives the lesson the program holds after the press of opening, which
// opened and saved once more stays the same lesson.
void StressRun::SaveAndReopen() {
  const QString first = files_.filePath(QStringLiteral("ulozeno.json"));
  const QString second = files_.filePath(QStringLiteral("ulozeno-znovu.json"));
  const QString third = files_.filePath(QStringLiteral("ulozeno-potreti.json"));
  Begin(QStringLiteral("save the lesson, open it again and save it anew"));
  fileBoxes_ = true;
  UsePanel();
  if (Failed()) return;
  QVERIFY2(SaveLesson(Files(), first), Where("the lesson was not saved"));
  aprox::OpenFile(Files(), first);
  Idle();
  CheckAfter(1);
  if (Failed()) return;
  QVERIFY2(SaveLesson(Files(), second), Where("the reopened lesson was not saved"));
  aprox::OpenFile(Files(), second);
  Idle();
  CheckAfter(2);
  if (Failed()) return;
  QVERIFY2(SaveLesson(Files(), third), Where("the lesson reopened twice was not saved"));
  QFile a(second), b(third);
  QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  QVERIFY2(a.readAll() == b.readAll(), Where("a saved lesson reopened is another lesson"));
}

// F1 or F2 on either window, or one of those windows closed again.
void StressRun::CompanionWindow() {
  QWidget* windows[] = {&Panel(), &program_.Plot()};
  QWidget* window = windows[dice_.Below(2)];
  const int what = dice_.Below(4);
  static const char* const kWhat[] = {"F1", "F2", "close the help", "close the result"};
  Begin(QStringLiteral("%1 on %2").arg(QString::fromLatin1(kWhat[what]), window->objectName()));
  TCompanionWindows& companions = Companions();
  if (what >= 2) {
    QWidget* open =
        what == 2 ? static_cast<QWidget*>(companions.HelpWindow()) : static_cast<QWidget*>(companions.ResultWindow());
    if (open) open->close();
    CheckAfter(0);
    if (!Failed() && open) QVERIFY2(!open->isVisible(), Where("the window did not close"));
    return;
  }
  window->activateWindow();
  QVERIFY2(QTest::qWaitForWindowActive(window), Where("the window cannot be activated"));
  QTest::keyClick(window, what == 0 ? Qt::Key_F1 : Qt::Key_F2);
  CheckAfter(0);
  if (Failed()) return;
  QWidget* shown =
      what == 0 ? static_cast<QWidget*>(companions.HelpWindow()) : static_cast<QWidget*>(companions.ResultWindow());
  QVERIFY2(shown && shown->isVisible(), Where("the key did not open its window"));
}

// "Kreslit odchylky" in the result window, opened first if need be.
void StressRun::SwitchResiduals() {
  Begin(QStringLiteral("Kreslit odchylky"));
  Companions().ShowResultWindow();
  QCheckBox* box = ResultWindow()->CheckResiduals;
  QVERIFY2(QTest::qWaitForWindowExposed(ResultWindow()), Where("the result window is not shown"));
  const bool was = box->isChecked();
  QTest::mouseClick(box, Qt::LeftButton);
  CheckAfter(0);
  QVERIFY2(box->isChecked() != was, Where("the switch did not change"));
}

// "Použít jako f(x)" where the last press drew a fit: the fit becomes the
// formula, D(f) the graph's x range, and "zadanou funkci" is ticked.
void StressRun::UseFitAsFunction() {
  Begin(QStringLiteral("Použít jako f(x)"));
  Companions().ShowResultWindow();
  QPushButton* use = ResultWindow()->ButtonUse;
  QVERIFY2(QTest::qWaitForWindowExposed(ResultWindow()), Where("the result window is not shown"));
  const bool enabled = use->isEnabled();
  QTest::mouseClick(use, Qt::LeftButton);
  CheckAfter(1);
  if (Failed() || !enabled || NewBox()) return;
  QVERIFY2(!Panel().Edit1->text().isEmpty(), Where("no formula written"));
  QVERIFY2(TextToReal(Panel().EditDX1->text().toStdString()) == State().GraphX1 &&
               TextToReal(Panel().EditDX2->text().toStdString()) == State().GraphX2,
           Where("D(f) is not the graph's x range"));
  QVERIFY2(Panel().CheckBox2->isChecked(), Where("\"zadanou funkci\" is not ticked"));
}

// Shift+Tab from any control of the panel: the focus moves on backwards and
// stays on the panel.
void StressRun::ShiftTab() {
  QWidget* const controls[] = {Panel().SpinEdit1, Panel().Button1,     Panel().Button2,
                               Panel().Button3,   Panel().StringGrid1, Panel().Edit1,
                               Panel().EditY2,    Panel().CheckBox3,   Panel().SpinEdit2};
  QWidget* from = controls[dice_.Below(static_cast<int>(std::size(controls)))];
  Begin(QStringLiteral("Shift+Tab from %1").arg(from->objectName()));
  UsePanel();
  if (Failed()) return;
  from->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  Idle();
  CheckAfter(0);
  QWidget* now = QApplication::focusWidget();
  QVERIFY2(now && (now == &Panel() || Panel().isAncestorOf(now)), Where("Shift+Tab left the panel"));
}

// Enter on a focused "Vymaž graf" or "Konstrukce" does what a click does.
void StressRun::EnterOnAButton() {
  QPushButton* button = dice_.Percent(50) ? Panel().Button1 : Panel().Button3;
  Begin(QStringLiteral("Enter on %1").arg(button->text()));
  UsePanel();
  if (Failed()) return;
  button->setFocus(Qt::TabFocusReason);
  const std::int32_t before = State().PointCount;
  const bool fitTicked = Panel().CheckBox3->isChecked();
  QTest::keyClick(button, dice_.Percent(50) ? Qt::Key_Return : Qt::Key_Enter);
  CheckAfter(1);
  if (Failed() || NewBox()) return;
  if (button == Panel().Button1) {
    QVERIFY2(State().PointCount == 0, Where("Enter on Vymaž graf kept the points"));
  } else if (!Panel().RadioButton2->isChecked()) {
    QVERIFY2(State().PointCount == (fitTicked ? 0 : before), Where("Enter on Konstrukce"));
  }
}

void StressRun::FillThePoints() {
  const char* const window[][2] = {{"EditX1", "-3"}, {"EditX2", "3"}, {"EditY1", "-1"}, {"EditY2", "6"}};
  for (const auto& [name, text] : window) {
    if (done_ >= actions_) return;
    TypeIntoEdit(Panel().findChild<QLineEdit*>(name), QString::fromLatin1(text), /*whole=*/true);
    if (Failed()) return;
  }
  if (done_ >= actions_) return;
  PressConstruct();
  if (Failed()) return;
  burst_ = kBufferSize - State().PointCount + dice_.Between(1, 60);
}

void StressRun::RecoverAndConstruct() {
  // Sane inputs everywhere a value is read, then the default picture.
  const char* const edits[][2] = {{"Edit1", "1.00*x^2-0.02*x+1.00"},
                                  {"EditDX1", "-3"},
                                  {"EditDX2", "3"},
                                  {"EditX1", "-3"},
                                  {"EditX2", "3"},
                                  {"EditY1", "-1"},
                                  {"EditY2", "6"}};
  UsePanel();
  if (Failed()) return;
  for (const auto& [name, text] : edits) {
    auto* edit = Panel().findChild<QLineEdit*>(name);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
  }
  for (TSpinEdit* spin : {Panel().SpinEdit1, Panel().SpinEdit2}) {
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(8, 11));
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, spin == Panel().SpinEdit1 ? "2" : "1");
    QTest::keyClick(spin, Qt::Key_Tab);
  }
  TStringGrid* grid = Panel().StringGrid1;
  const char* const cells[][2] = {{"-1", "1"}, {"1", "1"}};
  for (int point = 0; point < 2; ++point) {
    for (int row = 0; row < 2; ++row) {
      Idle();
      const QModelIndex index = grid->model()->index(row, 1 + point);
      grid->scrollTo(index);
      QTest::mouseDClick(Panel().windowHandle(), Qt::LeftButton, {},
                         grid->viewport()->mapTo(&Panel(), grid->visualRect(index).center()));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), cells[point][row]);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
  }
  QTest::mouseClick(Panel().RadioButton1, Qt::LeftButton);
  if (!Panel().CheckBox2->isChecked()) QTest::mouseClick(Panel().CheckBox2, Qt::LeftButton);
  if (!Panel().CheckBox3->isChecked()) QTest::mouseClick(Panel().CheckBox3, Qt::LeftButton);

  const std::size_t boxesBefore = boxes_.Seen().size();
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QVERIFY2(boxes_.Seen().size() == boxesBefore,
           qPrintable("a box after the inputs were mended: " + (NewBoxText(boxesBefore))));
  QCOMPARE(State().PointCount, 0);
  // The horizontal line through the two points, and the parabola.
  const auto count = [this](Rgb color) {
    int n = 0;
    for (int row = 0; row < kImageSize; ++row) {
      for (int column = 0; column < kImageSize; ++column) n += State().Image.Pixel(column, row) == color;
    }
    return n;
  };
  QVERIFY(count(kFitColor) > 0);
  QVERIFY(count(kFunctionColor) > 0);
  QVERIFY(count(kAxisColor) > 0);
  QVERIFY(ShowsSurface(*Image(), State().Image));
}

void StressRun::TallyBoxes() {
  // A box of the files names a line and what it holds: counted by what
  // comes before that, so that the tally stays small over a long run.
  for (const SeenBox& box : boxes_.Seen()) ++perText_[box.text.section(u':', 0, 0)];
  boxesSeen_ += boxes_.Seen().size();
  boxes_.Forget();
}

void StressRun::PrintSummary() {
  TallyBoxes();
  qInfo().noquote() << QStringLiteral("stress: seed %1, %2 clicks on the plot").arg(seed_).arg(clicks_);
  for (const auto& [text, count] : perText_)
    qInfo().noquote() << QStringLiteral("  %1 x \"%2\"").arg(count, 5).arg(text);
  qInfo().noquote() << QStringLiteral("stress: %1 actions, %2 message boxes, %3 clicks refused")
                           .arg(done_)
                           .arg(boxesSeen_)
                           .arg(refused_);
}

}  // namespace

// The offscreen platform says this of every message box; thousands of boxes
// would bury the run's own output.
QtMessageHandler gPreviousHandler = nullptr;

void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == QStringLiteral("This plugin does not support propagateSizeHints()")) return;
  gPreviousHandler(type, context, message);
}

class StressTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    PrepareApplication();
    gPreviousHandler = qInstallMessageHandler(DropPlatformNotes);
  }
  void cleanupTestCase() { qInstallMessageHandler(gPreviousHandler); }
  void randomUser();
};

void StressTest::randomUser() {
  const std::uint64_t seed = EnvNumber("APROX_STRESS_SEED", kDefaultSeed);
  const int actions = static_cast<int>(EnvNumber("APROX_STRESS_ACTIONS", kDefaultActions));
  qInfo().noquote()
      << QStringLiteral("stress: seed %1 (APROX_STRESS_SEED repeats a run), %2 actions").arg(seed).arg(actions);

  Program program;
  QVERIFY(program.Ready());
  BoxCatcher boxes(kDiscardYes);
  StressRun run(program, boxes, seed, actions);
  run.Run();
  run.PrintSummary();
  if (QTest::currentTestFailed()) return;
  QCOMPARE(run.Actions(), actions);
  // The run went past the end of the point array at least once.
  if (actions >= kDefaultActions) QVERIFY(run.Refused() > 0);
  // Every input mended, the program still draws its picture.
  run.RecoverAndConstruct();
}

}  // namespace aprox::test

QTEST_MAIN(aprox::test::StressTest)
#include "stress_test.moc"
