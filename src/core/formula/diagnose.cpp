#include "formula/diagnose.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/compile.h"

namespace aprox {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// A fault found in a text: the index of the byte where it lies, what is wrong,
// and the corrected text (empty where no usual fix is known), with a second
// reading of it where the text has two.
struct Fault {
  Fault(std::size_t at_, std::string problem_, std::string fix_)
      : at(at_), problem(std::move(problem_)), fix(std::move(fix_)) {}
  std::size_t at;
  std::string problem;
  std::string fix;
  std::string otherFix;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumberPart(char c) { return IsDigit(c) || c == '.' || c == ','; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

std::string UpperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = Upper(c);
  return upper;
}

// The text with [begin, end) replaced.
std::string Replaced(std::string_view text, std::size_t begin, std::size_t end, std::string_view by) {
  std::string fixed(text.substr(0, begin));
  fixed += by;
  fixed += text.substr(end);
  return fixed;
}

// A lower-case name written the way the user began: "TAN" after "TG", "tan" after "tg".
std::string InCaseOf(std::string_view typed, std::string_view name) {
  const bool upper = !typed.empty() && typed.front() >= 'A' && typed.front() <= 'Z';
  return upper ? UpperCased(name) : std::string(name);
}

// The index after the ")" that closes the "(" at open, or kNone.
std::size_t AfterGroup(std::string_view text, std::size_t open) {
  std::size_t depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i + 1;
  }
  return kNone;
}

bool IsFunctionName(std::string_view upper) {
  return std::find(FunctionNames.begin(), FunctionNames.end(), upper) != FunctionNames.end();
}

// The end of one simple operand from begin: a number, a name (a function
// name with its parenthesised argument), or a parenthesised group; kNone
// where none starts there.
std::size_t OperandEnd(std::string_view text, std::size_t begin) {
  if (begin >= text.size()) return kNone;
  std::size_t end = begin;
  if (IsNumberPart(text[begin])) {
    while (end < text.size() && IsNumberPart(text[end])) ++end;
    return end;
  }
  if (text[begin] == '(') return AfterGroup(text, begin);
  if (!IsLetter(text[begin])) return kNone;
  while (end < text.size() && IsLetter(text[end])) ++end;
  if (end < text.size() && text[end] == '(' && IsFunctionName(UpperCased(text.substr(begin, end - begin)))) {
    return AfterGroup(text, end);
  }
  return end;
}

// The operand from begin, with a sign in front of it, in parentheses unless
// it is a group already; nothing where no operand starts there.
std::optional<std::pair<std::size_t, std::string>> Parenthesised(std::string_view text, std::size_t begin) {
  const std::size_t start = begin < text.size() && (text[begin] == '-' || text[begin] == '+') ? begin + 1 : begin;
  const std::size_t end = OperandEnd(text, start);
  if (end == kNone) return std::nullopt;
  const std::string_view operand = text.substr(begin, end - begin);
  if (start == begin && text[begin] == '(') return std::pair{end, std::string(operand)};
  return std::pair{end, "(" + std::string(operand) + ")"};
}

// A typed name as a message quotes it: a long one only in its first
// kLongestQuote letters, marked with "…", so that the message stays short.
std::string QuotedName(std::string_view typed) {
  constexpr std::size_t kLongestQuote = 30;
  if (typed.size() <= kLongestQuote) return "„" + std::string(typed) + "“";
  return "„" + std::string(typed.substr(0, kLongestQuote)) + "…“";
}

// A name the language does not know but another notation uses; its
// argument goes between before and after: "tg(x)" -> "tan" "(x)" "".
struct Rename {
  std::string_view typed;  // upper-cased
  std::string_view before;
  std::string_view after;
  std::string_view what;
};
constexpr std::array<Rename, 9> kRenames{{
    {"TG", "tan", "", "tangens se píše tan"},
    {"COTG", "1/tan", "", "kotangens se píše 1/tan(x)"},
    {"COT", "1/tan", "", "kotangens se píše 1/tan(x)"},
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
  const bool quotient = rename.before.find('/') != kNone || !rename.after.empty();
  std::size_t from = end;
  while (from < text.size() && IsSpace(text[from])) ++from;
  const bool sign = from < text.size() && (text[from] == '-' || text[from] == '+');
  const auto argument = sign ? std::nullopt : Parenthesised(text, from);
  if (!argument) return quotient ? std::string() : Replaced(text, begin, end, InCaseOf(typed, rename.before));
  std::string by = InCaseOf(typed, rename.before) + argument->second + InCaseOf(typed, rename.after);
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
  constexpr std::size_t kLongestName = 6;
  while (i < name.size()) {
    const std::string_view rest = name.substr(i);
    std::size_t length = 0;
    if (openFollows && rest.size() <= kLongestName && IsFunctionName(UpperCased(rest))) {
      length = rest.size();
    } else if (rest.size() >= 2 && Upper(rest[0]) == 'P' && Upper(rest[1]) == 'I') {
      length = 2;
    } else if (std::string_view("KNRSTXYZ").find(Upper(rest.front())) != kNone) {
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
      fault.problem = "číslo e se nepíše, mocnina e^x se píše exp(x)";
      if (const auto argument = Parenthesised(text, end + 1)) {
        fault.fix = Replaced(text, begin, argument->first, InCaseOf(typed, "exp") + argument->second);
      }
      return fault;
    }
    fault.problem = "číslo e se nepíše, píše se exp(1)";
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
    const bool variable = tail.size() == 1 && std::string_view("KNRSTXYZ").find(tail.front()) != kNone;
    if (!IsFunctionName(head) || !(variable || tail == "PI")) continue;
    fault.problem = "za jménem funkce " + std::string(typed.substr(0, length)) + " musí hned následovat „(“";
    fault.fix = Replaced(text, begin, end,
                         std::string(typed.substr(0, length)) + "(" + std::string(typed.substr(length)) + ")");
    return fault;
  }
  if (const auto product = AsProduct(typed, openFollows)) {
    if (HasZeroVariable(*product)) {
      fault.problem = QuotedName(typed) + " program nezná; proměnná je jen x, písmena k, n, r, s, t, y, z "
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

// The code point of the UTF-8 sequence at i and its length; 0 for a byte that
// starts no sequence.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  const std::size_t length = lead > 0xF4 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || i + length > text.size()) return {0, 1};
  char32_t code = lead & (0x3F >> (length - 1));
  for (std::size_t k = 1; k < length; ++k) {
    if (!IsContinuation(text[i + k])) return {0, 1};
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  return {code, length};
}

int SuperscriptDigit(char32_t code) {
  switch (code) {
    case U'⁰': return 0;
    case U'¹': return 1;
    case U'²': return 2;
    case U'³': return 3;
    default: return code >= U'⁴' && code <= U'⁹' ? static_cast<int>(code - U'⁰') : -1;
  }
}

// The text with every run of white space taken out, or replaced by "*"
// where it parts two operands ("2 x" -> "2*x").
std::string WithoutSpaces(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsSpace(text[i])) {
      out += text[i++];
      continue;
    }
    while (i < text.size() && IsSpace(text[i])) ++i;
    const bool endsOperand = !out.empty() && (IsNumberPart(out.back()) || IsLetter(out.back()) || out.back() == ')');
    const bool startsOperand = i < text.size() && (IsNumberPart(text[i]) || IsLetter(text[i]) || text[i] == '(');
    if (endsOperand && startsOperand) out += '*';
  }
  return out;
}

// A character outside the language's set at i.
Fault CharacterFault(std::string_view text, std::size_t i) {
  Fault fault{i, {}, {}};
  const char c = text[i];
  if (IsSpace(c)) {
    fault.problem = "mezery se ve vzorci nepíší";
    fault.fix = WithoutSpaces(text);
    return fault;
  }
  if (c == '|') {
    fault.problem = "absolutní hodnota se píše abs(…)";
    const std::size_t close = text.find('|', i + 1);
    if (close != kNone) fault.fix = Replaced(text, i, close + 1, "abs(" + std::string(text.substr(i + 1, close - i - 1)) + ")");
    return fault;
  }
  if (c == '[' || c == '{' || c == ']' || c == '}') {
    fault.problem = "závorky se píší jen kulaté, ( a )";
    fault.fix = text;
    for (char& bracket : fault.fix) {
      if (bracket == '[' || bracket == '{') bracket = '(';
      if (bracket == ']' || bracket == '}') bracket = ')';
    }
    return fault;
  }
  // Not a structured binding: the lambda below captures the length, which
  // clang before 16 refuses for one.
  const auto codePoint = CodePointAt(text, i);
  const auto code = codePoint.first;
  const auto length = codePoint.second;
  if (code == 0) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      fault.problem = "ve vzorci je neviditelný řídicí znak";
    } else if (byte >= 0x80) {
      fault.problem = "nedovolený znak";
    } else {
      fault.problem = "nedovolený znak „" + std::string(1, c) + "“";
    }
    return fault;
  }
  const auto replace = [&](std::string_view problem, std::string_view by) {
    fault.problem = problem;
    fault.fix = Replaced(text, i, i + length, by);
    return fault;
  };
  if (SuperscriptDigit(code) >= 0 || code == U'⁻') {
    std::string exponent;
    std::size_t end = i;
    bool negative = false;
    for (;;) {
      if (end >= text.size()) break;
      const auto [next, size] = CodePointAt(text, end);
      if (next == U'⁻' && end == i) {
        negative = true;
      } else if (SuperscriptDigit(next) >= 0) {
        exponent += static_cast<char>('0' + SuperscriptDigit(next));
      } else {
        break;
      }
      end += size;
    }
    fault.problem = "mocnina se píše znakem ^";
    if (!exponent.empty()) fault.fix = Replaced(text, i, end, negative ? "^(-" + exponent + ")" : "^" + exponent);
    return fault;
  }
  switch (code) {
    case U'\u00A0': return replace("mezery se ve vzorci nepíší", "");
    case U'×':
    case U'·':
    case U'⋅':
    case U'∙': return replace("násobení se píše znakem *", "*");
    case U'÷':
    case U'∶': return replace("dělení se píše znakem /", "/");
    case U'−':
    case U'–':
    case U'—': return replace("minus se píše znakem -", "-");
    case U'π': return replace("π se píše pi", "pi");
    default: break;
  }
  if (code == U'√') {
    fault.problem = "odmocnina se píše sqrt(…)";
    if (const auto argument = Parenthesised(text, i + length)) {
      fault.fix = Replaced(text, i, argument->first, "sqrt" + argument->second);
    }
    return fault;
  }
  fault.problem = "nedovolený znak „" + std::string(text.substr(i, length)) + "“";
  return fault;
}

// Parentheses that are not equally many: the first ")" with no "(" before
// it, or else the first "(" that is never closed.
Fault UnbalancedFault(std::string_view text) {
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') open.push_back(i);
    if (text[i] != ')') continue;
    if (open.empty()) return {i, "závorka „)“ je navíc, nemá k sobě „(“", Replaced(text, i, i + 1, "")};
    open.pop_back();
  }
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
      const bool digitAfter = at + 1 < text.size() && IsNumberPart(text[at + 1]);
      if (!digitBefore && digitAfter) fault.fix = Replaced(text, at, at, "0");
      const bool numberEnds = at + 1 == text.size() || std::string_view("+-*/^)").find(text[at + 1]) != kNone;
      if (digitBefore && numberEnds) fault.fix = Replaced(text, at, at + 1, "");
      return fault;
    }
    case NormalizeFault::AfterOperator: {
      const char op = text[at - 1];
      const char next = text[at];
      if (next == ')') return {at - 1, "za znaménkem „" + std::string(1, op) + "“ chybí číslo nebo proměnná", {}};
      if (next == '-' || next == '+') {
        Fault fault{at, "znaménko „" + std::string(1, next) + "“ smí stát jen na začátku vzorce nebo hned za „(“", {}};
        if (const auto operand = Parenthesised(text, at)) fault.fix = Replaced(text, at, operand->first, operand->second);
        return fault;
      }
      if (op == '*' && next == '*') return {at - 1, "mocnina se píše znakem ^", Replaced(text, at - 1, at + 1, "^")};
      return {at, "dvě znaménka operací za sebou", {}};
    }
    case NormalizeFault::Word:
    case NormalizeFault::Character: {
      if (!IsLetter(text[at])) return CharacterFault(text, at);
      std::size_t begin = at;
      std::size_t end = at;
      while (begin > 0 && IsLetter(text[begin - 1])) --begin;
      while (end < text.size() && IsLetter(text[end])) ++end;
      return NameFault(text, begin, end);
    }
    case NormalizeFault::None: break;
  }
  return {at, "vzorec nejde přečíst", {}};
}

