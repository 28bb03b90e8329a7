#include "io/table_block.h"

#include <algorithm>
#include <optional>

#include "io/io_limits.h"
#include "io/line_fields.h"
#include "io/number_text.h"
#include "io/text_length.h"

namespace aprox::io {
namespace {

using Block = std::vector<std::vector<std::string>>;

// The lines of the text that are not blank, each split into fields
// (line_fields.h) at tabs, or at semicolons when the first line holds one,
// as the program's point sets are written: then every line is a point. A
// line end after the last line does not start another line.
struct Lines {
  Block fields;
  bool points = false;
};

Lines SplitBlock(std::string_view text) {
  Lines lines;
  std::optional<char> separator;
  for (std::size_t begin = 0; begin < text.size();) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(begin, end - begin);
    begin = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (TrimBlanks(line).empty()) continue;
    if (!separator) separator = line.find(';') != std::string_view::npos ? ';' : '\t';
    lines.fields.push_back(LineFields(line, *separator));
  }
  lines.points = separator == ';';
  return lines;
}

bool IsName(const std::string& field) { return !field.empty() && !IsNumberText(field); }

bool AllNames(const std::vector<std::string>& fields) { return std::all_of(fields.begin(), fields.end(), IsName); }

// Rows of points from one point per line: field k of every line becomes
// row k; a line shorter than the others gives an empty text.
Block Transposed(const Block& lines) {
  std::size_t width = 0;
  for (const std::vector<std::string>& fields : lines) width = std::max(width, fields.size());
  Block rows(width);
  for (const std::vector<std::string>& fields : lines) {
    for (std::size_t k = 0; k < width; ++k) rows[k].push_back(k < fields.size() ? fields[k] : std::string());
  }
  return rows;
}

constexpr const char* kShape = "Do tabulky lze vložit dva řádky (x a y) nebo dva sloupce (x a y).";

}  // namespace

std::string BlockText(const std::vector<std::vector<std::string>>& rows) {
  std::string text;
  for (const std::vector<std::string>& fields : rows) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
      if (k > 0) text += '\t';
      text += fields[k];
    }
    text += '\n';
  }
  return text;
}

PasteResult PasteBlock(std::string_view text, int column, int row, std::int32_t pointCount) {
  PasteResult result;
  result.pointCount = pointCount;
  if (text.size() > kMaxInputBytes) {
    result.error = kShape;
    return result;
  }
  const auto [lines, point_lines] = SplitBlock(text);
  for (const std::vector<std::string>& fields : lines) {
    if (!std::all_of(fields.begin(), fields.end(), FitsEdit)) {
      result.error = "Do buňky tabulky se vejde nejvýše " + std::string(kMaxTextLengthText) + " znaků.";
      return result;
    }
  }
  const auto narrow = [](const std::vector<std::string>& fields) { return fields.size() <= 2; };
  const bool all_narrow = std::all_of(lines.begin(), lines.end(), narrow);
  // Two lines of two fields are columns only under a line of names.
  const bool columns_under_names = lines.size() == 2 && lines[0].size() == 2 && lines[1].size() == 2 &&
                                   AllNames(lines[0]) && !AllNames({lines[0][0], lines[1][0]});

  Block rows;
  if (all_narrow && (lines.size() > 2 || columns_under_names || point_lines)) {
    rows = Transposed(lines);
  } else if (lines.size() <= 2) {
    rows = lines;
  } else {
    result.error = kShape;
    return result;
  }

  // A first column of names ("x", "y") is skipped.
  const bool named = std::all_of(rows.begin(), rows.end(), [](const auto& fields) { return IsName(fields[0]); });
  if (named) {
    for (std::vector<std::string>& fields : rows) fields.erase(fields.begin());
  }

  const auto has_number = [](const auto& fields) { return std::any_of(fields.begin(), fields.end(), IsNumberText); };
  if (!std::any_of(rows.begin(), rows.end(), has_number)) {
    result.error = "Ve schránce není žádné číslo, které by šlo vložit do tabulky.";
    return result;
  }

  const int first_column = std::max(column, 1);
  const int first_row = rows.size() == 2 ? 0 : std::clamp(row, 0, 1);
  std::size_t width = 0;
  for (const auto& fields : rows) width = std::max(width, fields.size());
  if (width > static_cast<std::size_t>(kMaxPointCount)) {
    result.error =
        "Vložené body by se do tabulky nevešly: tabulka pojme nejvýše " + std::to_string(kMaxPointCount) + " bodů.";
    return result;
  }
  const int last_column = first_column + static_cast<int>(width) - 1;
  if (last_column > kMaxPointCount) {
    result.error = "Vložené body by se do tabulky nevešly: bylo by jich " + std::to_string(last_column) +
                   ", tabulka pojme nejvýše " + std::to_string(kMaxPointCount) + ".";
    return result;
  }

  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t k = 0; k < rows[r].size(); ++k) {
      result.cells.push_back({first_column + static_cast<int>(k), first_row + static_cast<int>(r), rows[r][k]});
    }
  }
  result.pointCount = std::max(pointCount, last_column);
  return result;
}

bool PastesAsBlock(std::string_view text, bool editorHoldsCellText) {
  return editorHoldsCellText && text.find_first_of("\t\n\r") != std::string_view::npos;
}

}  // namespace aprox::io
