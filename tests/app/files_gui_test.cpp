// The point table's clipboard and menu, and files on the two windows, driven
// like a user: keys, the file dialog, dropped files, the message boxes.
#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>

#include "companion_windows.h"
#include "io/lesson_json.h"
#include "lesson_files.h"
#include "program_fixture.h"
#include "result_window.h"
#include "session/clicked_points.h"
#include "session/session.h"
#include "spin_edit.h"
#include "string_grid.h"
#include "texts/discard_question.h"

namespace aprox::test {

namespace {

// Drives the control panel and the plot window by keys, mouse, clipboard and drop events, and
// checks the table, the files and the picture that result. DialogAnswer, and BoxCatcher for
// message boxes, have to exist before the action that opens a window, because a modal window holds
// that action up until it is closed. Refused operations are checked by taking a Snapshot before
// and after and comparing the two. Opened lessons are checked by ShowsLessonPicture, which opens
// the same lesson in a fresh Session and compares the pictures. BytesOf copies a picture's bytes,
// so that later drawing does not change what was taken.
std::vector<std::uint8_t> BytesOf(const Surface& surface) {
  const std::uint8_t* bits = surface.Bits();
  return {bits, bits + static_cast<std::size_t>(surface.BytesPerLine()) * static_cast<std::size_t>(surface.Height())};
}

// While it lives, answers every file dialog that opens with path.
class DialogAnswer : public QObject {
 public:
  // The dialog runs its own event loop inside the call that opened it, and the timer keeps firing
  // there, every 5 ms. Ticks with no file dialog on top, or with a message box there, do nothing:
  // the cast then gives null.
  explicit DialogAnswer(QString path) : path_(std::move(path)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      titles_ << dialog->windowTitle();
      dialog->selectFile(path_);
      // accept is protected in QFileDialog but public in QDialog, hence the cast. The call is
      // virtual, so the file dialog's own version still runs, with its handling of the chosen
      // name.
      static_cast<QDialog*>(dialog)->accept();  // as the button "Otevřít" / "Uložit"
    });
    timer_.start(5);
  }
  // One title for each answer given. Comparing the list with a single title also shows that a
  // dialog did open, and only once.
  const QStringList& Titles() const { return titles_; }

 private:
  QString path_;
  QTimer timer_;
  QStringList titles_;
};

// A failed check leaves only this helper: the calling test is marked as failed but runs on to its
// next line.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything a user can see of the panel and the plot.
struct Snapshot {
  io::Lesson lesson;
  // The text as shown in the field, kept beside the lesson's own count so that a field out of step
  // with the session is noticed.
  QString spinText;
  int colCount = 0;
  std::vector<std::uint8_t> picture;
  // The count held by the drawing state, which is separate from the point count among the lesson's
  // inputs.
  int pointCount = 0;
};

}  // namespace

class FilesGuiTest : public ProgramTest {
  Q_OBJECT

  Snapshot Take() {
    return {Panel().GetSession().Lesson(), Panel().SpinEdit1->Text(), Panel().StringGrid1->ColCount(),
            BytesOf(State().Image), State().PointCount};
  }

  // Compares the inputs, the two controls, the picture byte by byte and the state's point count.
  // As in WriteFile, a failed check returns only from here.
  void CompareSnapshots(const Snapshot& a, const Snapshot& b) {
    QVERIFY(io::SameLesson(a.lesson, b.lesson));
    QCOMPARE(a.spinText, b.spinText);
    QCOMPARE(a.colCount, b.colCount);
    QVERIFY(a.picture == b.picture);
    QCOMPARE(a.pointCount, b.pointCount);
  }

  // The picture opening the lesson must show: the core's, on a fresh start.
  void ShowsLessonPicture(const io::Lesson& lesson) {
    // A fresh session has nothing left from earlier steps, so the comparison also fails if the
    // tested window kept a part of its previous picture or clicked points.
    Session fresh;
    fresh.OpenLesson(lesson);
    QVERIFY(BytesOf(fresh.State().Image) == BytesOf(State().Image));
    QVERIFY(ClickedPoints(State()) == ClickedPoints(fresh.State()));
    // The checks above concern only the session's state; this one fails if the widget was not
    // redrawn from it.
    QVERIFY(ShowsSurface(*Plot().Image1, State().Image));
  }

