// The state the whole program shares: the plot's image and mapping, the
// graph window, the entered points, the curve samples and the formula
// variables. The application owns one and hands it to every command, with
// the image's repaint request beside it (draw/surface_repaint.h).
#pragma once

#include <cstdint>
#include <optional>

#include "base/image_size.h"
#include "base/real.h"
#include "draw/mapping.h"
#include "draw/surface.h"
#include "fit/fit_report.h"
#include "formula/formula_vars.h"

namespace aprox {

struct ProgramState {
  Surface Image;
  Mapping Map;
  double GraphX1 = 0;
  double GraphX2 = 0;
  double GraphY1 = 0;
  double GraphY2 = 0;
  PointBuffer Points{};
  std::int32_t PointCount = 0;
  // The first ClickedCount of Points are what a lesson keeps as the clicked
  // points: the points counted (PointCount), and after a fit in mouse mode,
  // which counts them no more, the points it drew, until the next click,
  // press or "Vymaž graf".
  std::int32_t ClickedCount = 0;
  PointBuffer CurveBuf{};
  double SampleStep = 0;
  Rgb FitColor{};
  FormulaVars Vars;
  // The last least-squares fit, for its description in words.
  std::optional<FitRecord> LastFit;
  // Whether the last press of "Konstrukce" made LastFit; false when it drew
  // no least-squares layer and LastFit, if any, is an earlier press's.
  bool FitDrawnByLastPress = false;
};

}  // namespace aprox
