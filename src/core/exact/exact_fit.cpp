#include "exact/exact_fit.h"

namespace aprox::exact {
namespace {

// Exact divisions by one divisor d: each quotient q = a / d, known to be an
// integer, as the low bits of a times the inverse of d's odd part modulo a
// power of two (Hensel), one product in place of a long division. The
// inverse is found by Newton's iteration x <- x (2 - d x), which doubles its
// correct bits, to as many bits as the largest quotient so far needs.
class ExactDivisor {
 public:
  explicit ExactDivisor(const Integer& d)
      : negative_(d < 0), twos_(lsb(abs(d))), odd_(abs(d) >> twos_), oddBits_(msb(odd_)), inverse_(odd_) {}

  Integer Divide(const Integer& a) {
    if (a == 0) return 0;
    const Integer m = abs(a) >> twos_;
    // q < 2^(msb(m) - msb(odd) + 1).
    const unsigned bits = msb(m) > oddBits_ ? msb(m) - oddBits_ + 2 : 2;
    Extend(bits);
    const Integer mask = LowMask(bits);
    Integer q = Integer(m & mask) * Integer(inverse_ & mask);
    q &= mask;
    return (a < 0) != negative_ ? Integer(-q) : q;
  }

 private:
  static Integer LowMask(unsigned bits) { return (Integer(1) << bits) - 1; }

  void Extend(unsigned bits) {
    while (correct_ < bits) {
      correct_ *= 2;
      const Integer mask = LowMask(correct_);
      const Integer product = Integer(odd_ * inverse_) & mask;
      inverse_ = Integer(inverse_ * Integer((mask + 3 - product) & mask)) & mask;
    }
  }

  bool negative_;
  unsigned twos_;
  Integer odd_;
  unsigned oddBits_;
  Integer inverse_;       // the inverse of odd_ modulo 2^correct_
  unsigned correct_ = 3;  // an odd number is its own inverse modulo 8
};

}  // namespace

// Fraction-free Gauss-Jordan elimination of [M | I | r] for the highest
// degree: after step k every entry off the pivot row is a minor of order
// k + 2 and the division by the previous pivot is exact. An entry changes
// with its own column and the pivot column only, so after step k the rows
// and columns of degree k hold that degree's elimination, finished: one
// elimination solves every degree. The Gram matrix of the powers is
// positive definite when it is regular, so its leading minors are the
// pivots and no row exchange is needed; a zero pivot means that it and
// every higher degree are singular.
//
// M is symmetric, and so is what the elimination makes of it: after step k,
// with A the leading block of M and B the block right of it, the rows up to
// k hold X = adj(A) B right of the pivots and adj(A) in place of I, and the
// rows below hold the symmetric fraction-free Schur complement in M's place
// and -X' in I's. So only X, the upper half of the Schur complement and of
// adj(A) and r are eliminated; the rest is read from them. (Of M's columns
// up to k, which end as det * I, nothing is needed.)
std::vector<ExactSolution> SolveExactDegrees(const ScaledPoints& points, int highest) {
  const int n = highest + 1;
  const int width = 2 * n + 1;
  const auto at = [](auto& row, int j) -> auto& { return row[static_cast<std::size_t>(j)]; };
  std::vector<Integer> sums(static_cast<std::size_t>(2 * n - 1));
  std::vector<Integer> rhs(static_cast<std::size_t>(n));
  for (std::size_t k = 0; k < points.X.size(); ++k) {
    Integer power = 1;
    for (int e = 0; e < 2 * n - 1; ++e) {
      at(sums, e) += power;
      if (e < n) at(rhs, e) += power * points.Y[k];
      power *= points.X[k];
    }
  }
  std::vector<std::vector<Integer>> a(static_cast<std::size_t>(n),
                                      std::vector<Integer>(static_cast<std::size_t>(width)));
  for (int p = 0; p < n; ++p) {
    auto& row = at(a, p);
    for (int q = p; q < n; ++q) at(row, q) = at(sums, p + q);
    at(row, 2 * n) = at(rhs, p);
  }
  // adj(A) at (p, q), p, q <= k, from its upper half.
  const auto adjugate = [&](int p, int q) -> const Integer& {
    return p <= q ? at(at(a, p), n + q) : at(at(a, q), n + p);
  };
  std::vector<ExactSolution> solutions;
  Integer previous = 1;
  for (int k = 0; k < n; ++k) {
    auto& pivotRow = at(a, k);
    const Integer pivot = at(pivotRow, k);
    if (pivot == 0) break;
    ExactDivisor byPrevious(previous);
    // entry := (pivot * entry - factor * pivotEntry) / previous.
    const auto eliminate = [&](Integer& entry, const Integer& factor, const Integer& pivotEntry) {
      entry = byPrevious.Divide(pivot * entry - factor * pivotEntry);
    };
    for (int i = 0; i < k; ++i) {
      auto& row = at(a, i);
      const Integer& factor = at(row, k);
      for (int j = k + 1; j < n; ++j) eliminate(at(row, j), factor, at(pivotRow, j));
      // The pivot row's part of I is (-X[q][k] for q < k, previous).
      for (int q = i; q < k; ++q) {
        Integer& entry = at(row, n + q);
        entry = byPrevious.Divide(pivot * entry + factor * at(at(a, q), k));
      }
      at(row, n + k) = -factor;
      eliminate(at(row, 2 * n), factor, at(pivotRow, 2 * n));
    }
    at(pivotRow, n + k) = previous;
    for (int i = k + 1; i < n; ++i) {
      auto& row = at(a, i);
      const Integer& factor = at(pivotRow, i);
      for (int j = i; j < n; ++j) eliminate(at(row, j), factor, at(pivotRow, j));
      eliminate(at(row, 2 * n), factor, at(pivotRow, 2 * n));
    }
    previous = pivot;
    ExactSolution& s = solutions.emplace_back();
    s.degree = k;
    s.det = pivot;
    for (int p = 0; p <= k; ++p) {
      s.solution.push_back(at(at(a, p), 2 * n));
      for (int q = 0; q <= k; ++q) {
        s.adjugate.push_back(adjugate(p, q));
        s.matrix.push_back(at(sums, p + q));
      }
    }
  }
  return solutions;
}

Fraction Coefficient(const ExactSolution& s, const ScaledPoints& points, int p) {
  return {s.solution[static_cast<std::size_t>(p)] * pow(points.xScale, static_cast<unsigned>(p)),
          s.det * points.yScale};
}

}  // namespace aprox::exact
