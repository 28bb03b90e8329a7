#include "fit/fit_table.h"

#include <algorithm>
#include <cmath>

#include "base/ext_math.h"
#include "fit/fit_value.h"

namespace aprox {

// Residuals and squares stay in extended precision, which holds the square of
// any difference of two 64-bit reals.
FitTable TabulateFit(const FitRecord& fit) {
  FitTable table;
  table.report = DescribeFit(fit);
  const std::int32_t count = table.report.pointCount;
  table.rows.reserve(static_cast<std::size_t>(count));
  Ext meanY = 0;
  for (std::int32_t k = 0; k < count; ++k) {
    const TPoint3& point = fit.points[static_cast<std::size_t>(k)];
    FitTableRow row;
    row.x = point.x;
    row.y = point.y;
    row.value = FitValueInRange(fit.solved, point.x);
    if (row.value) {
      row.residual = static_cast<Ext>(point.y) - static_cast<Ext>(*row.value);
      row.square = row.residual * row.residual;
      table.residualSquares += row.square;
    } else {
      table.complete = false;
    }
    meanY += point.y;
    table.rows.push_back(row);
  }
  if (!table.complete) table.residualSquares = 0;

  if (count > 0) {
    meanY /= count;
    table.rootMeanSquare = Sqrt(table.residualSquares / count);
  }
  Ext total = 0;
  for (const FitTableRow& row : table.rows) total += (row.y - meanY) * (row.y - meanY);
  table.hasRSquared = table.complete && !table.report.sameY && total > 0 && FitIsDetermined(table.report);
  if (table.hasRSquared) table.rSquared = 1 - table.residualSquares / total;

  table.interpolates = !table.report.solverGaveUp && table.report.distinctX == table.report.degree + 1;
  return table;
}

}  // namespace aprox
