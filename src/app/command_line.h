// The command line:
//   aproximace [SOUBOR]                     the windows, with the file opened
//   aproximace --export OBRÁZEK.png [SOUBOR]
//       no windows and no display: the inputs from the file (the start-up
//       inputs without one), one "Konstrukce", the picture as PNG; the fit in
//       words to standard output, a message or error box text to standard
//       error. With "-" the picture goes to standard output and the fit in
//       words to standard error. Only a regular file is written.
//   aproximace --report ZPRÁVA.json [--export OBRÁZEK.png] [SOUBOR]
//       the same without windows, and the exact report of the fit as JSON;
//       "-" is standard output, where the fit in words then does not go.
//   aproximace --help | --version
// The toolkit's own options (-reverse, -stylesheet, ...) are refused like any
// other unknown option: they would change the windows' layout and captions.
#pragma once

#include <optional>
#include <string>

#include "session/command_outcome.h"

namespace aprox {

// The paths as the system's bytes.
struct CommandLine {
  std::optional<int> exitNow;  // --help, --version or a usage error: done, with this status
  std::string file;            // the file to open, or empty
  std::string exportTo;        // the PNG to write without windows ("-": standard output), or empty
  std::string reportTo;        // the JSON report to write without windows ("-": standard output), or empty
};

// Reads argv before any application object exists (io/command_args.h);
// prints help, the version and usage errors itself, as the core's
// session/command_outcome.h says, and so ends --export and --report.
CommandLine ParseCommandLine(int argc, char* argv[]);

// --export and --report: returns the exit status.
int ExportPicture(const CommandLine& command);

}  // namespace aprox
