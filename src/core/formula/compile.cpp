#include "formula/compile.h"

#include <array>
#include <charconv>
#include <limits>
#include <numbers>
#include <system_error>

#include "base/chars_to_real.h"

namespace aprox {
namespace {

constexpr bool IsNumberPart(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// A run of at most 15 digits with at most one point: its digits as a whole
// number below 2^53 and the count of digits after the point. Both that number
// and 10^k for k <= 15 are exact 64-bit reals, so their quotient, rounded
// once, is the correctly rounded value of the run (the conversion would give
// the same). Fails on anything else, which is left to the conversion.
bool ConvertShortNumber(std::string_view run, double& value) {
  constexpr std::size_t kMaxDigits = 15;
  static constexpr std::array<double, kMaxDigits + 1> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::uint64_t digits = 0;
  std::size_t count = 0;
  std::size_t point = run.size();
  for (std::size_t i = 0; i < run.size(); ++i) {
    if (run[i] == '.') {
      if (point != run.size()) return false;
      point = i;
      continue;
    }
    if (++count > kMaxDigits) return false;
    digits = digits * 10 + static_cast<std::uint64_t>(run[i] - '0');
  }
  if (count == 0) return false;
  std::size_t decimals = point == run.size() ? 0 : run.size() - point - 1;
  while (decimals > 0 && digits % 10 == 0) {  // "1.00" is 1 and needs no division
    digits /= 10;
    --decimals;
  }
  value = decimals == 0 ? static_cast<double>(digits) : static_cast<double>(digits) / kPowersOfTen[decimals];
  return true;
}

// Converts a run of digits and points, "." as the decimal point, whatever the
// process locale. Fails when the run is not wholly one number or when its
// value lies beyond the range of a 64-bit real; a value too small for one
// becomes 0 or a denormal.
bool ConvertNumber(std::string_view run, double& value) {
  if (ConvertShortNumber(run, value)) return true;
  const char* const end = run.data() + run.size();
  double converted = 0;
  const auto [stop, status] = CharsToReal(run.data(), end, converted, std::chars_format::fixed);
  if (stop != end) return false;
  if (status == std::errc::result_out_of_range) {
    // Out of range either way: an underflow when the whole part is all zeros.
    for (const char c : run) {
      if (c == '.') break;
      if (c != '0') return false;
    }
    converted = 0;
  } else if (status != std::errc{}) {
    return false;
  }
  value = converted;
  return true;
}

struct Token {
  std::uint8_t kind = 0;
  double value = 0;
  std::size_t length = 1;
};

// The token at index (0-based; index < encoded.size()).
Token TokenAt(std::string_view encoded, std::size_t index) {
  Token token;
  if (!IsNumberPart(encoded[index])) {
    token.kind = static_cast<std::uint8_t>(encoded[index]);
    return token;
  }
  std::size_t end = index + 1;
  while (end < encoded.size() && IsNumberPart(encoded[end])) ++end;
  token.length = end - index;
  token.kind = ConvertNumber(encoded.substr(index, token.length), token.value) ? kNumberItem : kBadNumberToken;
  if (token.kind == kBadNumberToken) token.value = 0;
  return token;
}

// Operator classes, and which stacked classes an incoming token pops.
enum OperatorClass : std::uint8_t {
  kNone = 0,
  kAdditive = 1,        // + -
  kMultiplicative = 2,  // * /
  kPower = 4,           // ^
  kNegation = 8,        // opNeg
  kFunction = 16,       // the opcode of a function
};

constexpr OperatorClass ClassOf(std::uint8_t kind) {
  switch (kind) {
    case '+':
    case '-': return kAdditive;
    case '*':
    case '/': return kMultiplicative;
    case '^': return kPower;
    case opNeg: return kNegation;
    default: return IsFunctionOpcode(kind) ? kFunction : kNone;
  }
}

// "(" belongs to no class, so no token pops it.
constexpr std::uint8_t PoppedBy(OperatorClass incoming) {
  switch (incoming) {
    case kAdditive: return kAdditive | kMultiplicative | kPower | kNegation | kFunction;
    case kMultiplicative: return kMultiplicative | kPower | kFunction;
    case kPower: return kPower | kFunction;
    case kNegation: return kAdditive | kMultiplicative | kPower | kFunction;
    case kFunction: return kFunction;
    case kNone: break;
  }
  return 0;
}

// The shunting-yard compilation into a program and its operator stack. With
// a trace it also notes where each item and each stack entry comes from, as
// an index in the encoded text, and where it stops.
class Compilation {
 public:
  Compilation(TPostfixProgram& program, CompileTrace* trace, const std::size_t* origins)
      : program_(program), trace_(trace), origins_(origins) {}

  CompileResult Run(std::string_view encoded) {
    std::size_t i = 0;
    while (i < encoded.size()) {
      current_ = i;
      if (IsNumberPart(encoded[i])) {
        const Token token = TokenAt(encoded, i);
        i += token.length;
        if (!Handle(token)) return failure_;
      } else if (!Handle(Token{static_cast<std::uint8_t>(encoded[i++])})) {
        return failure_;
      }
    }
    while (depth_ > 0 && stack_[depth_ - 1] != '(') {
      if (!Pop()) return failure_;
    }
    program_[count_] = TPostfixItem{};
    if (depth_ == 0) return CompileResult::Compiled;
    if (trace_) Note(CompileFault::Unclosed, stackOrigins_[depth_ - 1]);
    return CompileResult::Unclosed;
  }

 private:
  bool Handle(const Token& token) {
    switch (token.kind) {
      case kBadNumberToken:
        failure_ = CompileResult::BadNumber;
        Note(CompileFault::BadNumber, current_);
        return false;
      case kNumberItem: return Append(kNumberItem, token.value, current_);
      case 'K':
      case 'N':
      case 'R':
      case 'S':
      case 'T':
      case 'X':
      case 'Y':
      case 'Z': return Append(token.kind, 0, current_);
      case 'P': return Append(kNumberItem, std::numbers::pi, current_);
      case '(': return Push('(');
      case ')':
        while (depth_ > 0 && stack_[depth_ - 1] != '(') {
          if (!Pop()) return false;
        }
        if (depth_ == 0) {
          Note(CompileFault::NoOpening, current_);
          return false;
        }
        --depth_;
        return true;
      default: break;
    }
    const OperatorClass incoming = ClassOf(token.kind);
    if (incoming == kNone) return false;  // no such character in an encoded text
    const std::uint8_t popped = PoppedBy(incoming);
    while (depth_ > 0 && (ClassOf(stack_[depth_ - 1]) & popped)) {
      if (!Pop()) return false;
    }
    return Push(token.kind);
  }

  // Moves the top of the stack to the program.
  bool Pop() {
    --depth_;
    return Append(stack_[depth_], 0, trace_ ? stackOrigins_[depth_] : 0);
  }

  bool Append(std::uint8_t kind, double value, std::size_t origin) {
    if (count_ == kMaxProgramItems) {
      Note(CompileFault::TooManyItems, origin);
      return false;
    }
    if (trace_) trace_->items[count_] = origins_[origin];
    program_[count_++] = TPostfixItem{kind, value};
    return true;
  }

  bool Push(std::uint8_t kind) {
    if (depth_ == kMaxOperatorStack) {
      Note(CompileFault::TooDeep, current_);
      return false;
    }
    if (trace_) stackOrigins_[depth_] = current_;
    stack_[depth_++] = kind;
    return true;
  }

  void Note(CompileFault fault, std::size_t origin) {
    if (!trace_) return;
    trace_->fault = fault;
    trace_->at = origins_[origin];
  }

  TPostfixProgram& program_;
  CompileTrace* trace_;
  const std::size_t* origins_;  // with a trace: for each encoded character, its index in the text
  std::size_t count_ = 0;
  std::array<std::uint8_t, kMaxOperatorStack> stack_;        // every entry's value is 0: the kind is all it holds
  std::array<std::size_t, kMaxOperatorStack> stackOrigins_;  // written only with a trace
  std::size_t depth_ = 0;
  std::size_t current_ = 0;  // where the token being handled starts in the encoded text
  CompileResult failure_ = CompileResult::BadExpression;
};

}  // namespace

bool ReadToken(std::string_view encoded, std::int32_t position, std::uint8_t& kind, double& value,
               std::int32_t& length) {
  if (position < 1 || static_cast<std::size_t>(position) > encoded.size()) return false;
  const Token token = TokenAt(encoded, static_cast<std::size_t>(position) - 1);
  kind = token.kind;
  if (token.kind == kNumberItem || token.kind == kBadNumberToken) {
    value = token.value;
    length = token.length > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                                     : static_cast<std::int32_t>(token.length);
  }
  return true;
}

std::string_view CompileErrorText(CompileResult result) {
  switch (result) {
    case CompileResult::Compiled: return {};
    case CompileResult::BadNumber: return kBadNumber;
    case CompileResult::Unclosed:
    case CompileResult::BadExpression: break;
  }
  return kBadExpression;
}

CompileResult CompileInto(std::string_view text, TPostfixProgram& program, CompileTrace* trace) {
  // Ordinary formulas are encoded on the stack; only a long text takes a heap buffer.
  constexpr std::size_t kLocalText = 512;
  std::array<char, kLocalText> local;
  std::string heap;
  char* buffer = local.data();
  if (text.size() > kLocalText) {
    heap.resize(text.size());
    buffer = heap.data();
  }
  const std::size_t* origins = nullptr;
  if (trace) {
    trace->origins.resize(text.size());
    trace->normalize.origins = trace->origins.data();
    origins = trace->origins.data();
  }
  const std::optional<std::size_t> length = NormalizeInto(text, buffer, trace ? &trace->normalize : nullptr);
  if (!length) {
    if (trace) trace->fault = CompileFault::Normalizer;
    return CompileResult::BadExpression;
  }
  return Compilation(program, trace, origins).Run(std::string_view(buffer, *length));
}

void CompileFormula(std::string_view text, std::string& error, TPostfixProgram& program) {
  TPostfixProgram work;  // all end markers
  const CompileResult result = CompileInto(text, work);
  if (result == CompileResult::Compiled || result == CompileResult::Unclosed) program = work;
  error = CompileErrorText(result);
}

}  // namespace aprox
