/*
 * Builds a top-level window whose single text view holds the manual's HTML, generated once in the
 * constructor for the desktop keys.
 */
#include "help_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "help/help_document.h"
#include "texts/window_texts.h"
#include "widget_help.h"

namespace aprox {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 600;

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), HelpText(new QTextBrowser(this)) {
  setObjectName("HelpWindow");
  setWindowTitle(QString::fromUtf8(help::kHelpWindowTitle));
  HelpText->setObjectName("HelpText");
  // With link opening off, a click on a link in the manual does not make the view load another
  // page.
  HelpText->setOpenLinks(false);
  HelpText->setHtml(QString::fromStdString(help::HelpDocument(help::kDesktopKeys)));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(HelpText);
  help::ApplyHelp(this, help::kHelpWindowHelp, help::kHelpHelp, false);
  resize(kWidth, kHeight);
}

}  // namespace aprox
