/*
 * Runs ParseCommandArgs over a table of argument lists and compares the action, the file names and
 * the exact error message it returns. The parser is handed a function that says which names mean
 * standard output; the one used here knows a single name, so the result doesn't depend on the
 * system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/command_args.h"

namespace aprox::io {
namespace {

using Action = CommandArgs::Action;

struct Case {
  const char* name;
  // The arguments as typed after the program's name, which is not among them.
  std::vector<std::string> arguments;
  Action action;
  std::string file;
  // Empty when no picture is asked for, and "-" for standard output, also when the user gave its
  // system name.
  std::string exportTo;
  // Compared in every case, so a list that is accepted must leave the message empty.
  std::string error;
  std::string reportTo = "";  // the same for every case without --report
};

// Each table row becomes a test of its own, named after the row, so the names must be unique and
// made of letters, digits and underscores.
class ParsesCommandArgs : public ::testing::TestWithParam<Case> {};

// Standard output as the system names it, for the cases that write there.
bool IsStandardOutput(const std::string& name) { return name == "/dev/stdout"; }

TEST_P(ParsesCommandArgs, IntoWhatToDo) {
  const CommandArgs args = ParseCommandArgs(GetParam().arguments, IsStandardOutput);
  EXPECT_EQ(args.action, GetParam().action);
  EXPECT_EQ(args.error, GetParam().error);
  // After a refusal only the action and the message count; names read before the error was found
  // are left unchecked.
  if (args.action != Action::Refuse) {
    EXPECT_EQ(args.file, GetParam().file);
    EXPECT_EQ(args.exportTo, GetParam().exportTo);
    EXPECT_EQ(args.reportTo, GetParam().reportTo);
  }
}

// A name after '=' is taken as it stands, so --export=--help writes to a file called --help, while
// --export --help is refused for want of a name. A lone "-" does count as a name, and after "--"
// even -x.json is a file. --report alone also gives the Export action, with no picture name.
// Picture and report can't both go to standard output, whichever way it is named. Odd bytes stay
// unchanged in a file name, but an escape character in an unknown option is shown as the text
// \x1B.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ParsesCommandArgs,
    ::testing::Values(
        Case{"nothing", {}, Action::Windows, "", "", ""}, Case{"file", {"a.json"}, Action::Windows, "a.json", "", ""},
        Case{"name_not_utf8", {"lat\xE8.json"}, Action::Windows, "lat\xE8.json", "", ""},
        Case{"export", {"--export", "a.png", "b.csv"}, Action::Export, "b.csv", "a.png", ""},
        Case{"export_equals", {"b.csv", "--export=a.png"}, Action::Export, "b.csv", "a.png", ""},
        Case{"export_to_standard_output", {"--export", "-"}, Action::Export, "", "-", ""},
        Case{"export_equals_any_name", {"--export=--help"}, Action::Export, "", "--help", ""},
        Case{"file_after_double_dash", {"--export", "a.png", "--", "-x.json"}, Action::Export, "-x.json", "a.png", ""},
        Case{"help", {"a.json", "--help"}, Action::Help, "", "", ""},
        Case{"version", {"-v"}, Action::Version, "", "", ""},
        Case{"help_with_value", {"--help=x"}, Action::Refuse, "", "", "volba --help se zadává bez hodnoty"},
        Case{"version_with_value", {"--version=1"}, Action::Refuse, "", "", "volba --version se zadává bez hodnoty"},
        Case{"export_then_option",
             {"--export", "--help"},
             Action::Refuse,
             "",
             "",
             "volba --export potřebuje jméno souboru PNG"},
        Case{"export_without_name",
             {"a.json", "--export"},
             Action::Refuse,
             "",
             "",
             "volba --export potřebuje jméno souboru PNG"},
        Case{"export_empty", {"--export="}, Action::Refuse, "", "", "chybí jméno souboru PNG"},
        Case{"export_twice",
             {"--export", "a.png", "--export", "b.png"},
             Action::Refuse,
             "",
             "",
             "volba --export je zadaná víckrát, obrázek může být jen jeden"},
        Case{"report", {"--report", "r.json", "b.csv"}, Action::Export, "b.csv", "", "", "r.json"},
        Case{"report_to_standard_output_beside_a_picture",
             {"--report=-", "--export", "a.png"},
             Action::Export,
             "",
             "a.png",
             "",
             "-"},
        Case{"report_and_picture_both_to_standard_output",
             {"--report", "-", "--export=-"},
             Action::Refuse,
             "",
             "",
             "obrázek i\u00A0zprávu nelze zapsat na standardní výstup zároveň"},
        Case{"picture_to_standard_output_by_its_name", {"--export", "/dev/stdout"}, Action::Export, "", "-", ""},
        Case{"report_and_picture_both_to_standard_output_by_name",
             {"--report=/dev/stdout", "--export=-"},
             Action::Refuse,
             "",
             "",
             "obrázek i\u00A0zprávu nelze zapsat na standardní výstup zároveň"},
        Case{"report_then_option",
             {"--report", "--export"},
             Action::Refuse,
             "",
             "",
             "volba --report potřebuje jméno souboru JSON"},
        Case{"report_empty", {"--report="}, Action::Refuse, "", "", "chybí jméno souboru JSON"},
        Case{"report_twice",
             {"--report", "a.json", "--report=b.json"},
             Action::Refuse,
             "",
             "",
             "volba --report je zadaná víckrát, zpráva může být jen jedna"},
        Case{"report_prefix_is_unknown", {"--reports"}, Action::Refuse, "", "", "neznámá volba „--reports“"},
        Case{"toolkit_option", {"-reverse"}, Action::Refuse, "", "", "neznámá volba „-reverse“"},
        Case{"unknown_shown_harmlessly", {"--\x1B[2J"}, Action::Refuse, "", "", "neznámá volba „--\\x1B[2J“"},
        Case{"two_files", {"a.json", "b.json"}, Action::Refuse, "", "", "zadejte nejvýše jeden soubor"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace aprox::io
