#include "sheet/result_html.h"

#include <string_view>

#include "sheet/html_escaped.h"
#include "sheet/unbroken_numbers.h"

namespace aprox {

namespace {

// Every cell holds a short text, a number (with a decimal comma, as a Czech
// table writes it) or a few words, and keeps it on one line: a table wider than its view scrolls, never breaks a number
// or squeezes a column to a letter a line. With degrees, the first cell of each row is a link to its degree, and the
// row of the recommended one is bold.
void AddTable(std::string& html, std::string_view title, const TextTable& table,
              const std::vector<int>* degrees = nullptr) {
  if (table.rows.empty()) return;
  html += "<h3>";
  html += HtmlEscaped(title);
  html += "</h3><table border='1' cellspacing='0' cellpadding='3'>";
  if (!table.header.empty()) {
    html += "<tr>";
    for (const std::string& cell : table.header) {
      html += "<th style='";
      html += kNoBreakStyle;
      html += "'>";
      html += HtmlEscaped(cell);
      html += "</th>";
    }
    html += "</tr>";
  }
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const std::vector<std::string>& row = table.rows[r];
    const bool recommended = degrees && row.back() == kRecommendedDegree;
    html += "<tr>";
    for (std::size_t i = 0; i < row.size(); ++i) {
      // A table without a header has its label in the first column.
      const bool label = table.header.empty() && i == 0;
      html += label ? "<td align='left'" : "<td align='right'";
      html += " style='";
      html += kNoBreakStyle;
      html += "'>";
      if (recommended) html += "<b>";
      if (degrees && i == 0) {
        html += "<a href='";
        html += kDegreeLink;
        html += std::to_string((*degrees)[r]);
        html += "'>";
      }
      html += HtmlEscaped(CellText(row[i], ','));
      if (degrees && i == 0) html += "</a>";
      if (recommended) html += "</b>";
      html += "</td>";
    }
    html += "</tr>";
  }
  html += "</table>";
}

void AddLines(std::string& html, const std::vector<std::string>& lines, std::string_view style) {
  for (const std::string& line : lines) {
    html += "<p";
    html += style;
    html += ">";
    html += UnbrokenNumbersHtml(line);
    html += "</p>";
  }
}

}  // namespace

std::string ExactSheetHtml(const ExactSheet& sheet) {
  std::string html;
  if (sheet.coefficients.rows.empty()) {
    html += "<h3>";
    html += HtmlEscaped(kExactTitle);
    html += "</h3>";
  }
  AddTable(html, kExactTitle, sheet.coefficients);
  AddLines(html, sheet.lines, "");
  AddLines(html, sheet.warnings, " style='color:#a00000'");
  AddTable(html, kDegreesTitle, sheet.degrees, &sheet.degreeOfRow);
  AddTable(html, kFunctionTitle, sheet.function);
  return html;
}

std::string ExactPendingHtml() {
  std::string html = "<h3>";
  html += HtmlEscaped(kExactTitle);
  html += "</h3><p><i>";
  html += HtmlEscaped(kExactPending);
  html += "</i></p>";
  return html;
}

std::string FitSheetHtml(const FitSheet& sheet) {
  std::string html;
  if (!sheet.note.empty()) {
    html += "<p><i>";
    html += UnbrokenNumbersHtml(sheet.note);
    html += "</i></p>";
  }
  if (sheet.polynomial.empty()) return html;
  html += "<p><b>";
  html += UnbrokenNumbersHtml(sheet.polynomial);
  html += "</b><br>";
  html += UnbrokenNumbersHtml(sheet.sizes);
  html += "</p>";
  AddTable(html, kCoefficientsTitle, sheet.coefficients);
  AddTable(html, kPointsTitle, sheet.points);
  AddTable(html, kSummaryTitle, sheet.summary);
  AddLines(html, sheet.warnings, " style='color:#a00000'");
  return html;
}

}  // namespace aprox
