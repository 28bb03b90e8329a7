// How a run of the command line ends: its status and what it prints where.
#include "session/command_outcome.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "texts/command_texts.h"

namespace aprox {
namespace {

using Action = io::CommandArgs::Action;

// Only the action and the refusal text are set. Every other field keeps what a default CommandArgs
// holds, so no case depends on the rest of the command line.
io::CommandArgs Args(Action action, std::string error = {}) {
  io::CommandArgs args;
  args.action = action;
  args.error = std::move(error);
  return args;
}

TEST(CommandOutcome, HelpVersionAndRefusalsEndAtOnce) {
  const struct {
    const char* name;
    io::CommandArgs args;
    // Empty when EndAtOnce gives no outcome, as for the two actions that have work to do first.
    std::optional<CommandOutcome> end;
  } cases[] = {
      // The help's own line end is not doubled.
      {"help", Args(Action::Help), CommandOutcome{kExitDone, std::string(io::kCommandHelp), ""}},
      {"version", Args(Action::Version), CommandOutcome{kExitDone, "aproximace 1.2.3\n", ""}},
      {"refused", Args(Action::Refuse, "neznámá volba -x"),
       CommandOutcome{kExitBadUsage, "", io::UsageErrorText("neznámá volba -x") + "\n"}},
      {"windows", Args(Action::Windows), std::nullopt},
      {"export", Args(Action::Export), std::nullopt},
  };
  // The whole outcome is compared at once: status, standard output and standard error.
  for (const auto& c : cases) EXPECT_EQ(EndAtOnce(c.args, "1.2.3"), c.end) << c.name;
}

TEST(CommandOutcome, TheFitGoesToStandardOutputUnlessItIsTakenAndMessagesToStandardError) {
  // The four outcomes differ only in which of message and errorBox is filled. One fault text
  // already ends in a line break and the other does not.
  Outcome quiet;
  Outcome message;
  message.message = "Není zadán dostatek bodů";
  Outcome fault;
  fault.errorBox = "Přetečení\n";
  Outcome both = message;
  both.errorBox = "Přetečení";
  const struct {
    const char* name;
    Outcome outcome;
    const char* fit;
    // When true, the fit goes to standard error, ahead of any message.
    bool stdoutTaken;
    CommandOutcome end;
  } cases[] = {
      {"nothing to say", quiet, "", false, {kExitDone, "", ""}},
      {"the fit", quiet, "y = 2x", false, {kExitDone, "y = 2x\n", ""}},
      {"the fit beside the picture", quiet, "y = 2x", true, {kExitDone, "", "y = 2x\n"}},
      {"a message", message, "", false, {kExitMessage, "", "Není zadán dostatek bodů\n"}},
      {"an error box with its line end", fault, "", true, {kExitMessage, "", "Přetečení\n"}},
      {"the fit taken, then the message, then the fault",
       both,
       "y = 2x",
       true,
       {kExitMessage, "", "y = 2x\nNení zadán dostatek bodů\nPřetečení\n"}},
      {"the fit out, the messages beside it",
       both,
       "y = 2x",
       false,
       {kExitMessage, "y = 2x\n", "Není zadán dostatek bodů\nPřetečení\n"}},
  };
  // RunEnd ends each text with exactly one line break, so "Přetečení" and "Přetečení\n" print
  // alike. An empty text prints nothing, not even a blank line. A message or an error box makes
  // the status kExitMessage; the fit alone leaves it kExitDone.
  for (const auto& c : cases) EXPECT_EQ(RunEnd(c.outcome, c.fit, c.stdoutTaken), c.end) << c.name;
}

TEST(CommandOutcome, ARefusalAndALostStandardOutputSayWhyOnStandardError) {
  EXPECT_EQ(Refused("soubor nelze přečíst"), (CommandOutcome{kExitBadUsage, "", "soubor nelze přečíst\n"}));
  EXPECT_EQ(StdoutFailed(), (CommandOutcome{kExitBadUsage, "", std::string(io::kStdoutFailed) + "\n"}));
}

}  // namespace
}  // namespace aprox
