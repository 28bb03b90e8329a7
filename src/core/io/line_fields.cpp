/*
 * Splits a line in one pass that tracks only whether it is inside quotes, and cleans each piece on
 * its own afterwards.
 */
#include "io/line_fields.h"

#include "io/number_text.h"

namespace aprox::io {
namespace {

std::string FieldText(std::string_view field) {
  field = TrimBlanks(field);
  // The size test keeps a lone quote, which is both front and back, from counting as a pair.
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
    field = TrimBlanks(field.substr(1, field.size() - 2));
  }
  return WithDecimalPoints(field);
}

}  // namespace

std::vector<std::string> LineFields(std::string_view line, char separator) {
  std::vector<std::string> fields;
  bool quoted = false;
  std::size_t begin = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '"') {
      quoted = !quoted;
    } else if (line[at] == separator && !quoted) {
      fields.push_back(FieldText(line.substr(begin, at - begin)));
      begin = at + 1;
    }
  }
  // No separator follows the last field, so "1;" gives two fields, the second empty.
  fields.push_back(FieldText(line.substr(begin)));
  return fields;
}

}  // namespace aprox::io
