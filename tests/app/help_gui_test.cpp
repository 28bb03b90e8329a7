// Help for the class and the desktop, driven like a user: the tooltips of
// the control panel, the fit in words in the tooltip of the least-squares
// controls, Ctrl+C on the plot, a right click on the image, and the
// accessible names and descriptions of both windows.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTest>
#include <QToolTip>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "colour_shape.h"
#include "commands/commands.h"
#include "companion_windows.h"
#include "formula/formula.h"
#include "help/help_document.h"
#include "help_window.h"
#include "panel/panel_layout.h"
#include "program_fixture.h"
#include "result_window.h"
#include "spin_edit.h"
#include "string_grid.h"

namespace aprox::test {

namespace {

// Types a one-character text over a cell of the table. The cell is made
// current by a click from the other row: a click on the current cell would
// open its editor only after a delay.
void SetCell(TStringGrid* grid, int column, int row, QChar text) {
  const auto click = [grid](int atColumn, int atRow) {
    const QRect cell = grid->visualRect(grid->model()->index(atRow, atColumn));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  };
  click(column, 1 - row);
  click(column, row);
  QTest::keyClicks(grid, QString(text));
}

// Rests the mouse on the middle of control, as the platform reports it:
// the help event goes to the innermost widget there. Returns the tooltip
// then shown, or an empty text when none is.
QString HoverToolTip(QWidget* control) {
  QToolTip::hideText();
  const QPoint centre = control->rect().center();
  QWidget* target = control->childAt(centre);
  if (!target) target = control;
  const QPoint local = target->mapFrom(control, centre);
  QHelpEvent event(QEvent::ToolTip, local, target->mapToGlobal(local));
  QApplication::sendEvent(target, &event);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The coefficients of "P(x) = ..." by power, read from the text as written,
// its continuation lines joined.
std::map<int, double> Coefficients(const QString& text) {
  const qsizetype from = text.indexOf(QStringLiteral("P(x) ="));
  const qsizetype to = text.indexOf(QStringLiteral("Počet bodů"), from);
  if (from < 0 || to < 0) return {};
  QString polynomial = text.mid(from + 6, to - from - 6);
  polynomial.remove(QRegularExpression(QStringLiteral("\\s")));
  static const QRegularExpression term(
      QStringLiteral("([+-]?)([0-9]+(?:\\.[0-9]*)?(?:e[+-][0-9]+)?)(\\*x(?:\\^([0-9]+))?)?"));
  std::map<int, double> coeffs;
  qsizetype at = 0;
  while (at < polynomial.size()) {
    const QRegularExpressionMatch match =
        term.match(polynomial, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch() || match.capturedLength() == 0) return {};
    const int power = match.captured(3).isEmpty() ? 0 : match.captured(4).isEmpty() ? 1 : match.captured(4).toInt();
    const double value = match.captured(2).toDouble();
    coeffs[power] = match.captured(1) == u'-' ? -value : value;
    at += match.capturedLength();
  }
  return coeffs;
}

QImage SurfaceImage(const Surface& surface) {
  return QImage(surface.Bits(), surface.Width(), surface.Height(), surface.BytesPerLine(), QImage::Format_BGR888)
      .convertToFormat(QImage::Format_RGB32);
}

class EventCounter : public QObject {
 public:
  EventCounter(QObject* watched, QEvent::Type type) : QObject(watched), type_(type) {
    watched->installEventFilter(this);
  }
  int Count() const { return count_; }
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == type_) ++count_;
    return false;
  }

 private:
  QEvent::Type type_;
  int count_ = 0;
};

struct EditText {
  const char* edit;
  const char* text;
};

// A press of "Konstrukce" with the least-squares layer ticked.
struct FitCase {
  const char* name;
  const char* degree;
  std::vector<EditText> edits;
  const char* tableX;   // one character per point, typed over row x(i); empty: the sample table
  const char* boxText;  // the box the press ends in; nullptr: none
  QMessageBox::Icon icon;
  const char* warning;  // what the fit in words warns of; nullptr: no warning
};

const FitCase kFitCases[] = {
    {"sample table, degree 2", "2", {}, "", nullptr, QMessageBox::NoIcon, nullptr},
    {"degree above the point count", "5", {}, "", nullptr, QMessageBox::NoIcon, "nekonečně mnoho řešení"},
    {"three distinct x for a cubic", "3", {}, "00112", nullptr, QMessageBox::NoIcon, "není body určen jednoznačně"},
    {"far from the origin, degree 4", "4", {}, "56789", nullptr, QMessageBox::NoIcon, "špatně podmíněná"},
    {"message after the layer",
     "2",
     {{"Edit1", "1/x"}, {"EditDX1", "-100"}, {"EditDX2", "100"}},
     "",
     "Dělení nulou",
     QMessageBox::NoIcon,
     nullptr},
    {"fault in the layer after the fit",
     "2",
     {{"EditX1", "-1e200"}, {"EditX2", "1e200"}},
     "",
     "Floating point overflow.",
     QMessageBox::Critical,
     nullptr},
};

}  // namespace

class HelpGuiTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void cleanup() {
    QToolTip::hideText();
    ProgramTest::cleanup();
  }

  void toolTipShownOnEveryControl_data();
  void toolTipShownOnEveryControl();
  void formulaToolTipTellsTheLanguage();
  void fitInTheToolTip_data();
  void fitInTheToolTip();
  void noFitNoSummary();
  void undoneFitLeavesTheToolTip();
  void plotDescriptionTellsWhatIsDrawn();
  void ctrlCCopiesThePicture();
  void ctrlCOnThePanelCopiesText();
  void rightClickAddsAPointAndNoMenu();
  void accessibleNames_data();
  void accessibleNames();
  void labelsNameTheirFields_data();
  void labelsNameTheirFields();
  void manualListsTheKeysInstalled();

 private:
  QWidget* Control(const char* name) {
    return Panel().findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
  }
};

void HelpGuiTest::toolTipShownOnEveryControl_data() {
  QTest::addColumn<QString>("name");
  for (const layout::ControlLayout& entry : layout::kPanelControls) {
    QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
  }
}

void HelpGuiTest::toolTipShownOnEveryControl() {
  QFETCH(QString, name);
  QWidget* control = Control(name.toLatin1().constData());
  QVERIFY(control);
  QVERIFY(!control->toolTip().trimmed().isEmpty());
  QVERIFY(!Qt::mightBeRichText(control->toolTip()));
  QCOMPARE(HoverToolTip(control), control->toolTip());
}

void HelpGuiTest::formulaToolTipTellsTheLanguage() {
  const QString tip = Panel().Edit1->toolTip();
  for (const FormulaFunction& function : kFunctions) {
    QVERIFY2(tip.contains(QString::fromLatin1(function.name.data(), static_cast<qsizetype>(function.name.size()))),
             function.name.data());
  }
  for (const char* word :
       {"PI", "X", "+ - * / ^", "SQRT (druhá odmocnina)", "FA (faktoriál celého čísla 0 až 170)", "SQR (druhá mocnina)",
        "čárkou nebo tečkou", "bez semilogaritmického tvaru", "Bez mezer", "velikosti písmen"}) {
    QVERIFY2(tip.contains(QString::fromUtf8(word)), word);
  }
  // The example it gives is a formula the program draws without a word.
  const qsizetype example = tip.indexOf(QStringLiteral("Příklad: "));
  QVERIFY(example >= 0);
  const QString formula = tip.mid(example + 9).section(u'\n', 0, 0);
  SetEdit(Panel().Edit1, formula);
  BoxCatcher boxes;
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QVERIFY(boxes.Seen().empty());
  QVERIFY(CountColor(State().Image, kFunctionColor) > 0);
}

void HelpGuiTest::fitInTheToolTip_data() {
  QTest::addColumn<int>("row");
  for (int row = 0; row < static_cast<int>(std::size(kFitCases)); ++row) QTest::newRow(kFitCases[row].name) << row;
}

