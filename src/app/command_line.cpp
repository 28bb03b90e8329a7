/*
 * Runs the program without windows. ParseCommandLine splits the arguments and either ends the run
 * at once, leaving a status in exitNow, or hands over the three paths. ExportPicture then checks
 * the outputs, draws through a Session of its own, writes the picture before the report, and
 * passes the result to CarryOut, which turns an outcome into printed text and an exit status.
 */
#include "command_line.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_writer.h"
#include "io/command_args.h"
#include "io/disk_file.h"
#include "io/io_limits.h"
#include "session/command_outcome.h"
#include "session/session.h"
#include "texts/command_texts.h"

namespace aprox {
namespace {

// Whether all the bytes reached the stream.
bool Write(std::FILE* stream, const std::string& bytes) {
  // The flush matters: a full disk may show up when the buffer is emptied, after fwrite has
  // counted all the bytes.
  return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0;
}

// Writes what the core says the run ends with and gives its status;
// written tells whether what went to standard output before got there.
int CarryOut(const CommandOutcome& end, bool written = true) {
  // Write stands first, so the text still goes out after an earlier failure, which written then
  // keeps.
  if (!end.out.empty()) written = Write(stdout, end.out) && written;
  if (!end.err.empty()) Write(stderr, end.err);
  return written ? end.status : CarryOut(StdoutFailed());
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[]) {
  // With argc 0 the range is empty; otherwise the program's name is skipped, so argc 3 gives two
  // arguments.
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  const io::CommandArgs args = io::ParseCommandArgs(arguments, io::IsStandardOutput);
  CommandLine command;
  if (const std::optional<CommandOutcome> end = EndAtOnce(args, APROX_VERSION)) {
    command.exitNow = CarryOut(*end);
  } else {
    command.file = args.file;
    command.exportTo = args.exportTo;
    command.reportTo = args.reportTo;
  }
  return command;
}

int ExportPicture(const CommandLine& command) {
  // Both outputs are checked before the input is read, so a path refused here leaves neither of
  // them written.
  for (const std::string& output : {command.exportTo, command.reportTo}) {
    if (output.empty() || output == "-") continue;
    if (const std::string problem = io::OutputProblem(output, command.file); !problem.empty()) {
      return CarryOut(Refused(io::SaveError(output, problem)));
    }
  }
  Session session;
  Outcome outcome;
  if (command.file.empty()) {
    outcome = session.Construct();
  } else {
    const io::ReadResult<std::string> file = io::ReadFileStart(command.file, io::kMaxInputBytes);
    if (!file.Ok()) return CarryOut(Refused(file.error));
    outcome = session.OpenFile(command.file, file.value);
    if (outcome.refused) return CarryOut(Refused(outcome.message));
  }
  // Whatever was meant for standard output must get there.
  const bool stdoutTaken = command.exportTo == "-" || command.reportTo == "-";
  bool written = true;
  if (command.exportTo == "-") {
    const QByteArray picture = PictureBytes(session.State().Image);
    // An empty picture counts as a failed write, which CarryOut turns into StdoutFailed.
    written = !picture.isEmpty() && Write(stdout, picture.toStdString());
  } else if (!command.exportTo.empty()) {
    if (const QString error = WritePicture(command.exportTo, session.State().Image); !error.isEmpty()) {
      return CarryOut(Refused(error.toStdString()));
    }
  }
  if (command.reportTo == "-") {
    written = Write(stdout, session.ReportJson()) && written;
  } else if (!command.reportTo.empty()) {
    if (const QString error = WriteWholeFile(command.reportTo, session.ReportJson()); !error.isEmpty()) {
      return CarryOut(Refused(error.toStdString()));
    }
  }
  return CarryOut(RunEnd(outcome, session.FitSummary(), stdoutTaken), written);
}

}  // namespace aprox
