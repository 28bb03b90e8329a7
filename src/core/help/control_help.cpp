#include "help/control_help.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/utf8.h"

namespace aprox::help {

namespace {

// Longer lines of a tooltip are broken; a polynomial of a high degree
// written at full precision would otherwise run off the screen. Lengths are
// counted in UTF-16 units, as the edits count them.
constexpr std::size_t kLongestLine = 100;
constexpr std::string_view kContinuationIndent = "    ";

// The byte at which each UTF-16 unit of a UTF-8 line begins; both units of
// a character beyond U+FFFF begin at its first byte.
std::vector<std::size_t> UnitStarts(std::string_view line) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t bytes = std::max<std::size_t>(Utf8Length(line, i), 1);
    starts.push_back(i);
    if (bytes == 4) starts.push_back(i);
    i += bytes;
  }
  return starts;
}

// Where a line must break: the last blank within the limit, preferably one
// before a sign, so that a term of the polynomial stays with its sign; never
// within the indent of a continued line, where no break would shorten it.
// Returns the unit's index, or 0 when there is none.
std::size_t BreakAt(std::string_view line, const std::vector<std::size_t>& starts) {
  const auto at = [&](std::size_t unit) { return line[starts[unit]]; };
  std::size_t anyBlank = 0;
  for (std::size_t i = kLongestLine; i > kContinuationIndent.size(); --i) {
    if (at(i) != ' ') continue;
    if (anyBlank == 0) anyBlank = i;
    if (i + 2 < starts.size() && (at(i + 1) == '+' || at(i + 1) == '-') && at(i + 2) == ' ') return i;
  }
  return anyBlank;
}

std::string BreakLongLines(std::string_view text) {
  std::string out;
  std::size_t lineStart = 0;
  while (true) {
    const std::size_t end = text.find('\n', lineStart);
    std::string line(text.substr(lineStart, end == std::string_view::npos ? std::string_view::npos : end - lineStart));
    for (std::vector<std::size_t> starts = UnitStarts(line); starts.size() > kLongestLine; starts = UnitStarts(line)) {
      const std::size_t at = BreakAt(line, starts);
      if (at <= kContinuationIndent.size()) break;
      out += line.substr(0, starts[at]);
      out += '\n';
      line = std::string(kContinuationIndent) + line.substr(starts[at] + 1);
    }
    out += line;
    if (end == std::string_view::npos) return out;
    out += '\n';
    lineStart = end + 1;
  }
}

}  // namespace

std::string_view PanelDescription(std::string_view name) {
  for (const ControlHelp& entry : kPanelHelp) {
    if (name == entry.name) return entry.description;
  }
  return {};
}

std::string NotedDescription(std::string_view name, std::string_view note) {
  std::string text(note);
  if (!text.empty()) text += '\n';
  text += PanelDescription(name);
  return text;
}

std::string FitToolTip(std::string_view name, std::string_view fitSummary) {
  std::string text(PanelDescription(name));
  if (fitSummary.empty()) return text;
  text += "\n\nNaposledy sestrojený polynom:\n";
  text += BreakLongLines(fitSummary);
  return text;
}

}  // namespace aprox::help
