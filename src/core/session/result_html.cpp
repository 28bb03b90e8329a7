/*
 * Builds the rich text of a fit sheet by appending to one string from top to bottom. The texts
 * taken from the sheet pass through HtmlEscaped, so a "<" in them cannot break the markup, while
 * the tags are literals.
 */
#include "session/result_html.h"

#include <string_view>

#include "session/html_escaped.h"

namespace aprox {

namespace {

void AddTable(std::string& html, std::string_view title, const TextTable& table) {
  // A table without rows leaves out its title too, even when it has a header.
  if (table.rows.empty()) return;
  html += "<h3>";
  html += HtmlEscaped(title);
  html += "</h3><table border='1' cellspacing='0' cellpadding='3'>";
  if (!table.header.empty()) {
    html += "<tr>";
    for (const std::string& cell : table.header) {
      html += "<th>";
      html += HtmlEscaped(cell);
      html += "</th>";
    }
    html += "</tr>";
  }
  for (const std::vector<std::string>& row : table.rows) {
    html += "<tr>";
    for (std::size_t i = 0; i < row.size(); ++i) {
      // A table without a header has its label in the first column.
      const bool label = table.header.empty() && i == 0;
      html += label ? "<td align='left'>" : "<td align='right'>";
      html += HtmlEscaped(row[i]);
      html += "</td>";
    }
    html += "</tr>";
  }
  html += "</table>";
}

}  // namespace

std::string FitSheetHtml(const FitSheet& sheet) {
  std::string html;
  if (!sheet.note.empty()) {
    html += "<p><i>";
    html += HtmlEscaped(sheet.note);
    html += "</i></p>";
  }
  // Without a polynomial the result ends at the note: tables and warnings are not looked at, even
  // if the sheet holds some.
  if (sheet.polynomial.empty()) return html;
  html += "<p><b>";
  html += HtmlEscaped(sheet.polynomial);
  html += "</b><br>";
  html += HtmlEscaped(sheet.sizes);
  html += "</p>";
  AddTable(html, kCoefficientsTitle, sheet.coefficients);
  AddTable(html, kPointsTitle, sheet.points);
  AddTable(html, kSummaryTitle, sheet.summary);
  for (const std::string& warning : sheet.warnings) {
    html += "<p style='color:#a00000'>";
    html += HtmlEscaped(warning);
    html += "</p>";
  }
  return html;
}

}  // namespace aprox