Fault CompilerFault(std::string_view text, const CompileTrace& trace) {
  const std::size_t at = trace.at;
  switch (trace.fault) {
    case CompileFault::Normalizer: return NormalizerFault(text, trace.normalize);
    case CompileFault::BadNumber: {
      std::size_t end = at;
      while (end < text.size() && IsNumberPart(text[end])) ++end;
      const std::string_view run = text.substr(at, end - at);
      const std::size_t points = run.size() - static_cast<std::size_t>(std::count_if(run.begin(), run.end(), IsDigit));
      if (points < 2) return {at, "číslo je příliš velké", {}};
      Fault fault{at, "číslo smí mít jen jednu desetinnou tečku", {}};
      const std::size_t first = run.find_first_of(".,");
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
  return {at, "vzorec nejde přečíst", {}};
}

// The first index where an operand begins right after another has ended
// ("x2", "2(x+1)", "(x)sin(x)"), in a text the compiler took; kNone for none.
std::size_t OperandsMeet(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char before = text[i - 1];
    const char c = text[i];
    const bool starts = IsNumberPart(c) || IsLetter(c) || c == '(';
    if (!starts || (IsNumberPart(before) && IsNumberPart(c)) || (IsLetter(before) && IsLetter(c))) continue;
    if (before == ')' || IsNumberPart(before)) return i;
    if (!IsLetter(before)) continue;
    std::size_t name = i - 1;
    while (name > 0 && IsLetter(text[name - 1])) --name;
    const bool function = c == '(' && IsFunctionName(UpperCased(text.substr(name, i - name)));
    if (!function) return i;
  }
  return kNone;
}

bool IsValueItem(std::uint8_t kind) { return kind == '$' || std::string_view("KNRSTXYZ").find(static_cast<char>(kind)) != kNone; }
bool IsTwoOperandItem(std::uint8_t kind) { return std::string_view("+-*/^").find(static_cast<char>(kind)) != kNone; }

// A compiled program whose operands do not match its operators, followed as
// the evaluator follows it: each value on the stack remembers the first and
// the last index in the text of the items it was made of.
std::optional<Fault> ShapeFault(std::string_view text, const TPostfixProgram& program,
                                const std::array<std::size_t, kProgramSize>& origins) {
  struct Span {
    std::size_t first;
    std::size_t last;
  };
  std::array<Span, kProgramSize> stack;
  std::size_t depth = 0;
  for (std::size_t i = 0; i < program.size() && program[i].Kind != '%'; ++i) {
    const std::uint8_t kind = program[i].Kind;
    const std::size_t at = origins[i];
    if (IsValueItem(kind)) {
      stack[depth++] = {at, at};
    } else if (IsTwoOperandItem(kind)) {
      if (depth < 2) {
        const std::string op(1, static_cast<char>(kind));
        if (at + 1 == text.size()) return Fault{at, "za znaménkem „" + op + "“ chybí číslo nebo proměnná", {}};
        if (at == 0 || text[at - 1] == '(') return Fault{at, "před znaménkem „" + op + "“ chybí číslo nebo proměnná", {}};
        return Fault{at, "znaménku „" + op + "“ chybí číslo nebo proměnná", {}};
      }
      --depth;
      stack[depth - 1] = {std::min(stack[depth - 1].first, stack[depth].first),
                          std::max(stack[depth - 1].last, stack[depth].last)};
    } else {
      if (depth < 1) {
        if (kind == opNeg) return Fault{at, "za znaménkem „-“ chybí číslo nebo proměnná", {}};
        std::size_t end = at;
        while (end < text.size() && IsLetter(text[end])) ++end;
        return Fault{at, "funkci " + std::string(text.substr(at, end - at)) + " chybí argument", {}};
      }
      stack[depth - 1] = {std::min(stack[depth - 1].first, at), std::max(stack[depth - 1].last, at)};
    }
  }
  if (depth == 1) return std::nullopt;
  if (depth == 0) {
    const std::size_t empty = text.find("()");
    if (empty != kNone) return Fault{empty + 1, "v závorkách nic není", {}};
    return Fault{0, "ve vzorci chybí číslo nebo proměnná", {}};
  }
  // Two values side by side: the operator is missing where one operand ends
  // and the next begins, or else after the first value on the stack.
  std::size_t end = OperandsMeet(text);
  if (end == kNone) {
    end = stack[0].last;
    if (IsNumberPart(text[end])) {
      while (end < text.size() && IsNumberPart(text[end])) ++end;
    } else if (IsLetter(text[end])) {
      while (end < text.size() && IsLetter(text[end])) ++end;
    } else {
      ++end;
    }
    while (end < text.size() && text[end] == ')') ++end;
    if (end >= text.size()) end = stack[1].first;
  }
  Fault fault{end, "chybí znaménko operace, například * pro násobení", Replaced(text, end, end, "*")};
  // A variable with a digit after it is as often meant as a power: "x2".
  if (IsLetter(text[end - 1]) && IsDigit(text[end])) fault.otherFix = Replaced(text, end, end, "^");
  return fault;
}

std::optional<Fault> FindFault(std::string_view text) {
  TPostfixProgram program;
  CompileTrace trace;
  const CompileResult result = CompileInto(text, program, &trace);
  if (result != CompileResult::Compiled) return CompilerFault(text, trace);
  return ShapeFault(text, program, trace.items);
}

std::int32_t CharacterPosition(std::string_view text, std::size_t at) {
  const std::size_t end = std::min(at, text.size());
  return 1 + static_cast<std::int32_t>(std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end),
                                                     [](char c) { return !IsContinuation(c); }));
}

