// What a least-squares fit is made of beyond its coefficients: how many
// distinct x values it had, how well conditioned its equations were, and the
// warnings when it cannot be trusted. Computed beside the layer from the same
// inputs; it changes nothing the layer draws. The residuals and their sums
// are FitTable's (fit_table.h), the texts FitSheet's (sheet/fit_sheet.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/const_text.h"
#include "base/real.h"
#include "fit/least_squares.h"

namespace aprox {

// Above this estimate of the normal matrix's condition number the fit is
// reported as unreliable. The point coordinates carry a relative rounding
// error of up to 2^-53 (about 1.1e-16) from their decimal text; the normal
// equations can amplify it by the condition number, so above 1e12 the
// coefficients may be off in their fourth significant digit, enough to show
// in a worksheet.
inline constexpr Ext kIllConditioned = 1e12L;
// What helps a badly conditioned fit, as its warning and the help say.
inline constexpr ConstText kIllConditionedRemedy =
    "Pomůže posunout x blíž k nule (například zadat 0 až 11 místo 1000 až 1011; polynom pak vyjde v proměnné "
    "x − 1000) nebo snížit stupeň polynomu; více bodů ve stejném rozsahu x nepomůže.";

// The texts of the table one point was read from.
struct PointTexts {
  std::string x;
  std::string y;
};

// What a least-squares layer leaves for its description: the equations as
// built, their solution and the points used. Kept by the layer at little
// cost; the description itself is only computed when asked for.
struct FitRecord {
  LeastSquares built;         // before SolveGauss
  LeastSquares solved;        // after it
  bool solverGaveUp = false;  // SolveGauss found no solution
  std::int32_t pointCount = 0;
  PointBuffer points{};  // entries 0..pointCount-1 are the points used
  // The texts the points were read from, one entry per point used; empty
  // when the points were clicked into the plot.
  std::vector<PointTexts> texts;
  // Building or solving the normal equations overflowed and ended the
  // press: built and solved hold no equations and no coefficients.
  bool overflowed = false;
};

struct FitReport {
  std::int32_t degree = 0;
  std::int32_t pointCount = 0;
  Ext coeffs[kMaxDegree + 1] = {};  // as FitCoeffs: index 0 is the highest power
  std::int32_t distinctX = 0;
  bool solverGaveUp = false;  // the coefficients are zero for want of a solution
  bool overflowed = false;    // as in the record: there are no coefficients
  Ext condition = 0;          // 1-norm estimate; 0 when the matrix is singular
  bool singular = false;      // the estimate found no inverse
  bool sameY = false;         // every point has the same y
};

FitReport DescribeFit(const FitRecord& fit);

// Whether the coefficients are the least-squares polynomial of the points:
// the solver found them and there are at least as many distinct x as
// coefficients. R² measures that polynomial against the mean of y; for the
// zero coefficients of a failed solution, or for one of the many polynomials
// that too few distinct x leave open, it says nothing and may lie far below
// 0, so it cannot be told.
bool FitIsDetermined(const FitReport& report);

// The warnings of the report, each a line of Czech text beginning "Pozor:":
// no solution, too few distinct x values, a badly conditioned system.
std::vector<std::string> FitWarnings(const FitReport& report);

}  // namespace aprox
