/*
 * Turns the record of a fit into a report and the report into Czech warnings. DescribeFit copies
 * the solver's outcome, counts the distinct x values and estimates the condition number from the
 * equations as built, since elimination overwrites its own matrix. FitIsDetermined and FitWarnings
 * then work from the report alone, so DescribeFit has to run first.
 */
#include "fit/fit_report.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ext_math.h"
#include "base/real_text.h"

namespace aprox {

namespace {

using Matrix = Ext[kMaxDegree + 1][kMaxDegree + 1];

// The condition number is an estimate from a rounded inverse: two digits of
// it mean something.
constexpr int kConditionDigits = 2;

// The largest column sum of magnitudes: for rows (1, -2) and (3, 4) the columns give 4 and 6, so
// the norm is 6.
Ext OneNorm(const Matrix& a, int n) {
  Ext best = 0;
  for (int j = 0; j < n; ++j) {
    Ext sum = 0;
    for (int i = 0; i < n; ++i) sum += Abs(a[i][j]);
    best = std::max(best, sum);
  }
  return best;
}

// Inverts a copy of a by Gauss-Jordan elimination with partial pivoting.
// Returns false when a pivot vanishes or a value leaves the finite range.
bool Invert(const Matrix& a, int n, Matrix& inverse) {
  Matrix work;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      work[i][j] = a[i][j];
      inverse[i][j] = i == j ? 1 : 0;
    }
  for (int k = 0; k < n; ++k) {
    int pivot = k;
    for (int i = k + 1; i < n; ++i)
      if (Abs(work[i][k]) > Abs(work[pivot][k])) pivot = i;
    // The search left the largest magnitude of the column here, so a zero means that no remaining
    // row can supply a pivot.
    if (work[pivot][k] == 0) return false;
    std::swap(work[k], work[pivot]);
    std::swap(inverse[k], inverse[pivot]);
    // Copied because the loop overwrites work[k][k] at j = k, and the later columns still need the
    // old pivot; f below is copied for the same reason.
    const Ext p = work[k][k];
    for (int j = 0; j < n; ++j) {
      work[k][j] /= p;
      inverse[k][j] /= p;
    }
    for (int i = 0; i < n; ++i) {
      if (i == k) continue;
      const Ext f = work[i][k];
      for (int j = 0; j < n; ++j) {
        work[i][j] -= f * work[k][j];
        inverse[i][j] -= f * inverse[k][j];
      }
    }
  }
  // The elimination does not test its results as it goes, so an infinity or NaN that reached the
  // inverse is caught here.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (!IsFinite(inverse[i][j])) return false;
  return true;
}

}  // namespace

FitReport DescribeFit(const FitRecord& fit) {
  const auto& normalMatrix = fit.built.NormalMatrix;
  const LeastSquares& solved = fit.solved;
  const PointBuffer& points = fit.points;
  FitReport r;
  r.degree = std::clamp(solved.FitDegree, 0, kMaxDegree);
  r.pointCount = std::clamp(fit.pointCount, 0, kBufferSize);
  const int n = r.degree + 1;

  r.solverGaveUp = fit.solverGaveUp;
  r.overflowed = fit.overflowed;
  for (int q = 0; q < n; ++q) r.coeffs[q] = solved.FitCoeffs[q];

  std::vector<double> xs;
  for (int k = 0; k < r.pointCount; ++k) xs.push_back(points[k].x);
  // std::unique merges only neighbours, so equal values must be brought together first: 1, 2, 1
  // sorts to 1, 1, 2 and counts as 2.
  std::sort(xs.begin(), xs.end());
  r.distinctX = static_cast<std::int32_t>(std::unique(xs.begin(), xs.end()) - xs.begin());

  Matrix inverse;
  const Ext norm = OneNorm(normalMatrix, n);
  r.singular = !Invert(normalMatrix, n, inverse);
  // The 0 for a singular matrix lies below any limit, so FitWarnings has to test singular as well
  // as the condition.
  r.condition = r.singular ? 0 : norm * OneNorm(inverse, n);
  r.sameY = true;
  for (int k = 0; k < r.pointCount; ++k) r.sameY = r.sameY && points[k].y == points[0].y;
  return r;
}

bool FitIsDetermined(const FitReport& report) {
  return !report.overflowed && !report.solverGaveUp && report.distinctX >= report.degree + 1;
}

// Pieces are appended one at a time: "literal" + std::string chains make
// GCC 12 at -O3 warn falsely (-Wrestrict).
std::vector<std::string> FitWarnings(const FitReport& r) {
  std::vector<std::string> warnings;
  if (r.overflowed) return warnings;
  if (r.solverGaveUp) {
    warnings.emplace_back(
        "Pozor: matice soustavy normálních rovnic je singulární, soustava má nekonečně mnoho řešení a program "
        "žádné z nich nevybral: všechny koeficienty jsou nulové. Součet čtverců odchylek a střední kvadratická "
        "odchylka patří k nulovému polynomu P(x) = 0, ne k proložení bodů.");
  }
  std::string text;
  const auto add = [&text](std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) text += piece;
  };
  // Too few distinct x values already make the matrix singular in exact arithmetic, so the
  // conditioning warning is given only when that simpler cause is ruled out.
  if (r.distinctX < r.degree + 1) {
    add({"Pozor: počet bodů s různým x je ", std::to_string(r.distinctX), ", méně než stupeň polynomu + 1 (",
         std::to_string(r.degree + 1), "); polynom není body určen jednoznačně."});
  } else if (r.singular || r.condition > kIllConditioned) {
    add({"Pozor: soustava normálních rovnic je špatně podmíněná"});
    if (!r.singular) add({" (číslo podmíněnosti odhadem ", ProseText(RoundedText(r.condition, kConditionDigits)), ")"});
    add({": malá změna zadaných čísel může koeficienty velmi změnit, takže mohou být nepřesné. ",
         kIllConditionedRemedy});
  }
  if (!text.empty()) warnings.push_back(std::move(text));
  return warnings;
}

}  // namespace aprox