void HelpGuiTest::fitInTheToolTip() {
  QFETCH(int, row);
  const FitCase& fit = kFitCases[row];
  const QString ordinaryCheck = Panel().CheckBox3->toolTip();
  const QString ordinaryShape = Panel().Shape3->toolTip();

  QTest::mouseClick(Panel().CheckBox3, Qt::LeftButton);
  QVERIFY(Panel().CheckBox3->isChecked());
  SetSpinEdit(Panel().SpinEdit2, QString::fromLatin1(fit.degree));
  for (const EditText& edit : fit.edits) {
    SetEdit(Panel().findChild<QLineEdit*>(edit.edit), QString::fromUtf8(edit.text));
  }
  for (int i = 0; fit.tableX[i] != '\0'; ++i) SetCell(Panel().StringGrid1, i + 1, 0, QChar::fromLatin1(fit.tableX[i]));

  BoxCatcher boxes;
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  if (fit.boxText) {
    QCOMPARE(boxes.Seen().size(), std::size_t{1});
    QCOMPARE(boxes.Seen().front().text, QString::fromUtf8(fit.boxText));
    QCOMPARE(boxes.Seen().front().icon, fit.icon);
  } else {
    QVERIFY(boxes.Seen().empty());
  }

  const QString summary = QString::fromStdString(aprox::FitSummary(State()));
  QVERIFY(summary.startsWith(QStringLiteral("P(x) =")));
  QVERIFY(summary.contains(QStringLiteral("stupeň polynomu: %1").arg(QString::fromLatin1(fit.degree))));
  for (QWidget* control : {static_cast<QWidget*>(Panel().CheckBox3), static_cast<QWidget*>(Panel().Shape3)}) {
    const QString tip = control->toolTip();
    QVERIFY2(tip.startsWith(control == Panel().CheckBox3 ? ordinaryCheck : ordinaryShape), qPrintable(tip));
    QVERIFY2(Coefficients(tip) == Coefficients(summary), qPrintable(tip));
    QVERIFY(!Coefficients(tip).empty());
    QCOMPARE(control->accessibleDescription(), tip);
    // Long lines, as a polynomial far from the origin gives, are broken
    // for the screen without losing a term.
    for (const QString& line : tip.split(u'\n')) QVERIFY2(line.size() <= 100, qPrintable(line));
    QCOMPARE(HoverToolTip(control), tip);
    if (fit.warning) {
      QVERIFY2(tip.contains(QString::fromUtf8(fit.warning)), qPrintable(tip));
    } else {
      QVERIFY2(!tip.contains(QStringLiteral("Pozor")), qPrintable(tip));
    }
  }
  if (row == 0) {
    const std::map<int, double> coeffs = Coefficients(Panel().CheckBox3->toolTip());
    QCOMPARE(coeffs.size(), std::size_t{3});
    QVERIFY(std::abs(coeffs.at(2) - 69.0 / 70) < 1e-12);
    QVERIFY(std::abs(coeffs.at(1) - -1.0 / 50) < 1e-12);
    QVERIFY(std::abs(coeffs.at(0) - 367.0 / 350) < 1e-12);
  }
}

// Undoing the press that made the first fit takes the fit out of the fit
// controls' tooltip and description again; redoing it brings it back.
void HelpGuiTest::undoneFitLeavesTheToolTip() {
  const std::vector<QWidget*> fitControls{Panel().CheckBox3, Panel().Shape3};
  std::vector<QString> ordinary;
  for (QWidget* control : fitControls) ordinary.push_back(control->toolTip());
  QTest::mouseClick(Panel().CheckBox3, Qt::LeftButton);
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  std::vector<QString> fitted;
  for (QWidget* control : fitControls) fitted.push_back(control->toolTip());
  QVERIFY(fitted != ordinary);

  for (const auto& [key, expected] : {std::pair{Qt::Key_Z, &ordinary}, std::pair{Qt::Key_Y, &fitted}}) {
    Panel().Button1->setFocus();
    QTest::keyClick(Panel().Button1, key, Qt::ControlModifier);
    for (std::size_t i = 0; i < fitControls.size(); ++i) {
      QCOMPARE(fitControls[i]->toolTip(), (*expected)[i]);
      QCOMPARE(fitControls[i]->accessibleDescription(), (*expected)[i]);
    }
  }
}

// After "Konstrukce" the plot's description tells what it drew before its
// help, as the page's does; once the plot is wiped, the help alone.
void HelpGuiTest::plotDescriptionTellsWhatIsDrawn() {
  const QString helpOnly = Plot().Image1->accessibleDescription();
  QTest::mouseClick(Panel().CheckBox3, Qt::LeftButton);
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  const QString told = Plot().Image1->accessibleDescription();
  const QString picture = QString::fromStdString(program().GetSession().PictureDescription());
  QVERIFY(picture.contains(QString::fromStdString(program().GetSession().FitSummary())));
  QCOMPARE(told, picture + QStringLiteral("\n") + helpOnly);
  QTest::mouseClick(Panel().Button1, Qt::LeftButton);
  QCOMPARE(Plot().Image1->accessibleDescription(), helpOnly);
}

