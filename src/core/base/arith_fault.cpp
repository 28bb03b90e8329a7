/*
 * Throws the fault that fits a failed operation and punctuates its message for the error box.
 */
#include "base/arith_fault.h"

#include <cmath>

namespace aprox {

void RaiseNonFinite(Ext result) {
  if (IsNan(result)) throw FloatInvalidOperation();
  throw FloatOverflow();
}

void RaiseZeroDivisor(Ext dividend) {
  if (dividend == 0 || IsNan(dividend)) throw FloatInvalidOperation();
  throw FloatDivideByZero();
}

std::string ErrorBoxText(const std::string& message) {
  // The cast keeps UTF-8 bytes above 127 from comparing as negative where char is signed.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

}  // namespace aprox
