#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <string_view>

#include "input_file.h"
#include "session/session.h"

namespace aprox {
namespace {

void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  if (!bytes.endsWith('\n')) std::fputc('\n', stream);
  std::fflush(stream);
}

void Print(std::FILE* stream, const std::string& text) { Print(stream, QString::fromStdString(text)); }

const char* const kHelp =
    "Použití: aproximace [SOUBOR]\n"
    "        aproximace --export OBRÁZEK.png [SOUBOR]\n"
    "\n"
    "Metoda nejmenších čtverců: proložení bodů polynomem.\n"
    "\n"
    "SOUBOR je lekce (.json) nebo sada bodů (.csv); program ho po startu otevře\n"
    "a provede Konstrukci.\n"
    "\n"
    "Volby:\n"
    "  --export OBRÁZEK.png  bez oken: nastaví vstupy ze souboru (bez něj výchozí),\n"
    "                        provede Konstrukci a obrázek 500 × 500 uloží jako PNG.\n"
    "                        Popis proloženého polynomu vypíše na standardní výstup,\n"
    "                        text hlášení nebo chyby na standardní chybový výstup.\n"
    "  -h, --help            vypíše tuto nápovědu\n"
    "  -v, --version         vypíše verzi programu\n"
    "\n"
    "Návratový kód: 0 bez hlášení, 1 když Konstrukci ukončilo hlášení nebo chyba,\n"
    "2 při chybném použití nebo chybě souboru (obrázek se pak nezapíše).\n";

// The first argument that is an option the program does not know, as typed.
QString UnknownOption(const QStringList& arguments) {
  const QStringList known{"-h", "--help", "-v", "--version", "--export"};
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) break;
    if (argument == QLatin1String("--export")) {
      ++i;  // its value
      continue;
    }
    if (argument.startsWith('-') && argument.size() > 1 && !known.contains(argument) &&
        !argument.startsWith(QLatin1String("--export="))) {
      return argument;
    }
  }
  return {};
}

int UsageError(const QString& what) {
  Print(stderr, QString::fromUtf8("aproximace: %1\nNápovědu vypíše: aproximace --help").arg(what));
  return kExitBadUsage;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  const QCommandLineOption help({"h", "help"}, {});
  const QCommandLineOption version({"v", "version"}, {});
  const QCommandLineOption exportTo("export", {}, "OBRÁZEK.png");
  parser.addOptions({help, version, exportTo});
  parser.addPositionalArgument("SOUBOR", {}, "[SOUBOR]");

  CommandLine command;
  if (!parser.parse(arguments)) {
    command.exitNow = UsageError(parser.unknownOptionNames().isEmpty()
                                     ? QString::fromUtf8("volba --export potřebuje jméno souboru PNG")
                                     : QString::fromUtf8("neznámá volba „%1“").arg(UnknownOption(arguments)));
    return command;
  }
  if (parser.isSet(help)) {
    Print(stdout, QString::fromUtf8(kHelp));
    command.exitNow = kExitDone;
    return command;
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("aproximace " APROX_VERSION));
    command.exitNow = kExitDone;
    return command;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    command.exitNow = UsageError(QString::fromUtf8("zadejte nejvýše jeden soubor"));
    return command;
  }
  if (!files.isEmpty()) command.file = files.constFirst();
  if (parser.isSet(exportTo)) {
    command.exportTo = parser.value(exportTo);
    if (command.exportTo.isEmpty()) command.exitNow = UsageError(QString::fromUtf8("chybí jméno souboru PNG"));
  }
  return command;
}

int ExportPicture(const CommandLine& command) {
  Session session;
  Outcome outcome;
  if (command.file.isEmpty()) {
    outcome = session.Construct();
  } else {
    const FileBytes file = ReadFileBytes(command.file);
    if (!file.error.isEmpty()) {
      Print(stderr, file.error);
      return kExitBadUsage;
    }
    outcome = session.OpenFile(FileName(command.file),
                               std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
    if (outcome.refused) {
      Print(stderr, outcome.message);
      return kExitBadUsage;
    }
  }
  if (const QString error = WritePicture(command.exportTo, session.State().Image); !error.isEmpty()) {
    Print(stderr, error);
    return kExitBadUsage;
  }
  if (const std::string fit = session.FitSummary(); !fit.empty()) Print(stdout, fit);
  if (!outcome.message.empty()) Print(stderr, outcome.message);
  if (!outcome.errorBox.empty()) Print(stderr, outcome.errorBox);
  return outcome.message.empty() && outcome.errorBox.empty() ? kExitDone : kExitMessage;
}

}  // namespace aprox
