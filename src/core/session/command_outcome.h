// How a run of the command line ends: what it prints to standard output and
// to standard error, each text as a line, and its exit status. The
// application writes what these give, in this order, and exits so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "io/command_args.h"
#include "session/outcome.h"

namespace aprox {

// Exit statuses.
inline constexpr int kExitDone = 0;      // ended without a message
inline constexpr int kExitMessage = 1;   // a message box or a fault ended "Konstrukce"
inline constexpr int kExitBadUsage = 2;  // a usage or file error; nothing written

struct CommandOutcome {
  int status = kExitDone;
  std::string out;  // for standard output
  std::string err;  // for standard error
  bool operator==(const CommandOutcome&) const = default;
};

// --help, --version (the program's version given) and a refused command
// line end at once; the windows and a run without them go on (none).
std::optional<CommandOutcome> EndAtOnce(const io::CommandArgs& args, std::string_view version);

// A run without windows that ends before writing anything, for what is
// wrong (an output or a file that cannot be used, a file refused).
CommandOutcome Refused(std::string_view what);

// A run without windows once "Konstrukce" gave the outcome and the fit in
// words (empty without a fit): the fit goes to standard output, or beside
// the messages when standard output took the picture or the report; the
// texts of the message box and of the error box follow.
CommandOutcome RunEnd(const Outcome& outcome, std::string_view fitSummary, bool stdoutTaken);

// What follows when the bytes meant for standard output did not all get
// there.
CommandOutcome StdoutFailed();

}  // namespace aprox
