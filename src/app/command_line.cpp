#include "command_line.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "file_writer.h"
#include "io/command_args.h"
#include "io/disk_file.h"
#include "io/io_limits.h"
#include "session/session.h"
#include "texts/command_texts.h"

namespace aprox {
namespace {

// Whether all the bytes reached the stream.
bool Write(std::FILE* stream, const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0;
}

// The text with a line end after it.
bool Print(std::FILE* stream, std::string text) {
  if (text.empty() || text.back() != '\n') text += '\n';
  return Write(stream, text);
}

bool Print(std::FILE* stream, const QString& text) { return Print(stream, text.toStdString()); }

int UsageError(const std::string& what) {
  Print(stderr, io::UsageErrorText(what));
  return kExitBadUsage;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  const io::CommandArgs args = io::ParseCommandArgs(arguments, io::IsStandardOutput);
  CommandLine command;
  switch (args.action) {
    case io::CommandArgs::Action::Refuse: command.exitNow = UsageError(args.error); break;
    case io::CommandArgs::Action::Help:
    case io::CommandArgs::Action::Version: {
      const bool help = args.action == io::CommandArgs::Action::Help;
      const bool printed =
          Print(stdout, help ? std::string(io::kCommandHelp) : std::string("aproximace " APROX_VERSION));
      if (!printed) Print(stderr, std::string(io::kStdoutFailed));
      command.exitNow = printed ? kExitDone : kExitBadUsage;
      break;
    }
    case io::CommandArgs::Action::Export:
    case io::CommandArgs::Action::Windows:
      command.file = args.file;
      command.exportTo = args.exportTo;
      command.reportTo = args.reportTo;
      break;
  }
  return command;
}

int ExportPicture(const CommandLine& command) {
  for (const std::string& output : {command.exportTo, command.reportTo}) {
    if (output.empty() || output == "-") continue;
    if (const std::string problem = io::OutputProblem(output, command.file); !problem.empty()) {
      Print(stderr, io::SaveError(output, problem));
      return kExitBadUsage;
    }
  }
  Session session;
  Outcome outcome;
  if (command.file.empty()) {
    outcome = session.Construct();
  } else {
    const io::ReadResult<std::string> file = io::ReadFileStart(command.file, io::kMaxInputBytes);
    if (!file.Ok()) {
      Print(stderr, file.error);
      return kExitBadUsage;
    }
    outcome = session.OpenFile(command.file, file.value);
    if (outcome.refused) {
      Print(stderr, outcome.message);
      return kExitBadUsage;
    }
  }
  // With the picture or the report on standard output, the fit in words
  // goes beside the messages. Whatever was meant for standard output must
  // get there.
  const bool stdoutTaken = command.exportTo == "-" || command.reportTo == "-";
  bool written = true;
  if (command.exportTo == "-") {
    const QByteArray picture = PictureBytes(session.State().Image);
    written = !picture.isEmpty() && Write(stdout, picture.toStdString());
  } else if (!command.exportTo.empty()) {
    if (const QString error = WritePicture(command.exportTo, session.State().Image); !error.isEmpty()) {
      Print(stderr, error);
      return kExitBadUsage;
    }
  }
  if (command.reportTo == "-") {
    written = Write(stdout, session.ReportJson()) && written;
  } else if (!command.reportTo.empty()) {
    if (const QString error = WriteWholeFile(command.reportTo, session.ReportJson()); !error.isEmpty()) {
      Print(stderr, error);
      return kExitBadUsage;
    }
  }
  if (const std::string fit = session.FitSummary(); !fit.empty()) {
    if (stdoutTaken) {
      Print(stderr, fit);
    } else {
      written = Print(stdout, fit) && written;
    }
  }
  if (!outcome.message.empty()) Print(stderr, outcome.message);
  if (!outcome.errorBox.empty()) Print(stderr, outcome.errorBox);
  if (!written) {
    Print(stderr, std::string(io::kStdoutFailed));
    return kExitBadUsage;
  }
  return outcome.message.empty() && outcome.errorBox.empty() ? kExitDone : kExitMessage;
}

}  // namespace aprox
