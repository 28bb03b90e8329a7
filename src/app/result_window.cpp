#include "result_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "widget_help.h"
#include "session/result_html.h"
#include "session/window_texts.h"

namespace aprox {

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 560;

}  // namespace

TResultWindow::TResultWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ResultText(new QTextBrowser(this)),
      CheckResiduals(new QCheckBox(QString::fromUtf8(help::kResidualsCaption), this)),
      ButtonCopy(new QPushButton(QString::fromUtf8(help::kCopyCaption), this)),
      ButtonUse(new QPushButton(QString::fromUtf8(help::kUseAsFunctionCaption), this)),
      session_(session) {
  setObjectName("ResultWindow");
  setWindowTitle(QString::fromUtf8(help::kResultWindowTitle));
  ResultText->setObjectName("ResultText");
  ResultText->setOpenLinks(false);
  CheckResiduals->setObjectName("CheckResiduals");
  ButtonCopy->setObjectName("ButtonCopy");
  ButtonUse->setObjectName("ButtonUse");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CheckResiduals);
  buttons->addStretch();
  buttons->addWidget(ButtonCopy);
  buttons->addWidget(ButtonUse);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ResultText);
  layout->addLayout(buttons);
  help::ApplyHelp(this, help::kResultWindowHelp, help::kResultHelp, true);

  CheckResiduals->setChecked(session_.GetPanel().DrawResiduals);
  connect(CheckResiduals, &QCheckBox::toggled, this,
          [this](bool on) { session_.SetCheck(PanelControl::CheckResiduals, on); });
  connect(ButtonCopy, &QPushButton::clicked, this, &TResultWindow::Copy);
  connect(ButtonUse, &QPushButton::clicked, this, &TResultWindow::UseAsFunction);
  resize(kWidth, kHeight);
}

void TResultWindow::Refresh() {
  ResultText->setHtml(QString::fromStdString(FitSheetHtml(session_.ResultSheet())));
  ButtonUse->setEnabled(session_.HasFit());
}

// A spreadsheet of the user's locale reads numbers with its decimal
// separator; every other text of the program keeps the decimal point.
QString TResultWindow::PlainText() const {
  const QString separator = QLocale().decimalPoint();
  const char decimal = separator.size() == 1 && separator[0].unicode() < 0x80 ? separator[0].toLatin1() : '.';
  return QString::fromStdString(session_.ResultText(decimal));
}

void TResultWindow::showEvent(QShowEvent* event) {
  Refresh();
  QWidget::showEvent(event);
}

void TResultWindow::Copy() { QGuiApplication::clipboard()->setText(PlainText()); }

}  // namespace aprox
