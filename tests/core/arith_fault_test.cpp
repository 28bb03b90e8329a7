/*
 * Checks the wording of error box texts and the arithmetic that throws where plain floating point
 * would hand on an infinity or a NaN. Checked looks at one extended value, Quotient at the result
 * of a division and ToReal64 at the narrowing to double. The three throw distinct types for
 * overflow, division by zero and an invalid operation, which callers can also catch as
 * ArithmeticFault. Underflow is no fault: it gives zero.
 */
#include "base/arith_fault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace aprox {
namespace {

struct BoxTextCase {
  const char* message;
  const char* shown;
};

// What counts is the last byte against '.' (0x2E). '/' is 0x2F and '5' is 0x35, so both get a full
// stop; space, '!' and ')' lie below it and are left alone, as is an empty message.
const BoxTextCase kBoxTexts[] = {
    {"Floating point overflow", "Floating point overflow."},
    {"Ends with a digit 5", "Ends with a digit 5."},
    {"Already a sentence.", "Already a sentence."},
    {"Question?", "Question?."},  // '?' sorts after '.'
    {"Exclamation!", "Exclamation!"},
    {"Closing paren)", "Closing paren)"},
    {"Trailing space ", "Trailing space "},
    {"Slash/", "Slash/."},
    {"", ""},
    {"Dělení nulou", "Dělení nulou."},
    {"Končí na ž", "Končí na ž."},  // a byte of a UTF-8 letter sorts after '.'
};

TEST(ErrorBoxText, AppendsAFullStopAfterACharacterThatSortsAfterIt) {
  for (const BoxTextCase& c : kBoxTexts) {
    EXPECT_EQ(ErrorBoxText(c.message), c.shown) << '"' << c.message << '"';
  }
}

constexpr Ext kInf = std::numeric_limits<Ext>::infinity();
constexpr Ext kNan = std::numeric_limits<Ext>::quiet_NaN();
constexpr Ext kMax = std::numeric_limits<Ext>::max();
constexpr Ext kTrueMin = std::numeric_limits<Ext>::denorm_min();

TEST(Checked, PassesFiniteValuesAndFaultsOnInfinityOrNan) {
  EXPECT_EQ(Checked(1.5L), 1.5L);
  EXPECT_EQ(Checked(kMax), kMax);
  EXPECT_EQ(Checked(kTrueMin), kTrueMin);
  EXPECT_THROW(Checked(kInf), FloatOverflow);
  EXPECT_THROW(Checked(-kInf), FloatOverflow);
  EXPECT_THROW(Checked(kNan), FloatInvalidOperation);
}

TEST(Quotient, FaultsLikeTheDivision) {
  EXPECT_EQ(Quotient(1, 4), 0.25L);
  EXPECT_EQ(Quotient(1, 3), 1.0L / 3.0L);  // extended, not rounded to double
  EXPECT_THROW(Quotient(1, 0), FloatDivideByZero);
  EXPECT_THROW(Quotient(-1, 0), FloatDivideByZero);
  // A zero divisor alone doesn't settle the fault: with a zero dividend as well, the result would
  // be NaN and not an infinity.
  EXPECT_THROW(Quotient(0, 0), FloatInvalidOperation);
  // Both operands are finite here; only the result, twice the largest value, is out of range.
  EXPECT_THROW(Quotient(kMax, 0.5L), FloatOverflow);
  EXPECT_EQ(Quotient(kTrueMin, 4), 0);  // underflow passes silently
}

TEST(ToReal64, RoundsToTheStoredRealAndFaultsBeyondItsRange) {
  EXPECT_EQ(ToReal64(0.1L), 0.1);
  EXPECT_EQ(ToReal64(static_cast<Ext>(DBL_MAX)), DBL_MAX);
  // A quarter unit (2^969) above the largest real still rounds down to it.
  const Ext just_above = static_cast<Ext>(DBL_MAX) + std::ldexp(1.0L, 969);
  EXPECT_EQ(ToReal64(just_above), DBL_MAX);
  // Doubling still fits an Ext, so this overflow comes from the narrowing and not from an infinity
  // passed in.
  EXPECT_THROW(ToReal64(static_cast<Ext>(DBL_MAX) * 2), FloatOverflow);
  EXPECT_THROW(ToReal64(-static_cast<Ext>(DBL_MAX) * 2), FloatOverflow);
  EXPECT_THROW(ToReal64(kInf), FloatOverflow);
  EXPECT_THROW(ToReal64(kNan), FloatInvalidOperation);
  EXPECT_EQ(ToReal64(1e-400L), 0);  // underflow passes silently
  EXPECT_EQ(ToReal64(static_cast<Ext>(DBL_TRUE_MIN)), DBL_TRUE_MIN);
}

TEST(ArithmeticFault, EveryFaultIsAnArithmeticFault) {
  EXPECT_THROW(throw FloatOverflow(), ArithmeticFault);
  EXPECT_THROW(throw FloatDivideByZero(), ArithmeticFault);
  EXPECT_THROW(throw FloatInvalidOperation(), ArithmeticFault);
}

}  // namespace
}  // namespace aprox
