#include "result_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "commands/fit_result.h"
#include "help_text.h"

namespace aprox {

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 560;

QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// Numbers right-aligned, text left; a header row in bold.
void AddTable(QString& html, std::string_view title, const TextTable& table) {
  if (table.rows.empty()) return;
  html += QStringLiteral("<h3>%1</h3><table border='1' cellspacing='0' cellpadding='3'>").arg(Html(std::string(title)));
  if (!table.header.empty()) {
    html += QStringLiteral("<tr>");
    for (const std::string& cell : table.header) html += QStringLiteral("<th>%1</th>").arg(Html(cell));
    html += QStringLiteral("</tr>");
  }
  for (const std::vector<std::string>& row : table.rows) {
    html += QStringLiteral("<tr>");
    for (std::size_t i = 0; i < row.size(); ++i) {
      const bool label = table.header.empty() && i == 0;
      html += QStringLiteral("<td align='%1'>%2</td>").arg(label ? u"left" : u"right", Html(row[i]));
    }
    html += QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table>");
}

QString SheetHtml(const FitSheet& sheet) {
  QString html;
  if (!sheet.note.empty()) html += QStringLiteral("<p><i>%1</i></p>").arg(Html(sheet.note));
  if (sheet.polynomial.empty()) return html;
  html += QStringLiteral("<p><b>%1</b><br>%2</p>").arg(Html(sheet.polynomial), Html(sheet.sizes));
  AddTable(html, kCoefficientsTitle, sheet.coefficients);
  AddTable(html, kPointsTitle, sheet.points);
  AddTable(html, kSummaryTitle, sheet.summary);
  for (const std::string& warning : sheet.warnings) {
    html += QStringLiteral("<p style='color:#a00000'>%1</p>").arg(Html(warning));
  }
  return html;
}

}  // namespace

TResultWindow::TResultWindow(const ProgramState& state, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ResultText(new QTextBrowser(this)),
      CheckResiduals(new QCheckBox(QStringLiteral("Kreslit odchylky"), this)),
      ButtonCopy(new QPushButton(QStringLiteral("Kopírovat"), this)),
      ButtonUse(new QPushButton(QStringLiteral("Použít jako f(x)"), this)),
      state_(state) {
  setObjectName("ResultWindow");
  setWindowTitle(QStringLiteral("Výsledek aproximace"));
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

  connect(ButtonCopy, &QPushButton::clicked, this, &TResultWindow::Copy);
  connect(ButtonUse, &QPushButton::clicked, this, &TResultWindow::UseAsFunction);
  resize(kWidth, kHeight);
}

void TResultWindow::Refresh() {
  const FitSheet sheet = ResultSheet(state_);
  plainText_ = QString::fromStdString(FitSheetText(sheet));
  ResultText->setHtml(SheetHtml(sheet));
  ButtonUse->setEnabled(state_.LastFit.has_value());
}

bool TResultWindow::DrawResiduals() const { return CheckResiduals->isChecked(); }

QString TResultWindow::PlainText() const { return plainText_; }

void TResultWindow::showEvent(QShowEvent* event) {
  Refresh();
  QWidget::showEvent(event);
}

void TResultWindow::Copy() { QGuiApplication::clipboard()->setText(plainText_); }

}  // namespace aprox
