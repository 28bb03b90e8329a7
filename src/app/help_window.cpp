#include "help_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "help_text.h"

namespace aprox {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 600;

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), HelpText(new QTextBrowser(this)) {
  setObjectName("HelpWindow");
  setWindowTitle(QStringLiteral("Nápověda"));
  HelpText->setObjectName("HelpText");
  HelpText->setOpenLinks(false);
  HelpText->setHtml(help::HelpDocument());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(HelpText);
  help::ApplyHelp(this, help::kHelpWindowHelp, help::kHelpHelp, false);
  resize(kWidth, kHeight);
}

}  // namespace aprox
