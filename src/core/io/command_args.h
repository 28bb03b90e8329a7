// The program's arguments, as the system passes them (bytes, whatever their
// encoding):
//   [SOUBOR]                      the windows, with the file opened
//   --export OBRÁZEK.png [SOUBOR] the picture without windows; "-" is
//                                 standard output, --export=NAME takes any
//                                 name, also one that starts with "-"
//   --report ZPRÁVA.json          the exact report of the fit as JSON, with or
//                                 without --export, no windows; "-" is
//                                 standard output
//   -h, --help | -v, --version
//   --                            what follows is a file, not an option
#pragma once

#include <string>
#include <vector>

namespace aprox::io {

struct CommandArgs {
  enum class Action { Windows, Export, Help, Version, Refuse };
  Action action = Action::Windows;
  std::string file;      // the file to open, or empty
  std::string exportTo;  // the PNG to write, "-" for standard output; empty for none
  std::string reportTo;  // the JSON report to write, "-" for standard output; empty for none
  std::string error;     // Refuse: what is wrong, in Czech, without a full stop
};

// The arguments after the program's name. Any option the program does not
// know is refused, the toolkit's own too (-reverse, -stylesheet, ...): they
// would change the windows' layout and captions. An output that
// isStandardOutput finds to be the program's own standard output (as
// /dev/stdout is) is taken as "-", so that it is written, not replaced under
// the stream.
CommandArgs ParseCommandArgs(const std::vector<std::string>& arguments,
                             bool (*isStandardOutput)(const std::string&) = nullptr);

}  // namespace aprox::io
