/*
 * Turns a formula text that cannot be computed into a position, a Czech explanation and, where one
 * is known, a corrected text. DiagnoseFormula calls FindFault, which compiles the text with a
 * trace: a failed compilation is explained by CompilerFault, which hands the normalizer's faults
 * to NormalizerFault, while a compiled program goes on to ShapeFault. Each proposed fix is run
 * through FindFault again before it is shown. Places are byte indexes in the text until
 * CharacterPosition converts them for the user.
 */
#include "formula/diagnose.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/utf8.h"
#include "formula/character_fault.h"
#include "formula/compile.h"
#include "formula/formula_fault.h"
#include "formula/name_fault.h"
#include "formula/shape_fault.h"

namespace aprox {
namespace {

// Parentheses that are not equally many: the first ")" with no "(" before
// it, or else the first "(" that is never closed.
Fault UnbalancedFault(std::string_view text) {
  // Indexes of the "(" still open, outermost first, so the front is the earliest one left
  // unclosed.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') open.push_back(i);
    if (text[i] != ')') continue;
    if (open.empty()) return {i, "závorka „)“ je navíc, nemá k sobě „(“", Replaced(text, i, i + 1, "")};
    open.pop_back();
  }
  // With nothing left open the fix equals the text, and DiagnoseFormula drops such a fix. For
  // "((x+1" the fault is at 0 and the fix is "((x+1))".
  const std::size_t first = open.empty() ? 0 : open.front();
  return {first, "závorka „(“ se nikde neuzavírá", std::string(text) + std::string(open.size(), ')')};
}

Fault NormalizerFault(std::string_view text, const NormalizeTrace& trace) {
  const std::size_t at = trace.at;
  switch (trace.fault) {
    case NormalizeFault::Empty: return {0, "vzorec je prázdný", {}};
    case NormalizeFault::Unbalanced: return UnbalancedFault(text);
    case NormalizeFault::Point: {
      Fault fault{at, "desetinná tečka nebo čárka musí stát mezi číslicemi", {}};
      const bool digitBefore = at > 0 && IsNumberPart(text[at - 1]);
      // Each neighbour is read only after its bound is checked, since the point may be the first
      // or last character.
      const bool digitAfter = at + 1 < text.size() && IsNumberPart(text[at + 1]);
      if (!digitBefore && digitAfter) fault.fix = Replaced(text, at, at, "0");
      // A point that ends a number is dropped, so "5.+x" becomes "5+x"; before a letter, for
      // example, no fix is offered.
      const bool numberEnds = at + 1 == text.size() || std::string_view("+-*/^)").find(text[at + 1]) != kNoIndex;
      if (digitBefore && numberEnds) fault.fix = Replaced(text, at, at + 1, "");
      return fault;
    }
    case NormalizeFault::AfterOperator: {
      // Needs at >= 1 and at < text.size(): the fault lies on the character after the operator.
      const char op = text[at - 1];
      const char next = text[at];
      if (next == ')') return {at - 1, "za znaménkem „" + std::string(1, op) + "“ chybí číslo nebo proměnná", {}};
      if (next == '-' || next == '+') {
        Fault fault{at, "znaménko „" + std::string(1, next) + "“ smí stát jen na začátku vzorce nebo hned za „(“", {}};
        // The operand gives the index where the replaced part ends and the text to put there, so
        // "x^-1" with at = 2 becomes "x^(-1)".
        if (const auto operand = Parenthesised(text, at))
          fault.fix = Replaced(text, at, operand->first, operand->second);
        return fault;
      }
      if (op == '*' && next == '*') return {at - 1, "mocnina se píše znakem ^", Replaced(text, at - 1, at + 1, "^")};
      return {at, "dvě znaménka operací za sebou", {}};
    }
    case NormalizeFault::Word:
    case NormalizeFault::Character: {
      if (!IsLetter(text[at])) return CharacterFault(text, at);
      // The fault may point inside a word, so the run of letters is widened both ways and
      // NameFault gets the whole name.
      std::size_t begin = at;
      std::size_t end = at;
      while (begin > 0 && IsLetter(text[begin - 1])) --begin;
      while (end < text.size() && IsLetter(text[end])) ++end;
      return NameFault(text, begin, end);
    }
    case NormalizeFault::None: break;
  }
  return {at, "vzorec nelze přečíst", {}};
}

Fault CompilerFault(std::string_view text, const CompileTrace& trace) {
  const std::size_t at = trace.at;
  switch (trace.fault) {
    case CompileFault::Normalizer: return NormalizerFault(text, trace.normalize);
    case CompileFault::BadNumber: {
      std::size_t end = at;
      while (end < text.size() && IsNumberPart(text[end])) ++end;
      const std::string_view run = text.substr(at, end - at);
      // Counts everything in the run that is not a digit. The compiler refuses a run for a second
      // point or for its size, so fewer than two points leaves only the size.
      const std::size_t points = run.size() - static_cast<std::size_t>(std::count_if(run.begin(), run.end(), IsDigit));
      if (points < 2) return {at, "číslo je příliš velké", {}};
      Fault fault{at, "číslo smí mít jen jednu desetinnou čárku nebo tečku", {}};
      const std::size_t first = run.find_first_of(".,");
      // Only a doubled point has one plain reading: "1..5" becomes "1.5", while "1.2.3" gets no
      // fix.
      if (run.find_first_of(".,", first + 1) == first + 1 && points == 2) {
        fault.fix = Replaced(text, at + first, at + first + 1, "");
      }
      return fault;
    }
    case CompileFault::NoOpening: return {at, "závorka „)“ nemá před sebou svou „(“", {}};
    case CompileFault::TooManyItems:
      return {at,
              "vzorec je pro program příliš dlouhý: smí mít nejvýše " + std::to_string(kMaxProgramItems) +
                  " čísel, proměnných, znamének a funkcí",
              {}};
    case CompileFault::TooDeep:
      return {at,
              "vzorec je pro program příliš složitý: najednou smí být otevřeno nejvýše " +
                  std::to_string(kMaxOperatorStack) + " závorek a znamének, která čekají na svůj druhý operand",
              {}};
    case CompileFault::Unclosed: return {at, "závorka „(“ se nikde neuzavírá", std::string(text) + ")"};
    case CompileFault::None: break;
  }
  return {at, "vzorec nelze přečíst", {}};
}

// Returns nothing only when the text compiles and ShapeFault finds no fault either; an unclosed
// "(" counts as a fault although its program is complete. The trace's items let ShapeFault tie a
// program item to its place in the text.
std::optional<Fault> FindFault(std::string_view text) {
  TPostfixProgram program;
  CompileTrace trace;
  const CompileResult result = CompileInto(text, program, &trace);
  if (result != CompileResult::Compiled) return CompilerFault(text, trace);
  return ShapeFault(text, program, trace.items);
}

// Counts the bytes before at that start a UTF-8 character, so "²x" with at = 2 gives position 2.
// An index past the end counts as the end.
std::int32_t CharacterPosition(std::string_view text, std::size_t at) {
  const std::size_t end = std::min(at, text.size());
  return 1 + static_cast<std::int32_t>(std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end),
                                                     [](char c) { return !IsUtf8Continuation(c); }));
}