void HelpGuiTest::noFitNoSummary() {
  const QString ordinary = Panel().CheckBox3->toolTip();
  const QString ordinaryShape = Panel().Shape3->toolTip();
  // Not ticked; then ticked but ended before the layer by too few mouse points.
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QCOMPARE(Panel().CheckBox3->toolTip(), ordinary);
  QTest::mouseClick(Panel().CheckBox3, Qt::LeftButton);
  QTest::mouseClick(Panel().RadioButton2, Qt::LeftButton);
  {
    BoxCatcher boxes;
    QTest::mouseClick(Panel().Button3, Qt::LeftButton);
    QCOMPARE(boxes.Seen().size(), std::size_t{1});
  }
  QCOMPARE(Panel().CheckBox3->toolTip(), ordinary);
  QCOMPARE(Panel().Shape3->toolTip(), ordinaryShape);
  QVERIFY(!ordinary.contains(QStringLiteral("P(x)")));

  // A fit with three clicked points; then the tooltip keeps the last fit
  // when a later press draws no polynomial.
  for (const QPoint at : {QPoint(100, 100), QPoint(250, 300), QPoint(400, 150)}) {
    QTest::mouseClick(Plot().Image1, Qt::LeftButton, {}, at);
  }
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  const QString afterFit = Panel().CheckBox3->toolTip();
  QVERIFY(afterFit.contains(QStringLiteral("Počet bodů: 3, stupeň polynomu: 2")));
  QTest::mouseClick(Panel().CheckBox3, Qt::LeftButton);
  QTest::mouseClick(Panel().Button1, Qt::LeftButton);
  QTest::mouseClick(Panel().RadioButton1, Qt::LeftButton);
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QCOMPARE(Panel().CheckBox3->toolTip(), afterFit);
}

void HelpGuiTest::ctrlCCopiesThePicture() {
  QTest::mouseClick(Panel().CheckBox3, Qt::LeftButton);
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QTest::mouseClick(Plot().Image1, Qt::RightButton, {}, QPoint(30, 40));
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  QVERIFY(clipboard->image().isNull());

  Plot().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Plot()));
  QTest::keyClick(&Plot(), Qt::Key_C, Qt::ControlModifier);
  const QImage copied = clipboard->image();
  QCOMPARE(copied.size(), QSize(kImageSize, kImageSize));
  QVERIFY(copied.convertToFormat(QImage::Format_RGB32) == SurfaceImage(State().Image));

  // The copy is the picture of that moment: a later point changes the
  // surface, not the clipboard.
  QTest::mouseClick(Plot().Image1, Qt::LeftButton, {}, QPoint(250, 250));
  QVERIFY(clipboard->image() == copied);
  QVERIFY(copied.convertToFormat(QImage::Format_RGB32) != SurfaceImage(State().Image));
}

void HelpGuiTest::ctrlCOnThePanelCopiesText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  QTest::mouseClick(Panel().Edit1, Qt::LeftButton);
  QTest::keyClick(Panel().Edit1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Panel().Edit1, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), QStringLiteral("1.00*x^2-0.02*x+1.00"));
  QVERIFY(clipboard->image().isNull());
}

void HelpGuiTest::rightClickAddsAPointAndNoMenu() {
  TImage* image = Plot().Image1;
  const EventCounter onImage(image, QEvent::ContextMenu);
  const EventCounter onPanel(Plot().Panel1, QEvent::ContextMenu);
  const EventCounter onWindow(&Plot(), QEvent::ContextMenu);
  // Through the window, as the platform delivers it: the press, and the
  // context-menu request it brings with it on this desktop.
  const QPoint at(120, 300);
  QTest::mouseClick(Plot().windowHandle(), Qt::RightButton, {}, image->mapTo(&Plot(), at));
  QCOMPARE(State().PointCount, 1);
  QCOMPARE(State().Points[0].x, State().Map.WorldX(at.x()));
  QCOMPARE(onImage.Count(), 1);
  QCOMPARE(onPanel.Count(), 0);
  QCOMPARE(onWindow.Count(), 0);
  QVERIFY(QApplication::activePopupWidget() == nullptr);
  QVERIFY(Plot().findChildren<QMenu*>().isEmpty());
}

