// What the command line writes, in Czech: its help (--help), the line
// that points to it after a usage error, and the failure to write standard
// output. What the arguments mean is command_args.h's.
#pragma once

#include <string>
#include <string_view>

#include "base/const_text.h"
#include "base/image_size.h"

namespace aprox::io {

// Carries no line end, unlike kCommandHelp, whose text closes with one. The help names this case
// under its exit codes: a failed write to standard output gives 2, the same as a usage or file
// error, so the two texts have to stay in step. The "aproximace: " prefix is the one
// UsageErrorText puts before its errors.
inline constexpr std::string_view kStdoutFailed = "aproximace: zápis na standardní výstup se nezdařil";

// clang-format off
inline constexpr auto kCommandHelp = Joined(
    "Použití: aproximace [SOUBOR]\n"
    "        aproximace --export OBRÁZEK.png [SOUBOR]\n"
    "        aproximace --report ZPRÁVA.json [--export OBRÁZEK.png] [SOUBOR]\n"
    "\n"
    "Metoda nejmenších čtverců: proložení bodů polynomem.\n"
    "\n"
    "SOUBOR je lekce (.json) nebo sada bodů (.csv); program ho po startu otevře\n"
    "a provede Konstrukci.\n"
    "\n"
    "Volby:\n"
    "  --export OBRÁZEK.png  bez oken: nastaví vstupy ze souboru (bez něj výchozí),\n"
    "                        provede Konstrukci a obrázek ",
    DecimalText<kImageSize>(), " × ", DecimalText<kImageSize>(),
    " pixelů uloží\n"
    "                        jako PNG.\n"
    "                        Popis proloženého polynomu vypíše na standardní výstup,\n"
    "                        text hlášení nebo chyby na standardní chybový výstup.\n"
    "                        Místo OBRÁZEK.png lze zadat „-“: obrázek pak jde\n"
    "                        na standardní výstup a popis polynomu na standardní\n"
    "                        chybový výstup. Zapíše jen obyčejný soubor: složku,\n"
    "                        zařízení, rouru ani vstupní SOUBOR nepřepíše.\n"
    "  --report ZPRÁVA.json  bez oken, samostatně i spolu s --export: provede\n"
    "                        Konstrukci a zapíše zprávu o proloženém polynomu\n"
    "                        jako JSON: přesné řešení, správné číslice, rozdíl\n"
    "                        křivek v pixelech, číslo podmíněnosti a tabulku\n"
    "                        stupňů. Místo ZPRÁVA.json lze zadat „-“: zpráva pak\n"
    "                        jde na standardní výstup. Obrázek i zprávu nelze\n"
    "                        zapsat na standardní výstup zároveň.\n"
    "  -h, --help            vypíše tuto nápovědu\n"
    "  -v, --version         vypíše verzi programu\n"
    "  --                    co následuje, je SOUBOR, ne volba\n"
    "\n"
    "Návratový kód: 0 bez hlášení, 1 když Konstrukci ukončilo hlášení nebo chyba,\n"
    "2 při chybném použití nebo chybě souboru (obrázek se pak nezapíše) nebo když\n"
    "se nezdaří zápis na standardní výstup.\n");
// clang-format on

// A usage error as standard error gets it.
inline std::string UsageErrorText(std::string_view what) {
  // std::string(what) is needed because a string literal and a string_view cannot be joined with
  // +. The result owns its characters, so `what` has to live only for the call. For "x" it is two
  // lines, "aproximace: x" and the pointer to --help, with no line end after the second; an empty
  // `what` leaves the bare prefix on the first line.
  return "aproximace: " + std::string(what) + "\nNápovědu vypíše: aproximace --help";
}

}  // namespace aprox::io
