#include "lesson_files.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>
#include <algorithm>

#include "control_panel.h"
#include "draw2d.h"
#include "input_file.h"
#include "io/io_limits.h"
#include "io/lesson_json.h"
#include "io/point_set_csv.h"
#include "io/shown_text.h"
#include "panel_layout.h"
#include "run_command.h"
#include "spin_edit.h"
#include "string_grid.h"
#include "widget_action.h"

namespace aprox {
namespace {

void SetText(QLineEdit* edit, const std::string& text) { edit->setText(QString::fromStdString(text)); }
int InRange(const TSpinEdit* spin) { return std::clamp(spin->Value(), spin->MinValue(), spin->MaxValue()); }

std::vector<TableCell> TablePoints(const TStringGrid& grid, int count) {
  std::vector<TableCell> points;
  for (int column = 1; column <= count; ++column) {
    points.push_back({grid.Cells(column, 0).toStdString(), grid.Cells(column, 1).toStdString()});
  }
  return points;
}

consteval const layout::ControlLayout& LayoutOf(std::string_view name) {
  for (const layout::ControlLayout& entry : layout::kPanelControls) {
    if (name == entry.name) return entry;
  }
  throw "no such control";
}
static_assert(LayoutOf("SpinEdit1").minimum == io::kMinPointCount && LayoutOf("SpinEdit1").maximum == io::kMaxPointCount &&
                  LayoutOf("SpinEdit2").minimum == io::kMinDegree && LayoutOf("SpinEdit2").maximum == io::kMaxDegree,
              "files keep the ranges of the spin edits");

// The points replace the whole table, hidden columns included; then the
// point count, which shows or hides columns as typing it would.
void WriteTable(TControl_Panel& panel, const std::vector<TableCell>& points, int pointCount) {
  TStringGrid& grid = *panel.StringGrid1;
  for (int column = 1; column < PointTableModel::kMaxColCount; ++column) {
    for (int row = 0; row < PointTableModel::kRowCount; ++row) {
      if (!grid.Cells(column, row).isEmpty()) grid.SetCells(column, row, QString());
    }
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const int column = static_cast<int>(i) + 1;
    grid.SetCells(column, 0, QString::fromStdString(points[i].x));
    grid.SetCells(column, 1, QString::fromStdString(points[i].y));
  }
  panel.SpinEdit1->SetValue(pointCount);
}

bool Report(TControl_Panel& panel, const QString& error) {
  if (error.isEmpty()) return true;
  ShowMessage(&panel, error);
  return false;
}

// While it lives, the toolkit's own texts (the file dialog's views, menus and
// tooltips) are Czech.
class CzechToolkitTexts {
 public:
  CzechToolkitTexts() {
    installed_ = translator_.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&translator_);
  }
  ~CzechToolkitTexts() {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
  }
  CzechToolkitTexts(const CzechToolkitTexts&) = delete;
  CzechToolkitTexts& operator=(const CzechToolkitTexts&) = delete;

