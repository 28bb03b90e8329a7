// Floating-point faults: overflow, division by zero and invalid operation.
//
// The system's own arithmetic never lets an infinity or a NaN be stored.
// Each checked operation raises the matching exception at the faulting
// operation, before its result is stored, and the running command ends
// there; whatever it drew or set before stays. The shell catches the fault
// once per command and shows the error box.
#pragma once

#include <cfloat>
#include <stdexcept>
#include <string>

#include "base/ext_math.h"
#include "base/real.h"

namespace aprox {

class ArithmeticFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FloatOverflow : public ArithmeticFault {
 public:
  FloatOverflow() : ArithmeticFault("Floating point overflow") {}
};

class FloatDivideByZero : public ArithmeticFault {
 public:
  FloatDivideByZero() : ArithmeticFault("Floating point division by zero") {}
};

class FloatInvalidOperation : public ArithmeticFault {
 public:
  FloatInvalidOperation() : ArithmeticFault("Invalid floating point operation") {}
};

[[noreturn]] void RaiseNonFinite(Ext result);

// The result of an operation on finite operands: an infinity is an overflow,
// a NaN an invalid operation. Inline, since it guards every operation of the
// hot loops.
inline Ext Checked(Ext result) {
  if (!IsFinite(result)) RaiseNonFinite(result);
  return result;
}

[[noreturn]] void RaiseZeroDivisor(Ext dividend);

// a / b with the faults of a division: 0/0 is an invalid operation, x/0 a
// division by zero, a quotient beyond the extended range an overflow.
inline Ext Quotient(Ext a, Ext b) {
  if (b == 0) RaiseZeroDivisor(a);
  return Checked(a / b);
}

// Rounds an extended value to the 64-bit real it is stored as; a value
// beyond the range of a 64-bit real is an overflow.
inline double ToReal64(Ext value) {
  const double stored = static_cast<double>(value);
  if (!(stored <= DBL_MAX && stored >= -DBL_MAX)) RaiseNonFinite(value);
  return stored;
}

// The text of the error box: a full stop is appended when the last character
// sorts after the full stop (a letter or a digit).
std::string ErrorBoxText(const std::string& message);

}  // namespace aprox
