// The keys of each front end, as its manual lists them: which, where, what
// they do.
#pragma once

#include <array>

namespace aprox::help {

// Constant tables of keyboard shortcuts as rows of plain text, one table for the desktop windows
// and one for the web page. HelpDocument takes its keys as a span of such rows, so the tables may
// differ in length. The rows only describe and bind no key, so a change in what a key does has to
// be made here too. F2 has two desktop rows because its effect depends on where it is pressed.
struct KeyHelp {
  // Combinations that do the same thing share one string, separated by commas, as in "Ctrl+Y,
  // Ctrl+Shift+Z".
  const char* keys;
  const char* where;
  const char* what;
};

// clang-format off
inline constexpr std::array<KeyHelp, 13> kDesktopKeys{{
  {"F1", "v kterémkoli okně", "otevře tuto nápovědu"},
  {"F2", "v ovládacím panelu a v okně s grafem", "otevře okno Výsledek aproximace"},
  {"F2", "v tabulce bodů", "otevře buňku k úpravám"},
  {"F12", "v okně s grafem", "vrátí na obrazovku skrytý ovládací panel"},
  {"Ctrl+O", "v ovládacím panelu i v okně s grafem",
   "otevře lekci (.json) nebo body (.csv); soubor lze také přetáhnout myší do okna"},
  {"Ctrl+S", "v ovládacím panelu", "uloží lekci (body a všechna zadání)"},
  {"Ctrl+S", "v okně s grafem", "uloží obrázek jako PNG"},
  {"Ctrl+C", "v okně s grafem; v tabulce bodů", "zkopíruje obrázek; zkopíruje označené buňky"},
  {"Ctrl+V", "v tabulce bodů", "vloží buňky ze schránky"},
  {"Ctrl+Z", "v ovládacím panelu i v okně s grafem, mimo textová pole",
   "vrátí poslední krok zpět (v textovém poli vrátí psaní v něm)"},
  {"Ctrl+Y, Ctrl+Shift+Z", "v ovládacím panelu i v okně s grafem, mimo textová pole",
   "provede vrácený krok znovu"},
  {"Enter", "na tlačítku", "stiskne tlačítko, stejně jako mezerník"},
  {"Tab, Shift+Tab", "v ovládacím panelu", "přejde na další nebo předchozí ovládací prvek či buňku tabulky"},
}};

// The size is written out and must follow the rows: a thirteenth row does not compile, while a
// missing one leaves a last element of null pointers.
inline constexpr std::array<KeyHelp, 12> kPageKeys{{
  {"F1", "kdekoli na stránce", "otevře tuto nápovědu"},
  {"F2", "kdekoli na stránce", "otevře okno Výsledek aproximace"},
  {"Ctrl+O", "kdekoli na stránce",
   "otevře lekci (.json) nebo body (.csv); soubor lze také přetáhnout myší na stránku"},
  {"Ctrl+S", "v ovládacím panelu", "stáhne lekci (body a všechna zadání)"},
  {"Ctrl+S", "v grafu", "stáhne obrázek jako PNG"},
  {"Ctrl+C", "v grafu", "zkopíruje obrázek"},
  {"Ctrl+V", "v tabulce bodů", "vloží buňky ze schránky"},
  {"Ctrl+Z", "kdekoli na stránce mimo textová pole",
   "vrátí poslední krok zpět, stejně jako tlačítko Zpět (v textovém poli vrátí psaní v něm)"},
  {"Ctrl+Y, Ctrl+Shift+Z", "kdekoli na stránce mimo textová pole", "provede vrácený krok znovu, stejně jako tlačítko Znovu"},
  {"šipky nahoru a dolů", "v počtu bodů a ve stupni polynomu", "zvětší nebo zmenší číslo o 1"},
  {"Enter", "na tlačítku", "stiskne tlačítko, stejně jako mezerník"},
  {"Tab, Shift+Tab", "v ovládacím panelu", "přejde na další nebo předchozí ovládací prvek"},
}};
// clang-format on

}  // namespace aprox::help
