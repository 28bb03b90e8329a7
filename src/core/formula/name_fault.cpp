#include "formula/name_fault.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "formula/postfix.h"

namespace aprox {
namespace {

// A lower-case name written the way the user began: "TAN" after "TG", "tan" after "tg".
std::string InCaseOf(std::string_view typed, std::string_view name) {
  const bool upper = !typed.empty() && typed.front() >= 'A' && typed.front() <= 'Z';
  return upper ? UpperCased(name) : std::string(name);
}

// A typed name as a message quotes it: a long one only in its first
// kLongestQuote letters, marked with "…", so that the message stays short.
std::string QuotedName(std::string_view typed) {
  constexpr std::size_t kLongestQuote = 30;
  if (typed.size() <= kLongestQuote) return "„" + std::string(typed) + "“";
  return "„" + std::string(typed.substr(0, kLongestQuote)) + "…“";
}

// A name the language does not know but another notation uses; its
// argument goes between before and after, and once more after again where
// that is not empty: "tg(x)" -> "tan" "(x)" "", "cotg(x)" -> "cos" "(x)" ""
// "/sin" "(x)".
struct Rename {
  std::string_view typed;  // upper-cased
  std::string_view before;
  std::string_view after;
  std::string_view what;
  std::string_view again = {};
};
constexpr std::array<Rename, 9> kRenames{{
    {"TG", "tan", "", "tangens se píše tan"},
    {"COTG", "cos", "", "kotangens se píše cos(x)/sin(x)", "/sin"},
    {"COT", "cos", "", "kotangens se píše cos(x)/sin(x)", "/sin"},
    {"ARCTG", "arctan", "", "arkus tangens se píše arctan"},
    {"LOG", "ln", "/ln(10)", "dekadický logaritmus se píše ln(x)/ln(10), přirozený ln(x)"},
    {"ATAN", "arctan", "", "arkus tangens se píše arctan"},
    {"ASIN", "arcsin", "", "arkus sinus se píše arcsin"},
    {"ACOS", "arccos", "", "arkus kosinus se píše arccos"},
    {"FACT", "fa", "", "faktoriál se píše fa"},
}};

// The fix of a renamed name at [begin, end): the name with its argument,
// which gets its parentheses where it had none ("tg x" -> "tan(x)"), and
// in parentheses as a whole where a quotient stands by a "/" or "^"
// ("2^log(x)" -> "2^(ln(x)/ln(10))"). Empty where the name has no argument
// and is more than a new name.
std::string RenameFix(std::string_view text, std::size_t begin, std::size_t end, const Rename& rename) {
  const std::string_view typed = text.substr(begin, end - begin);
  const bool quotient = rename.before.find('/') != kNoIndex || !rename.after.empty() || !rename.again.empty();
  std::size_t from = end;
  while (from < text.size() && IsSpace(text[from])) ++from;
  const bool sign = from < text.size() && (text[from] == '-' || text[from] == '+');
  const auto argument = sign ? std::nullopt : Parenthesised(text, from);
  if (!argument) return quotient ? std::string() : Replaced(text, begin, end, InCaseOf(typed, rename.before));
  std::string by = InCaseOf(typed, rename.before) + argument->second + InCaseOf(typed, rename.after);
  if (!rename.again.empty()) by += InCaseOf(typed, rename.again) + argument->second;
  const bool bound = (begin > 0 && (text[begin - 1] == '/' || text[begin - 1] == '^')) ||
                     (argument->first < text.size() && text[argument->first] == '^');
  if (quotient && bound) by = "(" + by + ")";
  return Replaced(text, begin, argument->first, by);
}

// A number typed with an exponent, as plain decimals: "1e-3" -> "0.001".
std::optional<std::string> WithoutExponent(std::string_view mantissa, std::string_view exponent) {
  std::string digits;
  std::ptrdiff_t point = -1;
  for (const char c : mantissa) {
    if (c == '.' || c == ',') {
      if (point >= 0) return std::nullopt;
      point = static_cast<std::ptrdiff_t>(digits.size());
    } else {
      digits += c;
    }
  }
  if (digits.empty() || exponent.empty() || exponent.size() > 3) return std::nullopt;
  if (point < 0) point = static_cast<std::ptrdiff_t>(digits.size());
  const bool negative = exponent.front() == '-';
  if (exponent.front() == '-' || exponent.front() == '+') exponent.remove_prefix(1);
  if (exponent.empty()) return std::nullopt;
  int shift = 0;
  for (const char c : exponent) shift = shift * 10 + (c - '0');
  constexpr int kLongest = 40;  // a longer number is not what the user meant
  if (shift > kLongest) return std::nullopt;
  point += negative ? -shift : shift;
  while (point <= 0) {
    digits.insert(digits.begin(), '0');
    ++point;
  }
  while (point > static_cast<std::ptrdiff_t>(digits.size())) digits += '0';
  std::string whole = digits.substr(0, static_cast<std::size_t>(point));
  std::string fraction = digits.substr(static_cast<std::size_t>(point));
  while (whole.size() > 1 && whole.front() == '0') whole.erase(0, 1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fraction.empty() ? whole : whole + "." + fraction;
}

// The name splits into variables and PI, the last part perhaps a function
// name followed by "(": the parts joined by "*" ("xy" -> "x*y").
std::optional<std::string> AsProduct(std::string_view name, bool openFollows) {
  std::string product;
  std::size_t i = 0;
  std::size_t parts = 0;
  while (i < name.size()) {
    const std::string_view rest = name.substr(i);
    std::size_t length = 0;
    if (openFollows && rest.size() <= kLongestFunctionName && IsFunctionName(UpperCased(rest))) {
      length = rest.size();
    } else if (rest.size() >= 2 && Upper(rest[0]) == 'P' && Upper(rest[1]) == 'I') {
      length = 2;
    } else if (kVariableLetters.find(Upper(rest.front())) != kNoIndex) {
      length = 1;
    } else {
      return std::nullopt;
    }
    if (!product.empty()) product += '*';
    product += name.substr(i, length);
    i += length;
    ++parts;
  }
  if (parts < 2) return std::nullopt;
  return product;
}

// Whether a product of AsProduct has a factor that is a variable other
// than X, always 0: "x*y" is no fix for "xy".
bool HasZeroVariable(std::string_view product) {
  for (std::size_t i = 0; i < product.size(); ++i) {
    const bool alone = (i == 0 || product[i - 1] == '*') && (i + 1 == product.size() || product[i + 1] == '*');
    if (alone && Upper(product[i]) != 'X') return true;
  }
  return false;
}

}  // namespace

// A name (a run of letters) at [begin, end) that the language does not take.
Fault NameFault(std::string_view text, std::size_t begin, std::size_t end) {
  const std::string_view typed = text.substr(begin, end - begin);
  const std::string upper = UpperCased(typed);
  const bool openFollows = end < text.size() && text[end] == '(';
  Fault fault{begin, {}, {}};
  for (const Rename& rename : kRenames) {
    if (upper != rename.typed) continue;
    fault.problem = "„" + std::string(typed) + "“ program nezná, " + std::string(rename.what);
    fault.fix = RenameFix(text, begin, end, rename);
    return fault;
  }
  if (upper == "E") {
    if (begin > 0 && IsNumberPart(text[begin - 1])) {  // a number with an exponent
      std::size_t first = begin;
      while (first > 0 && IsNumberPart(text[first - 1])) --first;
      std::size_t last = end;
      if (last < text.size() && (text[last] == '-' || text[last] == '+')) ++last;
      while (last < text.size() && IsDigit(text[last])) ++last;
      fault.problem = "čísla se píší bez semilogaritmického tvaru";
      if (const auto plain = WithoutExponent(text.substr(first, begin - first), text.substr(end, last - end))) {
        fault.fix = Replaced(text, first, last, *plain);
      }
      return fault;
    }
    if (end < text.size() && text[end] == '^') {
      fault.problem = "číslo e program nezná, mocnina e^x se píše exp(x)";
      if (const auto argument = Parenthesised(text, end + 1)) {
        fault.fix = Replaced(text, begin, argument->first, InCaseOf(typed, "exp") + argument->second);
      }
      return fault;
    }
    fault.problem = "číslo e program nezná, píše se exp(1)";
    fault.fix = Replaced(text, begin, end, InCaseOf(typed, "exp") + "(1)");
    return fault;
  }
  if (IsFunctionName(upper)) {
    fault.problem = "za jménem funkce " + std::string(typed) + " musí hned následovat „(“";
    std::size_t from = end;
    while (from < text.size() && IsSpace(text[from])) ++from;
    if (const auto argument = Parenthesised(text, from)) {
      fault.fix = Replaced(text, begin, argument->first, std::string(typed) + argument->second);
    }
    return fault;
  }
  // A function name run together with its argument: "sinx", "sqrtpi".
  for (std::size_t length = std::min<std::size_t>(upper.size() - 1, 6); length >= 2; --length) {
    const std::string_view head = std::string_view(upper).substr(0, length);
    const std::string_view tail = std::string_view(upper).substr(length);
    const bool variable = tail.size() == 1 && kVariableLetters.find(tail.front()) != kNoIndex;
    if (!IsFunctionName(head) || !(variable || tail == "PI")) continue;
    fault.problem = "za jménem funkce " + std::string(typed.substr(0, length)) + " musí hned následovat „(“";
    fault.fix = Replaced(text, begin, end,
                         std::string(typed.substr(0, length)) + "(" + std::string(typed.substr(length)) + ")");
    return fault;
  }
  if (const auto product = AsProduct(typed, openFollows)) {
    if (HasZeroVariable(*product)) {
      fault.problem = QuotedName(typed) +
                      " program nezná; proměnná je jen x, písmena k, n, r, s, t, y, z "
                      "jsou vždy 0";
      return fault;
    }
    fault.problem = QuotedName(typed) + " program nezná; násobení se píše znakem *";
    fault.fix = Replaced(text, begin, end, *product);
    return fault;
  }
  fault.problem = "neznámé jméno " + QuotedName(typed);
  return fault;
}

}  // namespace aprox