 private:
  QTranslator translator_;
  bool installed_ = false;
};

// A file dialog of the program's own, in Czech.
QString AskPath(QWidget* parent, QFileDialog::AcceptMode mode, const char* title, const char* filters,
                const char* suffix) {
  const CzechToolkitTexts czech;
  QFileDialog dialog(parent, QString::fromUtf8(title), QString(), QString::fromUtf8(filters));
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString::fromLatin1(suffix));
  dialog.setLabelText(QFileDialog::LookIn, QString::fromUtf8("Složka:"));
  dialog.setLabelText(QFileDialog::FileName, QString::fromUtf8("Název souboru:"));
  dialog.setLabelText(QFileDialog::FileType, QString::fromUtf8("Typ souboru:"));
  dialog.setLabelText(QFileDialog::Accept, QString::fromUtf8(mode == QFileDialog::AcceptOpen ? "Otevřít" : "Uložit"));
  dialog.setLabelText(QFileDialog::Reject, QString::fromUtf8("Zrušit"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().constFirst();
  if (mode == QFileDialog::AcceptSave && QFileInfo::exists(path)) {
    QMessageBox ask(QMessageBox::Question, QString::fromUtf8(layout::kAppTitle),
                    QString::fromUtf8("Soubor „%1“ už existuje. Nahradit ho?")
                        .arg(QString::fromStdString(io::ShownText(QFileInfo(path).fileName().toStdString()))),
                    QMessageBox::NoButton, parent);
    ask.setTextFormat(Qt::PlainText);
    QPushButton* replace = ask.addButton(QString::fromUtf8("Nahradit"), QMessageBox::AcceptRole);
    ask.addButton(QString::fromUtf8("Zrušit"), QMessageBox::RejectRole);
    ask.exec();
    if (ask.clickedButton() != replace) return {};
  }
  return path;
}

constexpr const char* kLessonFilters = "Lekce a body (*.json *.csv);;Lekce (*.json);;Body (*.csv);;Všechny soubory (*)";
constexpr const char* kPointFilters = "Body (*.csv);;Všechny soubory (*)";

// Opens a file dropped onto a window, once the drop has ended.
class FileDrop : public QObject {
 public:
  FileDrop(TControl_Panel& panel, QWidget* window) : QObject(window), panel_(panel) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      auto* drag = static_cast<QDropEvent*>(event);
      if (DroppedPath(drag->mimeData()).empty()) return false;
      drag->acceptProposedAction();
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      const std::string path = DroppedPath(drop->mimeData());
      if (path.empty()) return false;
      drop->acceptProposedAction();
      TControl_Panel* panel = &panel_;
      QTimer::singleShot(0, panel, [panel, path] { OpenFile(*panel, path); });
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The path as the system's bytes, from the URL's own encoding, so that a
  // name that is not UTF-8 opens too.
  static std::string DroppedPath(const QMimeData* mime) {
    if (!mime) return {};
    for (const QUrl& url : mime->urls()) {
      if (url.isLocalFile()) return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    }
    return {};
  }

  TControl_Panel& panel_;
};

}  // namespace

io::Lesson ReadPanel(TControl_Panel& panel) {
  io::Lesson lesson{panel.GatherInputs(), io::ClickedPoints(panel.State())};
  PanelInputs& in = lesson.panel;
  in.SpinEdit1 = InRange(panel.SpinEdit1);
  in.SpinEdit2 = InRange(panel.SpinEdit2);
  // The shown points, and behind them the hidden ones up to the last with a
  // text.
  int last = in.SpinEdit1;
  for (int column = io::kMaxPointCount; column > last; --column) {
    if (!panel.StringGrid1->Cells(column, 0).isEmpty() || !panel.StringGrid1->Cells(column, 1).isEmpty()) {
      last = column;
    }
  }
  in.Table = TablePoints(*panel.StringGrid1, last);
  return lesson;
}

void WritePanel(TControl_Panel& panel, const io::Lesson& lesson) {
  const PanelInputs& in = lesson.panel;
  SetText(panel.Edit1, in.Edit1);
  SetText(panel.EditDX1, in.EditDX1);
  SetText(panel.EditDX2, in.EditDX2);
  SetText(panel.EditX1, in.EditX1);
  SetText(panel.EditX2, in.EditX2);
  SetText(panel.EditY1, in.EditY1);
  SetText(panel.EditY2, in.EditY2);
  (in.MouseMode ? panel.RadioButton2 : panel.RadioButton1)->setChecked(true);
  panel.CheckBox1->setChecked(in.CheckBox1);
  panel.CheckBox2->setChecked(in.CheckBox2);
  panel.CheckBox3->setChecked(in.CheckBox3);

  WriteTable(panel, in.Table, in.SpinEdit1);
  panel.SpinEdit2->SetValue(in.SpinEdit2);
  io::LoadClickedPoints(panel.State(), lesson.clicked);
}

bool OpenFile(TControl_Panel& panel, const QString& path) { return OpenFile(panel, NativePath(path)); }

bool OpenFile(TControl_Panel& panel, const std::string& path) {
  const InputFile file = ReadInputFile(path);
  if (!Report(panel, file.error)) return false;
  if (file.isLesson) {
    WritePanel(panel, file.lesson);
  } else {
    // A point set: the table, the point count and table input; the rest stays.
    WriteTable(panel, file.points, static_cast<int>(file.points.size()));
    panel.RadioButton1->setChecked(true);
  }
  panel.Interpolation();
  return true;
}

bool SaveLesson(TControl_Panel& panel, const QString& path) {
  const io::ReadResult<std::string> text = io::WriteLesson(ReadPanel(panel));
  if (!text.Ok()) return Report(panel, QString::fromUtf8("Lekci nelze uložit: %1.").arg(QString::fromStdString(text.error)));
  return Report(panel, WriteWholeFile(NativePath(path), text.value));
}

bool SavePoints(TControl_Panel& panel, const QString& path) {
  const io::ReadResult<std::string> text = io::WritePointSet(TablePoints(*panel.StringGrid1, InRange(panel.SpinEdit1)));
  if (!text.Ok()) return Report(panel, QString::fromUtf8("Body nelze uložit: %1.").arg(QString::fromStdString(text.error)));
  return Report(panel, WriteWholeFile(NativePath(path), text.value));
}

bool SavePicture(TControl_Panel& panel, const QString& path) {
  return Report(panel, WritePicture(NativePath(path), panel.State().Image));
}

void OpenFileDialog(TControl_Panel& panel, QWidget* parent) {
  const QString path = AskPath(parent, QFileDialog::AcceptOpen, "Otevřít lekci nebo body", kLessonFilters, "json");
  if (!path.isEmpty()) OpenFile(panel, path);
}

void OpenPointsDialog(TControl_Panel& panel) {
  const QString path = AskPath(&panel, QFileDialog::AcceptOpen, "Otevřít body", kPointFilters, "csv");
  if (!path.isEmpty()) OpenFile(panel, path);
}

void SaveLessonDialog(TControl_Panel& panel) {
  const QString path = AskPath(&panel, QFileDialog::AcceptSave, "Uložit lekci", "Lekce (*.json)", "json");
  if (!path.isEmpty()) SaveLesson(panel, path);
}

void SavePointsDialog(TControl_Panel& panel) {
  const QString path = AskPath(&panel, QFileDialog::AcceptSave, "Uložit body", kPointFilters, "csv");
  if (!path.isEmpty()) SavePoints(panel, path);
}

void SavePictureDialog(TControl_Panel& panel) {
  const QString path =
      AskPath(&panel.Draw2D(), QFileDialog::AcceptSave, "Uložit obrázek", "Obrázek PNG (*.png)", "png");
  if (!path.isEmpty()) SavePicture(panel, path);
}

void InstallFileCommands(TControl_Panel& panel) {
  TDraw2D& plot = panel.Draw2D();
  TControl_Panel* p = &panel;
  AddAction(&panel, "OpenFile", {}, QKeySequence::Open, Qt::WindowShortcut, [p] { OpenFileDialog(*p, p); });
  AddAction(&panel, "SaveLesson", {}, QKeySequence::Save, Qt::WindowShortcut, [p] { SaveLessonDialog(*p); });
  AddAction(&plot, "OpenFile", {}, QKeySequence::Open, Qt::WindowShortcut, [p] { OpenFileDialog(*p, &p->Draw2D()); });
  AddAction(&plot, "SavePicture", {}, QKeySequence::Save, Qt::WindowShortcut, [p] { SavePictureDialog(*p); });
  new FileDrop(panel, &panel);
  new FileDrop(panel, &plot);
}

}  // namespace aprox