  // A missing action ends the whole test program through qFatal, so callers can use the result
  // without checking it for null.
  QAction* Action(QWidget* widget, const char* name) {
    auto* action = widget->findChild<QAction*>(QString::fromLatin1(name));
    if (!action) qFatal("no action %s", name);
    return action;
  }

 private slots:
  void rightClickOpensTheTableMenu() {
    QStringList shown;
    QTimer poll;
    // Looks for the menu from a timer, since the menu may run an event loop of its own and hold up
    // the click until it closes. The texts are noted before it is closed; a separator has an empty
    // text, which is the QString() in the expected list.
    connect(&poll, &QTimer::timeout, [&shown] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* action : menu->actions()) shown << action->text();
      menu->close();
    });
    poll.start(5);
    TStringGrid& grid = *Panel().StringGrid1;
    const QPoint cell = grid.viewport()->mapTo(&Panel(), grid.visualRect(grid.model()->index(1, 2)).center());
    // The click goes to the native window rather than to the grid, so that Qt finds the widget
    // under the point by itself and makes the context menu event from the right button. The cell's
    // centre is therefore mapped from the viewport to the panel.
    QTest::mouseClick(Panel().windowHandle(), Qt::RightButton, {}, cell);
    QTRY_COMPARE(shown, QStringList({QString::fromUtf8("Kopírovat"), QString::fromUtf8("Vložit"),
                                     QString::fromUtf8("Otevřít body…"), QString::fromUtf8("Uložit body…"), QString(),
                                     QString::fromUtf8("Výsledek aproximace")}));
  }

  void savingOverAFileAsksFirst() {
    QTemporaryDir dir;
    const QString path = dir.filePath("lekce.json");
    WriteFile(path, "old");
    // Both helpers are in place before the key press: the first gives the dialog the existing
    // file, the second answers the question that follows.
    DialogAnswer answer(path);
    BoxCatcher boxes;  // answers the question with "Zrušit"
    QTest::keyClick(&Panel(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(boxes.Seen().size(), std::size_t{1});
    QCOMPARE(boxes.Seen()[0].text, QString::fromUtf8("Soubor „lekce.json“ už existuje. Nahradit ho?"));
    // The answer was to cancel, so the file must still hold its old bytes, neither emptied nor
    // replaced.
    QCOMPARE(ReadAll(path), QByteArray("old"));
  }

  void pasteThroughTheClipboard_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("spinText");
    QTest::addColumn<QStringList>("xRow");  // columns 1.. after the paste
    QTest::addColumn<QStringList>("yRow");

    // The line with names is skipped, the two columns become x and y, and 1,5 is stored as 1.5.
    // Three points go to columns 1 to 3; the start-up points in columns 4 and 5 stay as they were.
    QTest::newRow("columns with names and commas")
        << QString::fromUtf8("čas\tvýška\n0\t1,5\n1\t2,25\n2\t3\n") << 1 << 0 << "5"
        << QStringList{"0", "1", "2", "1", "2"} << QStringList{"1.5", "2.25", "3", "2.1", "4.9"};
    // Three points pasted at column 4 fill columns 4 to 6, so the count grows from 5 to 6. The
    // current cell is in the y row, yet two rows are still taken as x and y.
    QTest::newRow("rows growing the count")
        << QString("x\t7\t8\t9\ny\t1\t2\t3\n") << 4 << 1 << "6" << QStringList{"-2", "-1", "0", "7", "8", "9"}
        << QStringList{"5.1", "1.9", "1.1", "1", "2", "3"};
    // A single row goes only into the row of the current cell: the y values of points 2 and 3
    // become 10 and 20, and no x changes.
    QTest::newRow("one row at the current cell")
        << QString("10\t20") << 2 << 1 << "5" << QStringList{"-2", "-1", "0", "1", "2"}
        << QStringList{"5.1", "10", "20", "2.1", "4.9"};
  }

  void pasteThroughTheClipboard() {
    QFETCH(QString, clipboard);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, spinText);
    QFETCH(QStringList, xRow);
    QFETCH(QStringList, yRow);

    QApplication::clipboard()->setText(clipboard);
    TStringGrid& grid = *Panel().StringGrid1;
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(row, column));
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(Panel().SpinEdit1->Text(), spinText);
    // Column 0 holds no point, so a table of 5 points has 6 columns.
    QCOMPARE(grid.ColCount(), spinText.toInt() + 1);
    for (int i = 0; i < xRow.size(); ++i) {
      // Cells takes the column before the row, the reverse of the model's index(row, column) used
      // above. Row 0 holds x and row 1 holds y.
      QCOMPARE(grid.Cells(i + 1, 0), xRow[i]);
      QCOMPARE(grid.Cells(i + 1, 1), yRow[i]);
    }
  }

  void refusedPasteChangesNothing_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");
    // The test pastes at column 14, so three points would need columns 14, 15 and 16, one more
    // than the table can have.
    QTest::newRow("past fifteen points")
        << QString("1\t2\t3\n4\t5\t6")
        << QString::fromUtf8("Vložené body by se do tabulky nevešly: bylo by jich 16, tabulka pojme nejvýše 15.");
    QTest::newRow("no number") << QString("x\ty\n")
                               << QString::fromUtf8("Ve schránce není žádné číslo, které by šlo vložit do tabulky.");
  }

  void refusedPasteChangesNothing() {
    QFETCH(QString, clipboard);
    QFETCH(QString, message);
    QApplication::clipboard()->setText(clipboard);
    TStringGrid& grid = *Panel().StringGrid1;
    // The table is set to its full 15 points first, which also makes column 14 exist for the
    // current cell chosen below.
    Panel().SpinEdit1->SetValue(15);
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(0, 14));
    // Taken after the count and the current cell are set, so that only the paste can make a
    // difference.
    const Snapshot before = Take();
    BoxCatcher boxes;
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(boxes.Seen().size(), std::size_t{1});
    QCOMPARE(boxes.Seen()[0].text, message);
    CompareSnapshots(before, Take());
  }

  void copyTheSelectedCells() {
    TStringGrid& grid = *Panel().StringGrid1;
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(0, 2));
    // Replaces the selection left by setCurrentIndex with the block of points 2 and 3 in both
    // rows. Each row becomes a line with tabs between the cells, and the decimal points stay:
    // "-1\t0" and "1.9\t1.1".
    grid.selectionModel()->select(QItemSelection(grid.model()->index(0, 2), grid.model()->index(1, 3)),
                                  QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("-1\t0\n1.9\t1.1\n"));
  }

  void openByTheDialogsPath_data() {
    QTest::addColumn<bool>("fromPlot");
    QTest::newRow("control panel") << false;
    QTest::newRow("plot window") << true;
  }

  void openByTheDialogsPath() {
    QFETCH(bool, fromPlot);
    const QString path = QStringLiteral(APROX_EXAMPLES "/parabola.json");
    QWidget* window = fromPlot ? static_cast<QWidget*>(&Plot()) : &Panel();
    // The shortcut is handled for the active window, so the window under test must be active
    // before the key is sent.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    DialogAnswer answer(path);
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(answer.Titles(), QStringList{QString::fromUtf8("Otevřít lekci nebo body")});
    // The dialog kept nothing of its own for the next run.
    QVERIFY(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).allKeys().isEmpty());

    const auto lesson = io::ReadLesson(ReadAll(path).toStdString());
    QVERIFY(lesson.Ok());
    QVERIFY(io::SameLesson(Panel().GetSession().Lesson(), lesson.value));
    QCOMPARE(Panel().Edit1->text(), QString("0.5*x^2-x+1"));
    QCOMPARE(Panel().SpinEdit1->Text(), QString("7"));
    // Seven points and the column without a point.
    QCOMPARE(Panel().StringGrid1->ColCount(), 8);
    QVERIFY(Panel().CheckBox3->isChecked());
    ShowsLessonPicture(lesson.value);
  }

  // A name typed into the dialog opens as typed, without a suffix too, as
  // the command line opens it.
  void openANameTypedWithoutSuffix() {
    QTemporaryDir dir;
    const QString path = dir.filePath("parabola");
    WriteFile(path, ReadAll(QStringLiteral(APROX_EXAMPLES "/parabola.json")));
    bool typed = false;
    QTimer type;
    connect(&type, &QTimer::timeout, [&] {
      // The first visible file dialog gets the typed name. If a dialog is still open at a later
      // tick, it is rejected, so a name that was not taken makes the checks at the end fail
      // instead of holding the test up for good.
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!modal || !modal->isVisible()) return;
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (typed || !dialog) {
        modal->reject();  // the typed name was not taken
        return;
      }
      // Set before the steps below: if one of their checks fails, only this function returns, and
      // the next tick must close the dialog.
      typed = true;
      // The field and the button box are found by the object names they have in Qt's own file
      // dialog; a native dialog of the desktop has no such children.
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
      QVERIFY(name && buttons);
      dialog->setDirectory(dir.path());  // the folder chosen, the name typed
      name->setFocus();
      QTest::keyClicks(name, QStringLiteral("parabola"));
      // The list of completions is a popup and would take the mouse click meant for the button, so
      // it is closed first.
      if (QWidget* completion = QApplication::activePopupWidget()) completion->close();
      QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
    });
    type.start(5);
    QTest::keyClick(&Panel(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(typed);
    QCOMPARE(Panel().Edit1->text(), QString("0.5*x^2-x+1"));
    QCOMPARE(Panel().SpinEdit1->Text(), QString("7"));
  }

  void openADroppedPointSet() {
    // Switches away from the table as input, so that the check of RadioButton1 below shows that
    // opening a point set switches back to it.
    Panel().RadioButton2->setChecked(true);
    const QString path = QStringLiteral(APROX_EXAMPLES "/mereni.csv");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    // The events are sent straight to the plot, in the order of a real drag: the window has to
    // accept the file on entering before a drop may follow.
    QDragEnterEvent enter(QPoint(250, 250), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Plot(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(250, 250), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Plot(), &drop);
    QVERIFY(drop.isAccepted());
    // Waits for the table to change, since the file may be opened only after the drop event has
    // returned.
    QTRY_COMPARE(Panel().StringGrid1->Cells(1, 1), QString("1.2"));

    QVERIFY(Panel().RadioButton1->isChecked());
    QCOMPARE(Panel().SpinEdit1->Text(), QString("5"));
    QCOMPARE(Panel().StringGrid1->Cells(5, 0), QString("4"));
    QCOMPARE(Panel().Edit1->text(), QString("1.00*x^2-0.02*x+1.00"));  // the rest stays
    // A point set replaces only the points. The five in the file match the start-up count, so the
    // expected lesson is the start-up one with another table.
    io::Lesson expected = io::StartUpLesson();
    expected.panel.table = {{"0", "1.2"}, {"1", "2.9"}, {"2", "5.1"}, {"3", "6.8"}, {"4", "9.2"}};
    ShowsLessonPicture(expected);
  }

  // A file manager names a file in the URL's own encoding, whatever the bytes.
  void openADroppedFileWhoseNameIsNotUtf8() {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    {
      std::ofstream file((folder + "/lat\xE8.csv").toStdString());
      file << "x;y\n0;1\n1;3\n2;7\n";
    }
    QMimeData mime;
    // The folder is percent-encoded with its slashes kept, and the name carries its byte 0xE8 as
    // %E8. That byte is not valid UTF-8, so the program has to take the name from the URL as
    // bytes, not as text.
    mime.setUrls({QUrl::fromEncoded("file://" + folder.toPercentEncoding("/") + "/lat%E8.csv")});
    BoxCatcher boxes;
    QDragEnterEvent enter(QPoint(250, 250), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Plot(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(250, 250), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Plot(), &drop);
    QVERIFY(drop.isAccepted());
    QTRY_COMPARE(Panel().StringGrid1->Cells(3, 1), QString("7"));
    QCOMPARE(boxes.Seen().size(), std::size_t{0});
  }

  // As a Czech spreadsheet saves it: windows-1250, a Czech header ("Čas",
  // "Délka"), decimal commas.
  void openAWindows1250PointSet() {
    QTemporaryDir dir;
    const QString path = dir.filePath("mereni.csv");
    // The literal is split after \xC8 because the following "a" is a hexadecimal digit and would
    // be read as part of the escape. Semicolons separate the numbers and commas are decimal:
    // "0,5;1,25" is the point 0.5 and 1.25.
    WriteFile(path, QByteArray("\xC8"
                               "as [s];D\xE9lka [m]\r\n0,5;1,25\r\n1;2,5\r\n1,5;3,75\r\n"));
    BoxCatcher boxes;
    QVERIFY(OpenFile(Files(), path));
    QCOMPARE(boxes.Seen().size(), std::size_t{0});
    io::Lesson expected = io::StartUpLesson();
    expected.panel.pointCount = 3;
    expected.panel.table = {{"0.5", "1.25"}, {"1", "2.5"}, {"1.5", "3.75"}};
    QVERIFY(io::SameLesson(Panel().GetSession().Lesson(), expected));
    ShowsLessonPicture(expected);
  }

  // "Kreslit odchylky" opens with the lesson and is saved with it.
  void residualsKeptInTheLesson() {
    QTemporaryDir dir;
    const QString path = dir.filePath("odchylky.json");
    WriteFile(path, QByteArray(R"({"draw": {"fit": true, "residuals": true}})"));
    QVERIFY(OpenFile(Files(), path));
    QTest::keyClick(&Panel(), Qt::Key_F2);
    // The result window may not exist before F2 is pressed, so the pointer is tested before its
    // visibility.
    QTRY_VERIFY(Companions().ResultWindow() && Companions().ResultWindow()->isVisible());
    QVERIFY(Companions().ResultWindow()->CheckResiduals->isChecked());
    io::Lesson expected = io::StartUpLesson();
    expected.panel.drawFit = true;
    expected.panel.drawResiduals = true;
    ShowsLessonPicture(expected);

    // Turns the residuals off in the window, not in the lesson, so the saved file shows whether
    // the check box reaches the session.
    Companions().ResultWindow()->CheckResiduals->click();
    const QString saved = dir.filePath("bez.json");
    QVERIFY(SaveLesson(Files(), saved));
    const auto reread = io::ReadLesson(ReadAll(saved).toStdString());
    QVERIFY(reread.Ok());
    QVERIFY(!reread.value.panel.drawResiduals);
    // The key is written out even when it is false, not left out as a default.
    QVERIFY(ReadAll(saved).contains("\"residuals\": false"));
  }

  void saveAndReopen() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8("lekce.json"));
    Panel().Edit1->setText("sin(x)");
    Panel().SpinEdit2->SetValue(4);
    Panel().CheckBox1->setChecked(false);
    Panel().StringGrid1->SetCells(3, 1, QString::fromUtf8("0,7"));
    Panel().SpinEdit1->SetValue(3);  // columns 4 and 5 hidden, kept
    Plot().SetPoint(250, 428);
    // The lesson as it stands before saving; the file, the reopened inputs and the final picture
    // are all compared with it.
    const io::Lesson saved = Panel().GetSession().Lesson();
    {
      DialogAnswer answer(dir.filePath("lekce"));  // the suffix is added
      QTest::keyClick(&Panel(), Qt::Key_S, Qt::ControlModifier);
      QCOMPARE(answer.Titles(), QStringList{QString::fromUtf8("Uložit lekci")});
    }
    // The file must match the lesson's JSON exactly, and under the name with the suffix that the
    // dialog was not given.
    QCOMPARE(QString::fromUtf8(ReadAll(path)), QString::fromStdString(io::WriteLesson(saved).value));

    // Each of these steps changes something the file must bring back, among them column 5, which
    // was hidden when the lesson was saved.
    Panel().Edit1->setText("x");
    Panel().SpinEdit1->SetValue(9);
    Panel().StringGrid1->SetCells(5, 0, "changed");
    Panel().ClearImage();
    {
      // The lesson was saved and changed since: asked about first.
      BoxCatcher boxes(kDiscardYes);
      QVERIFY(OpenFile(Files(), path));
      QCOMPARE(boxes.Seen().size(), 1u);
      QCOMPARE(boxes.Seen()[0].text, QString::fromUtf8(kDiscardQuestion));
    }
    // The clicked point still counts, but "Konstrukce" read the table's first
    // point into the same store: the program holds that one now.
    io::Lesson held = saved;
    held.clicked = {{-2, 5.1}};
    QVERIFY(io::SameLesson(Panel().GetSession().Lesson(), held));
    QCOMPARE(Panel().StringGrid1->ColCount(), 4);
    // Column 5 lies beyond the three points shown, yet its start-up value comes back in place of
    // "changed": the file keeps hidden columns too.
    QCOMPARE(Panel().StringGrid1->Cells(5, 0), QString("2"));
    ShowsLessonPicture(saved);
  }

  void savePointsFromTheTableMenu() {
    QTemporaryDir dir;
    const QString path = dir.filePath("body.csv");
    // Of the five points only the first three remain in use, and only those may reach the file.
    // The numbers are written with decimal commas and separated by semicolons, so 5.1 in the table
    // becomes 5,1.
    Panel().SpinEdit1->SetValue(3);
    DialogAnswer answer(path);
    Action(Panel().StringGrid1, "SavePoints")->trigger();
    QCOMPARE(answer.Titles(), QStringList{QString::fromUtf8("Uložit body")});
    QCOMPARE(ReadAll(path), QByteArray("x;y\n-2;5,1\n-1;1,9\n0;1,1\n"));
  }

  void badFileChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    // On the third line the key with its quotes takes columns 1 to 9. The colon is missing right
    // after it, so the error is placed at column 10.
    QTest::newRow("broken JSON") << "a.json" << QByteArray("{\n\"degree\": 3,\n\"formula\" \"x\"}")
                                 << QString::fromUtf8(
                                        "Soubor „a.json“ nelze otevřít: řádek 3, sloupec 10: chybný zápis JSON.");
    QTest::newRow("wrong type")
        << "b.json" << QByteArray(R"({"formula": "x", "pointCount": "7"})")
        << QString::fromUtf8("Soubor „b.json“ nelze otevřít: klíč „pointCount“: má být celé číslo od 2 do 15.");
    QTest::newRow("newer version") << "c.json" << QByteArray(R"({"aproximace": 2, "formula": "x"})")
                                   << QString::fromUtf8(
                                          "Soubor „c.json“ nelze otevřít: klíč „aproximace“: soubor je z novější verze "
                                          "programu (formát 2), otevře ho jen novější verze.");
    QTest::newRow("not two numbers") << "d.csv" << QByteArray("x;y\n1;2\n3;4;5\n")
                                     << QString::fromUtf8(
                                            "Soubor „d.csv“ nelze otevřít: řádek 3: místo dvou čísel (x a y) je tu "
                                            "„3;4;5“.");
    // The byte 0x98 cannot begin a character in UTF-8 and has no character assigned in
    // windows-1250, so neither reading of the file works.
    QTest::newRow("neither UTF-8 nor windows-1250") << "e.csv" << QByteArray("1;2\n3;\x98\n")
                                                    << QString::fromUtf8(
                                                           "Soubor „e.csv“ nelze otevřít: řádek 2: text není v "
                                                           "kódování UTF-8 ani windows-1250.");
    // The limit is 1024 * 1024 = 1048576 bytes; this file has 10 more. It holds nothing but line
    // ends, so the size has to be what is reported.
    QTest::newRow("larger than 1 MB") << "f.csv" << QByteArray(1024 * 1024 + 10, '\n')
                                      << QString::fromUtf8(
                                             "Soubor „f.csv“ nelze otevřít: soubor je větší než 1\u00A0MB.");
    QTest::newRow("directory") << "g.json" << QByteArray()
                               << QString::fromUtf8("Soubor „g.json“ nelze otevřít: je to složka.");
    QTest::newRow("no permission") << "h.json" << QByteArray("{}")
                                   << QString::fromUtf8("Soubor „h.json“ nelze otevřít: chybí oprávnění ke čtení.");
    // Shown as it stands: no link, heading or picture, no control character.
    QTest::newRow("markup and escapes") << "i.csv"
                                        << QByteArray(
                                               "x;y\n1;2\n<a href=\"file:///etc\"><h1>\x1B[2Jvelk\xC3\xA9</h1></a>"
                                               "<img src=\"/usr/share/pixmaps/debian-logo.png\">\n")
                                        << QString::fromUtf8(
                                               "Soubor „i.csv“ nelze otevřít: řádek 3: místo dvou čísel (x a y) je tu "
                                               "„<a href=\"file:///etc\"><h1>\\x1B[2Jvelké</h1></a><img "
                                               "src=\"/usr/share/pixmaps/debian-logo.png\">“.");
    QTest::newRow("old Mac line ends") << "j.csv" << QByteArray("x;y\r1;2\r3;4\r")
                                       << QString::fromUtf8(
                                              "Soubor „j.csv“ nelze otevřít: řádek 1: řádky končí znakem CR jako ve "
                                              "starých souborech z Macu, program čte konce řádků LF nebo CR LF.");

    // Opening a pipe must not wait for a writer that never comes.
    QTest::newRow("FIFO") << "k.json" << QByteArray()
                          << QString::fromUtf8("Soubor „k.json“ nelze otevřít: je to roura (FIFO), ne soubor.");
    // The length is given because the text holds a NUL: 13 bytes of a complete lesson, the NUL, 8
    // bytes of "garbage " and 13 of another lesson make 35. The part before the NUL must not be
    // opened on its own.
    QTest::newRow("bytes after a NUL") << "l.json" << QByteArray("{\"degree\": 2}\0garbage {\"degree\": 9}", 35)
                                       << QString::fromUtf8(
                                              "Soubor „l.json“ nelze otevřít: řádek 1: v textu je nulový bajt.");
    // Neither "zz" is a key with a meaning, yet the repetition is still refused, with the path of
    // the key in the message.
    QTest::newRow("duplicated unknown key") << "m.json" << QByteArray(R"({"draw": {"zz": 1, "zz": 2}})")
                                            << QString::fromUtf8(
                                                   "Soubor „m.json“ nelze otevřít: klíč „draw.zz“: je v souboru "
                                                   "dvakrát.");
  }

  void badFileChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The first letter of the name decides what is made: g a folder, k a FIFO, h a file that loses
    // its read permission below. The other rows get a regular file with their content.
    if (name.startsWith('g')) {
      QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (name.startsWith('k')) {
      QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else {
      WriteFile(path, content);
    }
    if (name.startsWith('h')) {
      if (geteuid() == 0) QSKIP("the superuser reads every file");
      QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    // Called before the snapshot, so that its effect on the picture and the state belongs to what
    // the refused file must leave alone.
    Panel().Interpolation();
    const Snapshot before = Take();
    BoxCatcher boxes;
    QVERIFY(!OpenFile(Files(), path));
    QCOMPARE(boxes.Seen().size(), std::size_t{1});
    QCOMPARE(boxes.Seen()[0].text, message);
    // The box must show its text as plain text, otherwise Qt could read tags from the file as
    // markup, as in the row with a link and a picture.
    QCOMPARE(boxes.Seen()[0].format, Qt::PlainText);
    CompareSnapshots(before, Take());
  }

  void saveThePictureFromThePlot() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8("obrázek.png"));
    Panel().CheckBox3->setChecked(true);
    Panel().Interpolation();
    // Ctrl+S saves the lesson on the control panel but the picture on the plot, so the plot has to
    // be the active window.
    Plot().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Plot()));
    DialogAnswer answer(path);
    QTest::keyClick(&Plot(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(answer.Titles(), QStringList{QString::fromUtf8("Uložit obrázek")});

    QImage saved;
    QVERIFY(saved.load(path, "png"));
    // Brings the loaded picture to three bytes a pixel, blue first, the layout the surface is
    // compared in; without it the bytes could differ for equal colours.
    saved = saved.convertToFormat(QImage::Format_BGR888);
    QCOMPARE(saved.size(), QSize(kImageSize, kImageSize));
    const Surface& surface = State().Image;
    for (int row = 0; row < kImageSize; ++row) {
      // Compared row by row, because QImage pads its lines to whole groups of 4 bytes and may
      // place them differently from the surface. The size check above keeps the rows within the
      // loaded picture.
      QVERIFY(std::memcmp(saved.constScanLine(row), surface.ScanLine(row),
                          static_cast<std::size_t>(surface.BytesPerLine())) == 0);
    }
  }
};

}  // namespace aprox::test

// The windows, dialogs and clipboard need a QApplication, which this main creates before the tests
// run.
QTEST_MAIN(aprox::test::FilesGuiTest)
#include "files_gui_test.moc"
