/*
 * Works out what a command-line run prints and its exit status, without printing anything itself.
 * EndAtOnce settles runs that need no work, RunEnd settles the rest from their outcome, and usage
 * errors, refusals and a failed standard output share Refused.
 */
#include "session/command_outcome.h"

#include "texts/command_texts.h"

namespace aprox {

namespace {

// The text with a line end after it.
std::string Line(std::string_view text) {
  std::string line(text);
  // The empty text becomes a lone line break, which is why RunEnd skips empty texts before it gets
  // here.
  if (line.empty() || line.back() != '\n') line += '\n';
  return line;
}

}  // namespace

std::optional<CommandOutcome> EndAtOnce(const io::CommandArgs& args, std::string_view version) {
  switch (args.action) {
    case io::CommandArgs::Action::Refuse: return Refused(io::UsageErrorText(args.error));
    case io::CommandArgs::Action::Help: return CommandOutcome{kExitDone, Line(io::kCommandHelp), {}};
    case io::CommandArgs::Action::Version:
      return CommandOutcome{kExitDone, Line("aproximace " + std::string(version)), {}};
    case io::CommandArgs::Action::Export:
    case io::CommandArgs::Action::Windows: break;
  }
  return std::nullopt;
}

CommandOutcome Refused(std::string_view what) { return {kExitBadUsage, {}, Line(what)}; }

CommandOutcome RunEnd(const Outcome& outcome, std::string_view fitSummary, bool stdoutTaken) {
  CommandOutcome end;
  // Must come before the messages are appended: with standard output taken, a fit "a" and a
  // message "m" give the lines "a" and "m" on standard error, and status 1.
  if (!fitSummary.empty()) (stdoutTaken ? end.err : end.out) = Line(fitSummary);
  for (const std::string& text : {outcome.message, outcome.errorBox}) {
    if (text.empty()) continue;
    end.err += Line(text);
    end.status = kExitMessage;
  }
  return end;
}

CommandOutcome StdoutFailed() { return Refused(io::kStdoutFailed); }

}  // namespace aprox
