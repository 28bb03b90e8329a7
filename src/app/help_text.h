// The help of the program, in one place: the manual that F1 shows, built
// from the control help that the tooltips and accessible names also use,
// and the help of the windows beside the two main ones.
#pragma once

#include <QString>
#include <array>

#include "control_help.h"

namespace aprox::help {

// clang-format off
inline constexpr ControlHelp kResultWindowHelp{
    "ResultWindow", "Výsledek aproximace",
    "Okno s posledním polynomem metody nejmenších čtverců: jeho koeficienty, hodnoty v bodech, "
    "odchylky a jejich součty."};

inline constexpr std::array<ControlHelp, 4> kResultHelp{{
  {"ResultText", "Výsledek",
   "Polynom, tabulka koeficientů, tabulka bodů s odchylkami, součty a upozornění. Text lze označit a kopírovat."},
  {"CheckResiduals", "Kreslit odchylky",
   "Při každé příští Konstrukci nakreslí oranžově odchylku každého bodu od polynomu: svislou úsečku "
   "od bodu k polynomu."},
  {"ButtonCopy", "Kopírovat",
   "Zkopíruje celý výsledek do schránky jako text; tabulky mají sloupce oddělené tabulátorem, "
   "takže se dají vložit do tabulkového procesoru."},
  {"ButtonUse", "Použít jako f(x)",
   "Zapíše polynom do pole f(x), definiční obor D(f) nastaví na rozsah osy x grafu a zaškrtne "
   "„zadanou funkci“. Po změně stupně a nové Konstrukci lze nový polynom (modrý) srovnat se starým "
   "(červeným)."},
}};

inline constexpr ControlHelp kHelpWindowHelp{
    "HelpWindow", "Nápověda", "Okno s nápovědou: co program dělá, ovládací prvky, jazyk vzorců, zprávy a klávesy."};

inline constexpr std::array<ControlHelp, 1> kHelpHelp{{
  {"HelpText", "Text nápovědy", "Text nápovědy. Lze jej označit a kopírovat."},
}};
// clang-format on

// The keys of the program: which, where, what they do.
struct KeyHelp {
  const char* keys;
  const char* where;
  const char* what;
};

// clang-format off
inline constexpr std::array<KeyHelp, 11> kKeys{{
  {"F1", "v kterémkoli okně", "otevře tuto nápovědu"},
  {"F2", "v ovládacím panelu a v okně s grafem", "otevře okno Výsledek aproximace"},
  {"F2", "v tabulce bodů", "otevře buňku k úpravám"},
  {"F12", "v okně s grafem", "vrátí na obrazovku skrytý ovládací panel"},
  {"Ctrl+O", "v ovládacím panelu i v okně s grafem",
   "otevře úlohu (.json) nebo body (.csv); soubor lze také přetáhnout myší do okna"},
  {"Ctrl+S", "v ovládacím panelu", "uloží úlohu (body a všechna zadání)"},
  {"Ctrl+S", "v okně s grafem", "uloží obrázek jako PNG"},
  {"Ctrl+C", "v okně s grafem; v tabulce bodů", "zkopíruje obrázek; zkopíruje označené buňky"},
  {"Ctrl+V", "v tabulce bodů", "vloží buňky ze schránky"},
  {"Enter", "na tlačítku", "stiskne tlačítko, stejně jako mezerník"},
  {"Tab, Shift+Tab", "v ovládacím panelu", "přechod mezi ovládacími prvky a mezi buňkami tabulky"},
}};
// clang-format on

// An example formula of the manual and what it shows.
struct FormulaExample {
  const char* formula;
  const char* meaning;
};

// clang-format off
inline constexpr std::array<FormulaExample, 8> kFormulaExamples{{
  {"1.00*x^2-0.02*x+1.00", "parabola, se kterou program začíná"},
  {"0.5*x^3-2*x", "polynom třetího stupně"},
  {"sin(x)", "sinus (x v radiánech)"},
  {"exp(-x^2)", "Gaussova křivka; znaménko minus hned za „(“ je dovoleno"},
  {"x*(-1)", "záporné číslo za operátorem musí být v závorce: x*-1 je chyba"},
  {"sqrt(abs(x))", "odmocnina z absolutní hodnoty"},
  {"2^x", "exponenciála o základu 2"},
  {"pi*sqr(x)/4", "konstanta PI a druhá mocnina SQR"},
}};
// clang-format on

// The whole manual as rich text for the help window.
QString HelpDocument();

}  // namespace aprox::help
