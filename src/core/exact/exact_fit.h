// The least-squares polynomial of the points as the user gave them. Every
// point is rational (exact_number.h), so the solution of the normal
// equations is a rational number: the points are scaled to integers by the
// common denominator of each coordinate and the scaled system is solved by
// fraction-free (Bareiss) elimination in integers of any length, with the
// adjugate beside it for the inverse.
#pragma once

#include <optional>
#include <vector>

#include "fit/exact_number.h"

namespace aprox::exact {

// The solution of the scaled normal equations M a' = r of one degree, with
// M[p][q] = sum X^(p+q), r[p] = sum X^p Y, index p the power of X (the
// constant term first): det = det M > 0, solution = det * a', adjugate =
// det * M^-1, row by row. Then P(x) = sum a_p x^p with
// a_p = solution[p] * xScale^p / (det * yScale).
struct ExactSolution {
  int degree = 0;
  Integer det;
  std::vector<Integer> solution;
  std::vector<Integer> adjugate;
  std::vector<Integer> matrix;  // M itself, row by row
};

// The solutions of degrees 0, 1, ... up to highest, or up to the last one
// whose normal matrix is regular (degree < the number of distinct x).
std::vector<ExactSolution> SolveExactDegrees(const ScaledPoints& points, int highest);

// The coefficient a_p of the solution.
Fraction Coefficient(const ExactSolution& s, const ScaledPoints& points, int p);

}  // namespace aprox::exact
