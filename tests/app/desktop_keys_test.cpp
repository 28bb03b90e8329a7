// The panel as a desktop user meets it: the wheel passes over the spin
// edits, Enter clicks the focused button, and the context menus of the
// fields read in Czech, without entries that step a spin edit.
#include <QtTest/qtestspontaneevent.h>
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "program_fixture.h"
#include "spin_edit.h"
#include "string_grid.h"

namespace aprox::test {

namespace {

// The toolkit's editing menu of a text field, in Czech.
const QStringList kCzechEditMenu{"&Zpět", "&Znovu", "&Vyjmout", "&Kopírovat", "&Vložit", "Smazat", "Vybrat vše"};

// Delivers event to the widget the way the platform does: as a spontaneous
// event, which the application passes on to the parents when it is ignored.
// (Sending it would make it an event of the program's own.)
void SendAsPlatform(QWidget* widget, QEvent* event) {
  QSpontaneKeyEvent::setSpontaneous(event);
  QCoreApplication::instance()->notify(widget, event);
}

// The innermost widget at a point of control, and the point in its
// coordinates.
QWidget* WidgetAt(QWidget* control, QPoint& at) {
  QWidget* target = control->childAt(at);
  if (!target) return control;
  at = target->mapFrom(control, at);
  return target;
}

// A turn of the wheel by one notch at a point of control.
void TurnWheel(QWidget* control, QPoint at, bool up) {
  QWidget* target = WidgetAt(control, at);
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  SendAsPlatform(target, &wheel);
}

// The texts of the entries of the open context menu (without their
// shortcuts), which is then closed; empty when no menu is open.
QStringList ReadAndCloseMenu() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return {};
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) entries << action->text().section(u'\t', 0, 0);
  }
  menu->close();
  return entries;
}

// Opens the context menu of the widget at a point of control, as a right
// click does, and reads it. A menu may run its own event loop until it is
// closed, or open and return at once.
QStringList ContextMenu(QWidget* control, QPoint at) {
  QWidget* target = WidgetAt(control, at);
  QStringList entries;
  QObject reader;
  QTimer::singleShot(0, &reader, [&entries] { entries = ReadAndCloseMenu(); });
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
  SendAsPlatform(target, &event);
  if (entries.isEmpty()) entries = ReadAndCloseMenu();
  return entries;
}

// Focuses button and presses key on it, as the platform sends it to the
// focused widget; keypad Enter comes with the keypad modifier.
void PressOnFocused(QAbstractButton* button, Qt::Key key) {
  button->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

}  // namespace

class DesktopKeysTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void wheelPassesOverTheSpinEdits_data();
  void wheelPassesOverTheSpinEdits();
  void arrowsStillStep();
  void contextMenusReadCzech_data();
  void contextMenusReadCzech();
  void contextMenuOfACellEditorReadsCzech();
  void enterClicksTheFocusedButton_data();
  void enterClicksTheFocusedButton();
  void heldEnterClicksOnce();
  void enterOnKonecEndsTheProgram_data();
  void enterOnKonecEndsTheProgram();
  void enterInAnEditClicksNothing();
};

void DesktopKeysTest::wheelPassesOverTheSpinEdits_data() {
  QTest::addColumn<QString>("spin");
  QTest::addColumn<bool>("overArrows");
  QTest::addColumn<bool>("up");
  for (const char* spin : {"SpinEdit1", "SpinEdit2"}) {
    for (const bool overArrows : {false, true}) {
      for (const bool up : {false, true}) {
        QTest::addRow("%s, %s, %s", spin, overArrows ? "arrows" : "text", up ? "up" : "down")
            << QString::fromLatin1(spin) << overArrows << up;
      }
    }
  }
}

void DesktopKeysTest::wheelPassesOverTheSpinEdits() {
  QFETCH(QString, spin);
  QFETCH(bool, overArrows);
  QFETCH(bool, up);
  auto* edit = Panel().findChild<TSpinEdit*>(spin);
  QVERIFY(edit);
  QTest::mouseClick(Panel().Edit1, Qt::LeftButton);
  const QString before = edit->Text();
  QSignalSpy changes(edit, &TSpinEdit::Change);

  const QPoint at = overArrows ? QPoint(edit->width() - 4, edit->height() / 2) : QPoint(8, edit->height() / 2);
  for (int notch = 0; notch < 3; ++notch) TurnWheel(edit, at, up);

  QCOMPARE(edit->Text(), before);
  QCOMPARE(changes.count(), 0);
  QCOMPARE(Panel().StringGrid1->ColCount(), 6);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Panel().Edit1));
}

