/*
 * Shows the last fit as HTML and copies it as text, while its exact report is computed on a worker
 * thread. Refresh shows the finished sheet when the session knows the exact result; otherwise it
 * shows the pending sheet and asks for a job. When a job ends, ExactReportMade stores the answer
 * in the session, refreshes a visible window and serves a waiting copy. One job runs at a time,
 * and workJob_ holds it until its answer is stored.
 */
#include "result_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "sheet/degree_link.h"
#include "sheet/exact_sheet.h"
#include "sheet/result_html.h"
#include "texts/window_texts.h"
#include "widget_help.h"

namespace aprox {

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 560;

}  // namespace

TResultWindow::TResultWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ResultText(new QTextBrowser(this)),
      DigitChoice(new QComboBox(this)),
      CheckResiduals(new QCheckBox(QString::fromUtf8(help::kResidualsCaption), this)),
      CheckExact(new QCheckBox(QString::fromUtf8(help::kExactCaption), this)),
      ButtonCopy(new QPushButton(QString::fromUtf8(help::kCopyCaption), this)),
      ButtonUse(new QPushButton(QString::fromUtf8(help::kUseAsFunctionCaption), this)),
      session_(session) {
  setObjectName("ResultWindow");
  setWindowTitle(QString::fromUtf8(help::kResultWindowTitle));
  ResultText->setObjectName("ResultText");
  // Links are not followed; they come through anchorClicked below, where a degree link becomes
  // ChooseDegree.
  ResultText->setOpenLinks(false);
  DigitChoice->setObjectName("DigitChoice");
  for (const auto& choice : kDigitChoices) {
    DigitChoice->addItem(QString::fromUtf8(choice.caption.data(), static_cast<qsizetype>(choice.caption.size())),
                         choice.digits);
  }
  DigitChoice->setCurrentIndex(DigitChoice->findData(0));
  CheckResiduals->setObjectName("CheckResiduals");
  CheckExact->setObjectName("CheckExact");
  ButtonCopy->setObjectName("ButtonCopy");
  ButtonUse->setObjectName("ButtonUse");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(DigitChoice);
  buttons->addWidget(CheckResiduals);
  buttons->addWidget(CheckExact);
  buttons->addStretch();
  buttons->addWidget(ButtonCopy);
  buttons->addWidget(ButtonUse);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ResultText);
  layout->addLayout(buttons);
  help::ApplyHelp(this, help::kResultWindowHelp, help::kResultHelp, true);

  // Set before connecting, so that taking over the session's state does not write it back.
  CheckResiduals->setChecked(session_.GetPanel().drawResiduals);
  connect(CheckResiduals, &QCheckBox::toggled, this,
          [this](bool on) { session_.SetCheck(PanelControl::CheckResiduals, on); });
  CheckExact->setChecked(session_.GetPanel().drawExact);
  connect(CheckExact, &QCheckBox::toggled, this, [this](bool on) { session_.SetCheck(PanelControl::CheckExact, on); });
  connect(DigitChoice, &QComboBox::currentIndexChanged, this, &TResultWindow::Refresh);
  connect(ResultText, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    if (const std::optional<int> degree = DegreeOfLink(link.toString().toStdString())) emit ChooseDegree(*degree);
  });
  connect(ButtonCopy, &QPushButton::clicked, this, &TResultWindow::Copy);
  connect(ButtonUse, &QPushButton::clicked, this, &TResultWindow::UseAsFunction);
  // Connected before any future is set, so a job that ends at once is still noticed.
  connect(&exactWork_, &QFutureWatcher<exact::ExactReport>::finished, this, &TResultWindow::ExactReportMade);
  resize(kWidth, kHeight);
}

int TResultWindow::Digits() const { return DigitChoice->currentData().toInt(); }

void TResultWindow::Refresh() {
  ButtonUse->setEnabled(session_.HasFit());
  if (session_.ExactResultKnown()) {
    ResultText->setHtml(QString::fromStdString(session_.ResultHtml(Digits())));
    return;
  }
  ResultText->setHtml(QString::fromStdString(session_.PendingResultHtml(Digits())));
  MakeExactReport();
}

void TResultWindow::MakeExactReport() {
  // A running job is left to finish even if the lesson has changed since; ExactReportMade then
  // starts the next one if it is needed.
  if (workJob_) return;
  workJob_ = session_.ExactJob();
  // The worker gets its own copy of the job, so the lesson may change while it runs.
  exactWork_.setFuture(QtConcurrent::run([job = *workJob_] { return exact::MakeExactReport(job); }));
}

// The answer is kept for its job; the window shows the lesson as it stands,
// and makes its report in turn when the lesson changed meanwhile.
void TResultWindow::ExactReportMade() {
  session_.KeepExactResult(*workJob_, exactWork_.result());
  // Cleared after the job has been used and before Refresh, because MakeExactReport does nothing
  // while it is set.
  workJob_.reset();
  if (isVisible()) Refresh();
  // In a visible window Refresh has already started the next job; for a hidden one this line does
  // it, or the waiting copy would not be served.
  if (copyWanted_ && !session_.ExactResultKnown()) MakeExactReport();
  CopyWhenKnown();
}

// A spreadsheet of the user's locale reads numbers with its decimal
// separator; every other text of the program keeps the decimal point.
QString TResultWindow::PlainText() const {
  return QString::fromStdString(session_.ResultText(QLocale().decimalPoint().toStdString(), Digits()));
}

void TResultWindow::showEvent(QShowEvent* event) {
  // A hidden window is not refreshed when a report arrives, so the sheet is brought up to date on
  // showing.
  Refresh();
  QWidget::showEvent(event);
}

void TResultWindow::Copy() {
  copyWanted_ = true;
  if (!session_.ExactResultKnown()) MakeExactReport();
  CopyWhenKnown();
}

void TResultWindow::CopyWhenKnown() {
  if (!copyWanted_ || !session_.ExactResultKnown()) return;
  // The request is used up here, so two clicks during one wait fill the clipboard once.
  copyWanted_ = false;
  QGuiApplication::clipboard()->setText(PlainText());
}

}  // namespace aprox
