#include <algorithm>
#include <optional>

#include "commands/layers.h"
#include "draw/raster.h"
#include "fit/fit_value.h"

namespace aprox {

// The segments are vertical, so cutting one to the surface only bounds its
// rows; the line drawing itself stays the surface's own.
void DrawResidualLayer(ProgramState& state, SurfaceRepaint& repaint) {
  if (!state.LastFit) return;
  const FitRecord& fit = *state.LastFit;
  Surface& image = state.Image;
  const std::int32_t count = std::clamp(fit.pointCount, 0, kBufferSize);
  for (std::int32_t k = 0; k < count; ++k) {
    const TPoint3& point = fit.points[static_cast<std::size_t>(k)];
    const std::int32_t column = state.Map.ScreenX(point.x);
    if (column < 0 || column >= image.Width()) continue;
    const std::optional<double> value = FitValueInRange(fit.solved, point.x);
    if (!value) continue;
    const std::int32_t pointRow = state.Map.ScreenY(point.y);
    const std::int32_t curveRow = state.Map.ScreenY(*value);
    const std::int32_t top = std::max(std::min(pointRow, curveRow), 0);
    const std::int32_t bottom = std::min(std::max(pointRow, curveRow), image.Height() - 1);
    if (top > bottom) continue;  // wholly above or below the surface
    DrawLine(image, {column, top}, {column, bottom}, kResidualColor);
  }
  repaint.Repaint();
}

}  // namespace aprox
