#include "application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include "companion_windows.h"
#include "control_panel.h"
#include "discard_question.h"
#include "draw2d.h"
#include "panel/panel_layout.h"
#include "result_window.h"
#include "session/session.h"
#include "table_clipboard.h"
#include "undo_keys.h"
#include "window_places.h"

namespace aprox {

namespace {

// The toolkit's Czech translation from its installed translations; without
// it the toolkit's texts stay in English.
void LoadToolkitCzech() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

// The program keeps nothing between runs and reads no settings: where the
// toolkit itself would keep some (the file dialog's folders and history),
// they go to a place that can be neither read nor written.
void KeepNoSettings() {
  const QString nowhere = QStringLiteral("/dev/null/aproximace");
  for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
    QSettings::setPath(QSettings::NativeFormat, scope, nowhere);
    QSettings::setPath(QSettings::IniFormat, scope, nowhere);
  }
}

}  // namespace

void PrepareScreenScaling() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void PrepareApplication() {
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(QString::fromUtf8(layout::kAppTitle));
  // Ties the windows to the installed desktop entry (its icon and name in
  // the task bar of a desktop that matches windows by it).
  QGuiApplication::setDesktopFileName(QStringLiteral("aproximace"));
  LoadToolkitCzech();
  KeepNoSettings();
}

Application::Application() : session_(std::make_unique<Session>()) {
  PanelHooks hooks{[this](bool on) {
                     if (companions_) companions_->ShowResiduals(on);
                   },
                   [this] {
                     if (companions_) companions_->AfterPress();
                   }};
  panel_ = std::make_unique<TControl_Panel>(*session_, std::move(hooks));
  TControl_Panel* panel = panel_.get();
  TDraw2D& plot = panel->Draw2D();
  files_ = std::make_unique<LessonFiles>(
      LessonFiles{*session_, *panel, plot, [panel](const Outcome& outcome) { panel->Show(outcome, panel); }});
  companions_ = std::make_unique<TCompanionWindows>(
      *panel, plot, *panel->Shape3, *session_,
      ResultActions{[this] { panel_->UseFitAsFunction(companions_->ResultWindow()); },
                    [this](int degree) { panel_->ChooseDegree(degree, companions_->ResultWindow()); }});
  PlaceWindowsOnScreen(*panel, plot);
  BindPanelKey(plot, *panel);
  InstallFileCommands(*files_);
  InstallTableCommands(*panel->StringGrid1, *session_,
                       {files_->show, [this] { OpenPointsDialog(*files_); }, [this] { SavePointsDialog(*files_); },
                        [this] { companions_->ShowResultWindow(); }});
  InstallUndoKeys(*panel);
  AskBeforeClosingPlot(plot, *session_);
}

// The windows beside the two go first, as they came last.
Application::~Application() { companions_.reset(); }

}  // namespace aprox
