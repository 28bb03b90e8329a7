// The numbers of a fit point by point: each point with the polynomial's
// value there, its residual and the square of that, and the sums that the
// least-squares method minimises. The values are FitValue's, so they agree
// with the drawn curve; the sums are those of the drawn polynomial (its
// coefficients as computed) at the points as the user gave them
// (ExactPoints), each rounded once from its exact value, so that they never
// lie below the exact least-squares polynomial's.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/real.h"
#include "fit/fit_report.h"

namespace aprox {

struct FitTableRow {
  double x = 0;
  double y = 0;
  std::optional<double> value;  // P(x); none when beyond the range of a 64-bit real
  Ext residual = 0;             // y - P(x); with value only
  Ext square = 0;               // residual squared
};

struct FitTable {
  FitReport report;               // degree, coefficients, distinct x values, condition
  std::vector<FitTableRow> rows;  // the points of the fit, in order
  bool complete = true;           // every row has its value
  bool hasSums = true;            // false when the normal equations overflowed: no polynomial
  double residualSquares = 0;     // sum of the squares; infinite beyond the range of a 64-bit real
  double rootMeanSquare = 0;      // sqrt(residualSquares / number of points)
  bool hasRSquared = false;       // the polynomial is determined and not every y is the same
  double rSquared = 0;            // 1 - residualSquares / sum of (y - mean y)^2
  // The degree plus one equals the number of distinct x values and the
  // system was solved: the polynomial interpolates, so the residuals are
  // zero up to rounding (or, where x values repeat, only the spread of y
  // about each x) and say nothing about how well it fits.
  bool interpolates = false;
};

FitTable TabulateFit(const FitRecord& fit);

}  // namespace aprox
