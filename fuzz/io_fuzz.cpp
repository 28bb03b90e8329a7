// Fuzzes the readers of point sets and lessons, the paste of a block and the
// command line's arguments with any byte string, the same bytes given to
// each (split at NUL bytes into arguments).
//
// Each must give either a complete result within the panel's ranges, every
// text within what an edit holds, or an error text and nothing; an error
// text is UTF-8 without a control character, whatever it quotes. What a
// reader accepts must be written and read back unchanged, and a written
// point set pasted gives the same points. Anything else aborts, and so does
// any sanitizer report.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/real.h"
#include "io/command_args.h"
#include "io/io_limits.h"
#include "io/lesson_json.h"
#include "io/number_text.h"
#include "io/point_set_csv.h"
#include "io/table_block.h"
#include "io/text_length.h"

namespace {

using namespace aprox;
using namespace aprox::io;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "io_fuzz: %s\n", what);
  std::abort();
}

// An error text that can be shown on a terminal and in a message box.
void CheckError(const std::string& error) {
  if (!EncodingProblem(error).empty()) Fail("an error text that is not UTF-8");
  for (const char c : error) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') Fail("an error text with a control character");
  }
}

void CheckPointSet(std::string_view bytes) {
  const ReadResult<std::vector<aprox::TableCell>> read = ReadPointSet(bytes);
  if (!read.Ok()) {
    CheckError(read.error);
    if (!read.value.empty()) Fail("a point set refused with points");
    return;
  }
  const std::size_t count = read.value.size();
  if (count < static_cast<std::size_t>(kMinPointCount) || count > static_cast<std::size_t>(kMaxPointCount)) {
    Fail("a point count outside the table's range");
  }
  for (const aprox::TableCell& cell : read.value) {
    if (!IsNumberText(cell.x) || !IsNumberText(cell.y)) Fail("a point that is not two numbers");
    if (!FitsEdit(cell.x) || !FitsEdit(cell.y)) Fail("a point longer than a cell holds");
  }
  const ReadResult<std::string> written = WritePointSet(read.value);
  if (!written.Ok()) Fail("a point set read but not written");
  const ReadResult<std::vector<aprox::TableCell>> again = ReadPointSet(written.value);
  if (!again.Ok() || again.value.size() != count) Fail("a written point set reads back differently");
  for (std::size_t i = 0; i < count; ++i) {
    if (again.value[i].x != read.value[i].x || again.value[i].y != read.value[i].y) {
      Fail("a written point set reads back differently");
    }
  }
  // The written file pasted into the table gives the same points.
  const PasteResult pasted = PasteBlock(written.value, 1, 0, kMinPointCount);
  if (!pasted.error.empty() || pasted.cells.size() != 2 * count) Fail("a written point set pastes differently");
  for (const CellText& cell : pasted.cells) {
    const aprox::TableCell& point = read.value[static_cast<std::size_t>(cell.column - 1)];
    if (cell.text != (cell.row == 0 ? point.x : point.y)) Fail("a written point set pastes differently");
  }
}

void CheckLesson(std::string_view bytes) {
  const ReadResult<Lesson> read = ReadLesson(bytes);
  if (!read.Ok()) {
    CheckError(read.error);
    if (!read.value.panel.formula.empty() || !read.value.panel.table.empty() || !read.value.clicked.empty()) {
      Fail("a lesson refused with a part of its content");
    }
    return;
  }
  const aprox::PanelInputs& panel = read.value.panel;
  if (panel.pointCount < kMinPointCount || panel.pointCount > kMaxPointCount || panel.degree < kMinDegree ||
      panel.degree > kMaxDegree || panel.table.size() > static_cast<std::size_t>(kMaxPointCount) ||
      read.value.clicked.size() > static_cast<std::size_t>(aprox::kBufferSize)) {
    Fail("a lesson outside the panel's ranges");
  }
  for (const std::string* text : {&panel.formula, &panel.domainFrom, &panel.domainTo, &panel.windowX1, &panel.windowX2,
                                  &panel.windowY1, &panel.windowY2}) {
    if (!FitsEdit(*text)) Fail("a lesson's text longer than an edit holds");
  }
  // Written out with indents, a lesson near the size limit may grow past it:
  // then it is refused, never written.
  const ReadResult<std::string> written = WriteLesson(read.value);
  if (!written.Ok()) {
    if (written.error != "soubor by byl větší než 1 MB a nešel by znovu otevřít") Fail("a lesson read but not written");
    return;
  }
  const ReadResult<Lesson> again = ReadLesson(written.value);
  if (!again.Ok() || !SameLesson(again.value, read.value)) Fail("a written lesson reads back differently");
}

void CheckPaste(std::string_view bytes) {
  constexpr std::int32_t kCount = 5;
  const PasteResult result = PasteBlock(bytes, 2, 1, kCount);
  if (!result.error.empty()) {
    if (!result.cells.empty() || result.pointCount != kCount) Fail("a refused paste that changes the table");
    return;
  }
  if (result.cells.empty() || result.pointCount < kCount || result.pointCount > kMaxPointCount) {
    Fail("a paste outside the table");
  }
  for (const CellText& cell : result.cells) {
    if (cell.column < 1 || cell.column > result.pointCount || cell.row < 0 || cell.row > 1) {
      Fail("a pasted cell outside the table");
    }
    if (!FitsEdit(cell.text)) Fail("a pasted cell longer than a cell holds");
  }
}

void CheckArguments(std::string_view bytes) {
  std::vector<std::string> arguments;
  for (std::size_t begin = 0; begin <= bytes.size() && arguments.size() < 64;) {
    const std::size_t end = std::min(bytes.find('\0', begin), bytes.size());
    arguments.emplace_back(bytes.substr(begin, end - begin));
    begin = end + 1;
  }
  const CommandArgs args = ParseCommandArgs(arguments);
  if (args.action == CommandArgs::Action::Refuse) {
    if (args.error.empty()) Fail("command line refused without a reason");
    CheckError(args.error);
    return;
  }
  if (!args.error.empty()) Fail("command line taken with an error");
  // Export runs without windows and writes a picture, a report or both;
  // no other action writes either.
  const bool writes = !args.exportTo.empty() || !args.reportTo.empty();
  if ((args.action == CommandArgs::Action::Export) != writes)
    Fail("an export that writes nothing, or an output without export");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckPointSet(bytes);
  CheckLesson(bytes);
  CheckPaste(bytes);
  CheckArguments(bytes);
  return 0;
}