// The fix as the message shows it: whole when short, otherwise the part
// around the change, at most kWhole bytes from kAround before it, cut at
// character boundaries and marked with "…".
std::string ShownFix(std::string_view text, std::string_view fix) {
  constexpr std::size_t kWhole = 60;
  constexpr std::size_t kAround = 20;
  // Length is judged in characters here, but the cut below is measured in bytes.
  if (CharacterPosition(fix, fix.size()) - 1 <= static_cast<std::int32_t>(kWhole)) return std::string(fix);
  // The change is what remains between the common start and the common end of both texts.
  std::size_t same = 0;
  while (same < text.size() && same < fix.size() && text[same] == fix[same]) ++same;
  std::size_t tail = 0;
  // Stopping at the common start keeps the two parts from overlapping when the change repeats its
  // neighbours.
  while (tail < text.size() - same && tail < fix.size() - same &&
         text[text.size() - 1 - tail] == fix[fix.size() - 1 - tail]) {
    ++tail;
  }
  std::size_t begin = same > kAround ? same - kAround : 0;
  while (begin > 0 && IsUtf8Continuation(fix[begin])) --begin;
  // For a 100-byte ASCII fix that inserts "*" at index 50, same is 50 and tail 49, so begin is 30
  // and end is min(100, 71, 90) = 71.
  std::size_t end = std::min({fix.size(), fix.size() - tail + kAround, begin + kWhole});
  while (end < fix.size() && IsUtf8Continuation(fix[end])) ++end;
  return (begin > 0 ? "…" : "") + std::string(fix.substr(begin, end - begin)) + (end < fix.size() ? "…" : "");
}

}  // namespace

FormulaDiagnosis DiagnoseFormula(std::string_view text) {
  std::optional<Fault> fault = FindFault(text);
  if (!fault) return {};
  // A fix is offered only when it gets past this fault.
  const auto getsPast = [&](const std::string& fix) {
    // This helper compares with fault->problem, so it must not be called once the problem has been
    // moved out below.
    if (fix.empty() || fix == text) return false;
    const std::optional<Fault> after = FindFault(fix);
    // A fix that leaves a different fault, or the same one elsewhere, still counts as progress and
    // is offered.
    return !(after && after->at == fault->at && after->problem == fault->problem);
  };
  // The second fix is checked first because it may take the place of a rejected first one. Hence
  // otherFix is never set while fix is empty, which the message below relies on.
  if (!getsPast(fault->otherFix)) fault->otherFix.clear();
  if (!getsPast(fault->fix)) fault->fix = std::exchange(fault->otherFix, {});
  FormulaDiagnosis diagnosis;
  diagnosis.faulty = true;
  diagnosis.position = CharacterPosition(text, fault->at);
  diagnosis.problem = std::move(fault->problem);
  diagnosis.fix = std::move(fault->fix);
  diagnosis.otherFix = std::move(fault->otherFix);
  diagnosis.message = "Chyba na znaku " + std::to_string(diagnosis.position) + ": " + diagnosis.problem + ".";
  if (!diagnosis.fix.empty()) diagnosis.message += " Zkuste „" + ShownFix(text, diagnosis.fix) + "“";
  if (!diagnosis.otherFix.empty()) diagnosis.message += " nebo „" + ShownFix(text, diagnosis.otherFix) + "“";
  if (!diagnosis.fix.empty()) diagnosis.message += ".";
  return diagnosis;
}

}  // namespace aprox
