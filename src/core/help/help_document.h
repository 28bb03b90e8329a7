// The manual that F1 opens: what the program does, every control, the
// formula language, the messages and what to do about them, and the keys of
// the front end that shows it. Built from the control help that the
// tooltips and accessible names also use.
#pragma once

#include <array>
#include <span>
#include <string>

#include "help/control_help.h"
#include "help/key_help.h"

namespace aprox::help {

// An example formula of the manual and what it shows.
struct FormulaExample {
  const char* formula;
  const char* meaning;
};

// clang-format off
inline constexpr std::array<FormulaExample, 8> kFormulaExamples{{
  {"1.00*x^2-0.02*x+1.00", "parabola, se kterou program začíná"},
  {"0.5*x^3-2*x", "polynom třetího stupně"},
  {"sin(x)", "sinus (x v radiánech)"},
  {"exp(-x^2)", "Gaussova křivka; znaménko minus hned za „(“ je dovoleno"},
  {"x*(-1)", "záporné číslo za znaménkem operace musí být v závorce: x*-1 je chyba"},
  {"sqrt(abs(x))", "odmocnina z absolutní hodnoty"},
  {"2^x", "exponenciální funkce o základu 2"},
  {"pi*sqr(x)/4", "konstanta PI a druhá mocnina SQR"},
}};
// clang-format on

// The whole manual as HTML, every text in it escaped, with the given keys
// and, where the front end has commands of its own, a section on them.
std::string HelpDocument(std::span<const KeyHelp> keys, std::span<const ControlHelp> ownCommands = {});

}  // namespace aprox::help
