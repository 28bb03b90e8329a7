/*
 * Builds the plot window around the image of the drawing surface and passes its events on: a press
 * on the image leaves as a signal, the copy shortcut fills the clipboard, and closing quits the
 * application. The picture is repainted on request, through a repaint object that the window
 * shares by reference.
 */
#include "draw2d.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QShortcut>

#include "panel/panel_layout.h"
#include "widget_help.h"

namespace aprox {

TDraw2D::TDraw2D(const Surface& image, SurfaceRepaint& repaint, QWidget* parent)
    : QWidget(parent), Panel1(new QWidget(this)), Image1(new TImage(image, Panel1)), repaint_(repaint) {
  setObjectName("Draw2D");
  setWindowTitle(QString::fromUtf8(layout::kPlotCaption));
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  Panel1->setObjectName("Panel1");
  Panel1->setGeometry(0, 0, kImageSize, kImageSize);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 0, kImageSize, kImageSize);
  connect(Image1, &TImage::MouseDown, this, &TDraw2D::SetPoint);
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, &TDraw2D::CopyImage);
  help::ApplyPlotHelp(this);

  resize(kImageSize, kImageSize);
  move(layout::kPlotLeft, layout::kPlotTop);
}

void TDraw2D::ShowSurface() {
  // The request is cleared only after repaint(), which paints a visible image before it returns.
  if (!repaint_.RepaintDue()) return;
  Image1->repaint();
  repaint_.RepaintDone();
}

void TDraw2D::CopyImage() {
  const QImage picture = Image1->Picture();
  if (picture.isNull()) return;
  // copy() gives the clipboard pixels of its own, whatever is drawn later.
  QGuiApplication::clipboard()->setImage(picture.copy());
}

void TDraw2D::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::quit();
}

}  // namespace aprox
