/*
 * Turns a point file's bytes into table cells, and table cells back into a file's text. Reading
 * checks the size, the encoding and the line ends of the whole text before it goes line by line;
 * the first problem ends it with an error and leaves the value empty. Both directions bring
 * numbers to decimal points before IsNumberText sees them, since it refuses commas, and writing
 * puts the commas back last.
 */
#include "io/point_set_csv.h"

#include <array>
#include <optional>
#include <utility>

#include "io/io_limits.h"
#include "io/line_fields.h"
#include "io/number_text.h"
#include "io/point_set_text.h"
#include "io/shown_text.h"
#include "io/text_length.h"

namespace aprox::io {
namespace {

std::string LineError(std::size_t line, std::string_view what) {
  return "řádek " + std::to_string(line) + ": " + std::string(what);
}

// Where a line end is a CR alone, or npos.
std::size_t BareCarriageReturn(std::string_view text) {
  for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
    // A CR as the last byte counts as bare too; testing for the end first keeps the next index in
    // range.
    if (at + 1 == text.size() || text[at + 1] != '\n') return at;
  }
  return std::string_view::npos;
}

// The order decides what a comma means: "1,5;2" splits at the semicolon and keeps 1,5 as a
// decimal, while a bare "1,5" is the point 1 and 5.
char SeparatorOf(std::string_view line) {
  if (line.find(';') != std::string_view::npos) return ';';
  if (line.find('\t') != std::string_view::npos) return '\t';
  return ',';
}

// The two fields of a line (line_fields.h); nothing when the line has not
// two fields.
std::optional<std::array<std::string, 2>> SplitPair(std::string_view line, char separator) {
  std::vector<std::string> fields = LineFields(line, separator);
  // A trailing separator makes a third, empty field, so "1;2;" is refused.
  if (fields.size() != 2) return std::nullopt;
  return std::array<std::string, 2>{std::move(fields[0]), std::move(fields[1])};
}

}  // namespace

ReadResult<std::vector<TableCell>> ReadPointSet(std::string_view bytes) {
  ReadResult<std::vector<TableCell>> result;
  if (std::string problem = SizeProblem(bytes.size()); !problem.empty()) {
    result.error = std::move(problem);
    return result;
  }
  const ReadResult<std::string> decoded = PointSetText(bytes);
  if (!decoded.Ok()) {
    result.error = decoded.error;
    return result;
  }
  const std::string_view text = decoded.value;
  if (const std::size_t cr = BareCarriageReturn(text); cr != std::string_view::npos) {
    result.error = LineError(LineOfOffset(text, cr),
                             "řádky končí znakem CR jako ve starých souborech z Macu, program čte konce řádků LF "
                             "nebo CR LF");
    return result;
  }

  std::optional<char> separator;
  std::vector<TableCell> points;
  std::size_t line_number = 0;
  // After a final LF, begin equals the size and one more empty line is visited; the blank check
  // skips it, and begin then passes the size, which ends the loop.
  for (std::size_t begin = 0; begin <= text.size();) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(begin, end - begin);
    begin = end + 1;
    // Counted before blank lines are skipped, so messages give the line's place in the file.
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (TrimBlanks(line).empty()) continue;

    const bool first = !separator.has_value();
    // A set separator also marks the first line as used up, even when that line holds names, so a
    // second line of names is an error.
    if (first) separator = SeparatorOf(line);
    const auto fields = SplitPair(line, *separator);
    const bool numbers = fields && IsNumberText((*fields)[0]) && IsNumberText((*fields)[1]);
    if (!numbers) {
      // The first line may name the two columns: then neither is a number.
      const bool names = first && fields && !IsNumberText((*fields)[0]) && !IsNumberText((*fields)[1]);
      // A first line that mixes the two, such as "x;2", does not get here and is refused below.
      if (names) continue;
      result.error = LineError(line_number, "místo dvou čísel (x a y) je tu „" + ShownText(line) + "“");
      // The finished message is measured, in bytes, because escapes in ShownText can make the
      // quoted line longer.
      if (result.error.size() > 200) result.error = LineError(line_number, "místo dvou čísel (x a y) je tu jiný text");
      return result;
    }
    if (!FitsEdit((*fields)[0]) || !FitsEdit((*fields)[1])) {
      result.error = LineError(line_number, "číslo je delší než " + std::string(kMaxTextLengthText) + " znaků");
      return result;
    }
    // Tested before the push, so exactly kMaxPointCount points pass and the error names the line
    // of the first one too many.
    if (points.size() == static_cast<std::size_t>(kMaxPointCount)) {
      result.error = LineError(line_number, "bodů je víc než " + std::to_string(kMaxPointCount));
      return result;
    }
    points.push_back({(*fields)[0], (*fields)[1]});
  }
  if (points.size() < static_cast<std::size_t>(kMinPointCount)) {
    result.error = "soubor má méně než " + std::to_string(kMinPointCount) + " body";
    return result;
  }
  result.value = std::move(points);
  return result;
}

// The semicolon leaves the comma free for decimals: cells "1.5" and "2" become "1,5;2", which
// ReadPointSet splits back into the same two texts.
ReadResult<std::string> WritePointSet(const std::vector<TableCell>& points) {
  ReadResult<std::string> result;
  std::string text = "x;y\n";
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string x = WithDecimalPoints(TrimBlanks(points[i].x));
    const std::string y = WithDecimalPoints(TrimBlanks(points[i].y));
    if (!IsNumberText(x) || !IsNumberText(y)) {
      result.error = "bod " + std::to_string(i + 1) + " nemá v tabulce dvě čísla";
      return result;
    }
    text += WithDecimalCommas(x) + ";" + WithDecimalCommas(y) + "\n";
  }
  result.value = std::move(text);
  return result;
}

}  // namespace aprox::io
