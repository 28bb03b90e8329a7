#include "io/command_args.h"

#include "io/shown_text.h"

namespace aprox::io {
namespace {

CommandArgs Refused(std::string error) {
  CommandArgs refused;
  refused.action = CommandArgs::Action::Refuse;
  refused.error = std::move(error);
  return refused;
}

std::string Quoted(const std::string& argument) { return "„" + ShownText(argument) + "“"; }

}  // namespace

CommandArgs ParseCommandArgs(const std::vector<std::string>& arguments) {
  bool help = false;
  bool version = false;
  bool exporting = false;
  std::string exportTo;
  std::vector<std::string> files;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!options || argument.size() < 2 || argument[0] != '-') {
      files.push_back(argument);
    } else if (argument == "--") {
      options = false;
    } else if (argument == "-h" || argument == "--help") {
      help = true;
    } else if (argument == "-v" || argument == "--version") {
      version = true;
    } else if (argument == "--export" || argument.starts_with("--export=")) {
      if (exporting) return Refused("volba --export je zadaná víckrát, obrázek může být jen jeden");
      exporting = true;
      if (argument == "--export") {
        // A separate value that looks like an option is a forgotten name.
        if (i + 1 == arguments.size() || (arguments[i + 1].size() > 1 && arguments[i + 1][0] == '-')) {
          return Refused("volba --export potřebuje jméno souboru PNG");
        }
        exportTo = arguments[++i];
      } else {
        exportTo = argument.substr(std::string("--export=").size());
      }
      if (exportTo.empty()) return Refused("chybí jméno souboru PNG");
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
  command.action = exporting ? CommandArgs::Action::Export : CommandArgs::Action::Windows;
  command.exportTo = exportTo;
  return command;
}

}  // namespace aprox::io