void DesktopKeysTest::arrowsStillStep() {
  TSpinEdit* spin = Panel().SpinEdit1;
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(8, spin->height() / 2));
  QTest::keyClick(spin, Qt::Key_Up);
  QCOMPARE(spin->Text(), QStringLiteral("6"));
  TurnWheel(spin, QPoint(8, spin->height() / 2), true);  // with the focus, too
  QCOMPARE(spin->Text(), QStringLiteral("6"));
  QTest::keyClick(spin, Qt::Key_Down);
  QTest::keyClick(spin, Qt::Key_Down);
  QCOMPARE(spin->Text(), QStringLiteral("4"));
  QCOMPARE(Panel().StringGrid1->ColCount(), 5);
}

void DesktopKeysTest::contextMenusReadCzech_data() {
  QTest::addColumn<QString>("control");
  for (const char* name : {"SpinEdit1", "SpinEdit2", "Edit1", "EditDX1", "EditX2", "EditY1"}) {
    QTest::newRow(name) << QString::fromLatin1(name);
  }
}

void DesktopKeysTest::contextMenusReadCzech() {
  QFETCH(QString, control);
  QWidget* widget = Panel().findChild<QWidget*>(control);
  QVERIFY(widget);
  // Whatever the field, the menu is the toolkit's editing menu and nothing
  // else: a spin edit has no entries that step it.
  QCOMPARE(ContextMenu(widget, QPoint(8, widget->height() / 2)), kCzechEditMenu);
}

void DesktopKeysTest::contextMenuOfACellEditorReadsCzech() {
  // Typing into a cell opens its editor.
  TStringGrid* grid = Panel().StringGrid1;
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 2)).center());
  QTest::keyClicks(grid, QStringLiteral("7"));
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor);
  QVERIFY(grid->isAncestorOf(editor));
  QCOMPARE(ContextMenu(editor, QPoint(4, editor->height() / 2)), kCzechEditMenu);
}

void DesktopKeysTest::enterClicksTheFocusedButton_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("key");
  for (const char* button : {"Button1", "Button3"}) {
    QTest::addRow("%s, Return", button) << QString::fromLatin1(button) << int(Qt::Key_Return);
    QTest::addRow("%s, keypad Enter", button) << QString::fromLatin1(button) << int(Qt::Key_Enter);
  }
}

void DesktopKeysTest::enterClicksTheFocusedButton() {
  QFETCH(QString, button);
  QFETCH(int, key);
  auto* pressed = Panel().findChild<QPushButton*>(button);
  QVERIFY(pressed);
  // The right end of the cross of the first table point, (-2, 5.1).
  const auto crossShown = [this] {
    return State().Image.Pixel(State().Map.ScreenX(-2) + 10, State().Map.ScreenY(5.1)) == kTableMarkerColor;
  };
  if (pressed == Panel().Button1) QTest::mouseClick(Panel().Button3, Qt::LeftButton);  // a picture to wipe
  const bool crossBefore = crossShown();

  QSignalSpy clicks(pressed, &QAbstractButton::clicked);
  PressOnFocused(pressed, static_cast<Qt::Key>(key));
  QCOMPARE(clicks.count(), 1);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pressed));
  QCOMPARE(crossShown(), !crossBefore);
  QVERIFY(ShowsSurface(*Plot().Image1, State().Image));
}

void DesktopKeysTest::heldEnterClicksOnce() {
  QPushButton* button = Panel().Button3;
  QSignalSpy clicks(button, &QAbstractButton::clicked);
  button->setFocus(Qt::TabFocusReason);
  for (int repeat = 0; repeat < 5; ++repeat) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat > 0);
    QApplication::sendEvent(button, &press);
  }
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(button, &release);
  QCOMPARE(clicks.count(), 1);
}

void DesktopKeysTest::enterOnKonecEndsTheProgram_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void DesktopKeysTest::enterOnKonecEndsTheProgram() {
  QFETCH(int, key);
  BoxCatcher boxes;
  const int code = RunEventLoop([this, key] { PressOnFocused(Panel().Button2, static_cast<Qt::Key>(key)); }, 3000);
  QCOMPARE(code, 0);
  QVERIFY(boxes.Seen().empty());
}

void DesktopKeysTest::enterInAnEditClicksNothing() {
  QSignalSpy konstrukce(Panel().Button3, &QAbstractButton::clicked);
  QSignalSpy konec(Panel().Button2, &QAbstractButton::clicked);
  QTest::mouseClick(Panel().EditX1, Qt::LeftButton);
  QTest::keyClick(Panel().EditX1, Qt::Key_Return);
  QTest::keyClick(Panel().EditX1, Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(konstrukce.count(), 0);
  QCOMPARE(konec.count(), 0);
}

}  // namespace aprox::test

QTEST_MAIN(aprox::test::DesktopKeysTest)
#include "desktop_keys_test.moc"
