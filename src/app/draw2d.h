// The plot window: the 500 x 500 image of the drawing surface on a panel.
// It is the application's main window: closing it ends the program.
#pragma once

#include <QWidget>

#include "commands/program_state.h"
#include "draw/surface_repaint.h"
#include "surface_view.h"

namespace aprox {

class TDraw2D : public QWidget {
  Q_OBJECT

 public:
  TDraw2D(const Surface& image, SurfaceRepaint& repaint, QWidget* parent = nullptr);

  QWidget* Panel1;
  TImage* Image1;

  // Shows the surface when a command asked for a repaint.
  void ShowSurface();
  SurfaceRepaint& ImageRepaint() { return repaint_; }

  // Mouse press on the image: tells the panel, which has the session store
  // and mark the point.
  void SetPoint(int column, int row) { emit PointEntered(column, row); }

  // Ctrl+C: the picture, all of the surface's pixels, to the clipboard.
  void CopyImage();

 signals:
  void PointEntered(int column, int row);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  SurfaceRepaint& repaint_;
};

}  // namespace aprox
