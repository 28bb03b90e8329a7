#include "base/arith_fault.h"

#include <cmath>

namespace aprox {

Ext Checked(Ext result) {
  if (std::isnan(result)) throw FloatInvalidOperation();
  if (std::isinf(result)) throw FloatOverflow();
  return result;
}

Ext Quotient(Ext a, Ext b) {
  if (b == 0) {
    if (a == 0 || std::isnan(a)) throw FloatInvalidOperation();
    throw FloatDivideByZero();
  }
  return Checked(a / b);
}

double ToReal64(Ext value) {
  Checked(value);
  const double stored = static_cast<double>(value);
  if (std::isinf(stored)) throw FloatOverflow();
  return stored;
}

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

}  // namespace aprox