// The fix as the message shows it: whole when short, otherwise the part
// around the change, at most kWhole bytes from kAround before it, cut at
// character boundaries and marked with "…".
std::string ShownFix(std::string_view text, std::string_view fix) {
  constexpr std::size_t kWhole = 60;
  constexpr std::size_t kAround = 20;
  if (CharacterPosition(fix, fix.size()) - 1 <= static_cast<std::int32_t>(kWhole)) return std::string(fix);
  std::size_t same = 0;
  while (same < text.size() && same < fix.size() && text[same] == fix[same]) ++same;
  std::size_t tail = 0;
  while (tail < text.size() - same && tail < fix.size() - same &&
         text[text.size() - 1 - tail] == fix[fix.size() - 1 - tail]) {
    ++tail;
  }
  std::size_t begin = same > kAround ? same - kAround : 0;
  while (begin > 0 && IsContinuation(fix[begin])) --begin;
  std::size_t end = std::min({fix.size(), fix.size() - tail + kAround, begin + kWhole});
  while (end < fix.size() && IsContinuation(fix[end])) ++end;
  return (begin > 0 ? "…" : "") + std::string(fix.substr(begin, end - begin)) + (end < fix.size() ? "…" : "");
}

}  // namespace

FormulaDiagnosis DiagnoseFormula(std::string_view text) {
  std::optional<Fault> fault = FindFault(text);
  if (!fault) return {};
  // A fix is offered only when it gets past this fault.
  const auto getsPast = [&](const std::string& fix) {
    if (fix.empty() || fix == text) return false;
    const std::optional<Fault> after = FindFault(fix);
    return !(after && after->at == fault->at && after->problem == fault->problem);
  };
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
