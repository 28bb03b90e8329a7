/*
 * Turns the argument list into one CommandArgs in a single pass, then settles what the collected
 * options mean together. Errors met during the pass return at once through Refused, so an unknown
 * option is refused even beside --help. After the pass, help comes before version, and both before
 * the checks on the number of files and on the outputs. Names of standard output become "-" before
 * the two outputs are compared, so that two different names for it still clash.
 */
#include "io/command_args.h"

#include "io/shown_text.h"

#include <string_view>

namespace aprox::io {
namespace {

CommandArgs Refused(std::string error) {
  CommandArgs refused;
  refused.action = CommandArgs::Action::Refuse;
  refused.error = std::move(error);
  return refused;
}

std::string Quoted(const std::string& argument) { return "„" + ShownText(argument) + "“"; }

// "--export" or "--report" for the option and its "=NAME" form, else empty.
std::string_view OutputOption(std::string_view argument) {
  for (std::string_view option : {"--export", "--report"}) {
    // The character after the name has to be "=", so "--exports" is not taken for "--export".
    if (argument == option ||
        (argument.starts_with(option) && argument.size() > option.size() && argument[option.size()] == '=')) {
      return option;
    }
  }
  return {};
}

}  // namespace

CommandArgs ParseCommandArgs(const std::vector<std::string>& arguments, bool (*isStandardOutput)(const std::string&)) {
  bool help = false;
  bool version = false;
  bool exporting = false;
  bool reporting = false;
  std::string exportTo;
  std::string reportTo;
  std::vector<std::string> files;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An empty argument or a lone "-" is shorter than two characters and counts as a file, as does
    // everything after "--".
    if (!options || argument.size() < 2 || argument[0] != '-') {
      files.push_back(argument);
    } else if (argument == "--") {
      options = false;
    } else if (argument == "-h" || argument == "--help") {
      help = true;
    } else if (argument == "-v" || argument == "--version") {
      version = true;
    } else if (const std::string_view option = OutputOption(argument); !option.empty()) {
      const bool picture = option == "--export";
      std::string& target = picture ? exportTo : reportTo;
      bool& given = picture ? exporting : reporting;
      const char* const what = picture ? "souboru PNG" : "souboru JSON";
      if (given) {
        return Refused(picture ? "volba --export je zadaná víckrát, obrázek může být jen jeden"
                               : "volba --report je zadaná víckrát, zpráva může být jen jedna");
      }
      given = true;
      if (argument == option) {
        // A separate value that looks like an option is a forgotten name.
        if (i + 1 == arguments.size() || (arguments[i + 1].size() > 1 && arguments[i + 1][0] == '-')) {
          return Refused("volba " + std::string(option) + " potřebuje jméno " + what);
        }
        // Takes the next argument and moves the loop past it, so it is not read again as a file. A
        // lone "-" gets here, while "-x.png" needs the "=" form.
        target = arguments[++i];
      } else {
        // In "--export=a.png" the option has 8 characters, so the name starts at index 9.
        target = argument.substr(option.size() + 1);
      }
      // Catches "--export=" as well as an empty separate argument; after the loop an empty name
      // therefore means that the option was not given.
      if (target.empty()) return Refused(std::string("chybí jméno ") + what);
    } else if (const std::size_t equals = argument.find('=');
               argument.starts_with("--") && equals != std::string::npos &&
               (argument.substr(0, equals) == "--help" || argument.substr(0, equals) == "--version")) {
      return Refused("volba " + argument.substr(0, equals) + " se zadává bez hodnoty");
    } else {
      return Refused("neznámá volba " + Quoted(argument));
    }
  }
  CommandArgs command;
  if (help) {
    command.action = CommandArgs::Action::Help;
    return command;
  }
  if (version) {
    command.action = CommandArgs::Action::Version;
    return command;
  }
  if (files.size() > 1) return Refused("zadejte nejvýše jeden soubor");
  if (!files.empty()) command.file = files.front();
  for (std::string* output : {&exportTo, &reportTo}) {
    if (isStandardOutput != nullptr && !output->empty() && isStandardOutput(*output)) *output = "-";
  }
  if (exportTo == "-" && reportTo == "-")
    return Refused("obrázek i\u00A0zprávu nelze zapsat na standardní výstup zároveň");
  command.action = exporting || reporting ? CommandArgs::Action::Export : CommandArgs::Action::Windows;
  command.exportTo = exportTo;
  command.reportTo = reportTo;
  return command;
}

}  // namespace aprox::io