void HelpGuiTest::accessibleNames_data() {
  QTest::addColumn<bool>("onPanel");
  QTest::addColumn<QString>("name");
  QTest::newRow("Control_Panel") << true << QStringLiteral("Control_Panel");
  for (const layout::ControlLayout& entry : layout::kPanelControls) {
    QTest::newRow(entry.name) << true << QString::fromLatin1(entry.name);
  }
  for (const char* name : {"Draw2D", "Panel1", "Image1"}) QTest::newRow(name) << false << QString::fromLatin1(name);
}

void HelpGuiTest::accessibleNames() {
  QFETCH(bool, onPanel);
  QFETCH(QString, name);
  QWidget* window = onPanel ? static_cast<QWidget*>(&Panel()) : static_cast<QWidget*>(&Plot());
  QWidget* widget = window->objectName() == name ? window : window->findChild<QWidget*>(name);
  QVERIFY(widget);

  // As assistive technology reads them.
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(access);
  const QString accessibleName = access->text(QAccessible::Name);
  const QString description = access->text(QAccessible::Description);
  QCOMPARE(accessibleName, widget->accessibleName());
  QCOMPARE(description, widget->accessibleDescription());
  QVERIFY(!accessibleName.trimmed().isEmpty());
  QVERIFY(accessibleName != name);
  QVERIFY(description.size() > accessibleName.size());
  // Czech sentences: letters, and a full stop or a colon at the end of one.
  QVERIFY(description.contains(QRegularExpression(QStringLiteral("[[:alpha:]]{4,}"))));
  QVERIFY2(description.contains(u'.') || description.contains(u':'), qPrintable(description));
  static const QRegularExpression kCzechLetters(QStringLiteral("[áčďéěíňóřšťúůýž]"),
                                                QRegularExpression::CaseInsensitiveOption);
  QVERIFY2(description.contains(kCzechLetters), qPrintable(description));
}

// The caption beside a field is its label for assistive technology, as on
// the page.
void HelpGuiTest::labelsNameTheirFields_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("field");
  QTest::newRow("počet bodů") << "Label1"
                              << "SpinEdit1";
  QTest::newRow("f(x)=") << "Label2"
                         << "Edit1";
  QTest::newRow("D(f) =") << "Label3"
                          << "EditDX1";
  QTest::newRow("<x1;x2>") << "Label5"
                           << "EditX1";
  QTest::newRow("<y1;y2>") << "Label6"
                           << "EditY1";
  QTest::newRow("stupeň polynomu") << "Label9"
                                   << "SpinEdit2";
}

void HelpGuiTest::labelsNameTheirFields() {
  QFETCH(QString, label);
  QFETCH(QString, field);
  QWidget* fieldWidget = Panel().findChild<QWidget*>(field);
  QVERIFY(fieldWidget);
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(fieldWidget);
  QVERIFY(access);
  QStringList labels;
  for (const auto& [other, relation] : access->relations(QAccessible::Label)) {
    if (other->object()) labels << other->object()->objectName();
  }
  QCOMPARE(labels, QStringList{label});
}

// The keys of the manual are the keys the windows have: every shortcut
// installed on a window is in the manual's table, and every key the table
// names as one (a function key or a Ctrl combination) is installed.
void HelpGuiTest::manualListsTheKeysInstalled() {
  Companions().ShowResultWindow();
  Companions().ShowHelpWindow();
  std::set<QString> installed;
  for (QWidget* window :
       {static_cast<QWidget*>(&Panel()), static_cast<QWidget*>(&Plot()),
        static_cast<QWidget*>(Companions().ResultWindow()), static_cast<QWidget*>(Companions().HelpWindow())}) {
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
      installed.insert(shortcut->key().toString(QKeySequence::PortableText));
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
      for (const QKeySequence& key : action->shortcuts()) installed.insert(key.toString(QKeySequence::PortableText));
    }
  }
  installed.erase(QString());
  std::set<QString> manual;
  for (const help::KeyHelp& key : help::kDesktopKeys) {
    for (const QString& one : QString::fromUtf8(key.keys).split(QStringLiteral(", "))) manual.insert(one);
  }
  for (const QString& key : installed) QVERIFY2(manual.count(key), qPrintable(key + " is not in the manual"));
  for (const QString& key : manual) {
    if (key.startsWith(u'F') || key.startsWith(QStringLiteral("Ctrl+"))) {
      QVERIFY2(installed.count(key), qPrintable(key + " is in the manual, but no window has it"));
    }
  }
}

}  // namespace aprox::test

QTEST_MAIN(aprox::test::HelpGuiTest)
#include "help_gui_test.moc"
