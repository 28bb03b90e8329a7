/*
 * Builds the whole help text as one HTML string, section by section: the purpose, the panel, the
 * plot, the front end's own commands, the result window, the formula language, the messages and
 * the keys. Much of the content comes from the tables and message constants of other modules, so
 * that it follows them; the prose in between is written out here and has to be kept true by hand.
 * Plain text passes through Escaped before Heading or Item puts tags around it.
 */
#include "session/help_document.h"

#include <string_view>

#include "base/arith_fault.h"
#include "commands/commands.h"
#include "formula/formula.h"
#include "session/html_escaped.h"
#include "session/panel_layout.h"

namespace aprox::help {

namespace {

// Escaped for HTML, its line breaks kept, as the tooltips show them.
std::string Escaped(std::string_view text) {
  // Each piece between line breaks is escaped by itself and the br tag is added afterwards, so the
  // tag is not escaped along with the text.
  std::string html;
  for (std::size_t start = 0;;) {
    // The last piece has no line break after it and ends the loop. A text ending in a line break
    // leaves start equal to its size, which substr accepts, giving an empty last piece.
    const std::size_t end = text.find('\n', start);
    html += HtmlEscaped(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return html;
    html += "<br>";
    start = end + 1;
  }
}

// A message the program shows, and what the user can do about it.
struct MessageHelp {
  // Owned, because some of the messages are put together when the table is built; the remedies are
  // literals.
  std::string message;
  const char* remedy;
};

// The messages come from the constants and functions that hold their wording, so the help quotes
// them exactly. The array size must match the rows: one row too many does not compile, but one too
// few leaves an entry with a null remedy, which Escaped cannot take.
std::array<MessageHelp, 15> Messages() {
  const auto evaluation = [](EvaluationError e) { return std::string(TextOf(e)); };
  return {{
      {std::string(kTooFewPoints),
       "Body se zadávají myší a je jich méně, než je stupeň polynomu + 1. Klikněte do grafu další body, "
       "nebo snižte stupeň polynomu. Body se po každém sestrojení polynomu zapomenou a zadávají se znovu."},
      {std::string(kBadExpression),
       "Vzorec f(x) nejde přečíst: nedovolený znak (i mezera nebo písmeno s diakritikou), neznámé slovo, "
       "dva operátory za sebou, funkce bez „(“ nebo neuzavřená závorka. Opravte vzorec podle popisu níže."},
      {std::string(kBadNumber), "Číslo ve vzorci má dvě desetinné tečky, nebo je příliš velké. Opravte je."},
      {evaluation(EvaluationError::BadExpression),
       "Ve vzorci chybí operátor nebo operand, například „2(3)“ nebo „x+“. Doplňte je."},
      {evaluation(EvaluationError::DivisionByZero),
       "Dělitel je v některém x definičního oboru nula (nebo blíž nule než 10^-15). Zužte D(f) nebo změňte vzorec."},
      {evaluation(EvaluationError::BadPowerBase),
       "Záporný základ s neceločíselným exponentem, nebo nula se záporným exponentem. Zužte D(f)."},
      {evaluation(EvaluationError::BadLogArgument), "Logaritmus LN nekladného čísla. Zužte D(f) na kladná x."},
      {evaluation(EvaluationError::UndefinedTangent), "Tangens v bodě, kde není definován (kosinus je nula). Zužte D(f)."},
      {evaluation(EvaluationError::NegativeRoot), "Odmocnina SQRT ze záporného čísla. Zužte D(f) nebo použijte ABS."},
      {evaluation(EvaluationError::BadArcsinArgument), "ARCSIN čísla mimo interval <-1; 1>. Zužte D(f)."},
      {evaluation(EvaluationError::BadArccosArgument), "ARCCOS čísla mimo interval <-1; 1>. Zužte D(f)."},
      {evaluation(EvaluationError::BadFactorialArgument), "FA jen pro celá nezáporná čísla. Opravte argument."},
      {ErrorBoxText(FloatOverflow().what()),
       "Chybové okno: výsledek výpočtu přesáhl rozsah čísel (obvykle příliš velká čísla v tabulce, v měřítku "
       "nebo ve vzorci). Co bylo do té chvíle nakresleno, zůstane. Zmenšete čísla nebo rozsah."},
      {ErrorBoxText(FloatDivideByZero().what()),
       "Chybové okno: dělení nulou při výpočtu, nejčastěji stejné meze x1 = x2 nebo y1 = y2 v měřítku pro graf. "
       "Zadejte různé meze."},
      {ErrorBoxText(FloatInvalidOperation().what()),
       "Chybové okno: neplatná operace při výpočtu (například nekonečno minus nekonečno). Zmenšete zadaná čísla."},
  }};
}

// Takes plain text and escapes it itself, unlike Item.
void Heading(std::string& html, const char* title) { html += "<h2>" + Escaped(title) + "</h2>"; }

void Item(std::string& html, const std::string& term, const std::string& text) {
  // Both parts go in as they are, because callers pass terms that already hold code tags. Whoever
  // calls this has to escape plain text first.
  html += "<li><b>" + term + "</b>: " + text + "</li>";
}

}  // namespace

// The front end gives its own keys and commands, since these differ between front ends; both spans
// are only read during the call.
std::string HelpDocument(std::span<const KeyHelp> keys, std::span<const ControlHelp> ownCommands) {
  std::string html = "<h1>" + Escaped(layout::kPanelCaption) + "</h1>";

  Heading(html, "Co program dělá");
  html += Escaped(
      "Program ukazuje metodu nejmenších čtverců. Zadané body proloží polynomem zvoleného stupně tak, aby "
      "součet čtverců odchylek bodů od polynomu byl co nejmenší. Tlačítko Konstrukce nakreslí v okně s grafem "
      "osy, zadané body (zelené křížky), polynom (modře) a pro srovnání graf zadané funkce f(x) (červeně). "
      "Okno Výsledek aproximace ukáže polynom s koeficienty, jeho hodnoty v bodech, odchylky a jejich součty.");

  Heading(html, "Ovládací panel");
  html += "<ul>";
  // The help texts and the panel's controls are matched by index, so both tables must keep the
  // same order, and kPanelControls must be at least as long as kPanelHelp.
  for (std::size_t i = 0; i < kPanelHelp.size(); ++i) {
    // Labels hold a place in both tables to keep the indexes in step, but get no entry in the
    // list.
    if (layout::kPanelControls[i].kind == layout::ControlKind::Label) continue;
    Item(html, Escaped(kPanelHelp[i].accessibleName), Escaped(kPanelHelp[i].description));
  }
  html += "</ul>";

  Heading(html, "Okno s grafem");
  html += "<ul>";
  for (const ControlHelp& entry : kPlotHelp) Item(html, Escaped(entry.accessibleName), Escaped(entry.description));
  html += "</ul>";

  // Without commands of its own, a front end gets neither the heading nor an empty list.
  if (!ownCommands.empty()) {
    Heading(html, "Příkazy stránky");
    html += "<ul>";
    for (const ControlHelp& entry : ownCommands) Item(html, Escaped(entry.accessibleName), Escaped(entry.description));
    html += "</ul>";
  }

  Heading(html, "Okno Výsledek aproximace");
  // The second text starts with a space because it continues the paragraph that the description
  // begins.
  html += Escaped(kResultWindowHelp.description) +
          Escaped(" Otevře je klávesa F2 nebo dvojklik na modrý obdélníček u „m. nejmenších čtverců“; "
                  "po každé Konstrukci s polynomem se samo obnoví.");
  html += "<ul>";
  for (const ControlHelp& entry : kResultHelp) Item(html, Escaped(entry.accessibleName), Escaped(entry.description));
  html += "</ul>";
  html += Escaped(kConditionHelp);

  Heading(html, "Jazyk vzorců");
  // These rules restate what the formula reader does and must change with it. In the power
  // example, counting from the left gives (2^3)^2 = 8^2 = 64, where counting from the right would
  // give 2^9 = 512.
  html += Escaped(
      "Vzorec f(x) se píše bez mezer; na velikosti písmen nezáleží. Čísla mají desetinnou tečku nebo čárku "
      "a nemají exponent (místo 1e-3 pište 0.001). Proměnná je X (písmena K, N, R, S, T, Y, Z jsou vždy 0), "
      "konstanta PI. Operátory + - * / ^ a závorky; ^ je mocnina a počítá se zleva: 2^3^2 je 64. "
      "Znaménko + nebo - smí stát jen na začátku vzorce nebo hned za „(“. Funkce ABS, SIN, COS, TAN, "
      "ARCTAN, ARCSIN, ARCCOS, EXP, LN, SQR (druhá mocnina), SQRT (druhá odmocnina) a FA (faktoriál); "
      "za jménem funkce následuje hned „(“. Příklady:");
  html += "<ul>";
  for (const FormulaExample& example : kFormulaExamples) {
    // The formula is escaped first and wrapped in the code tag after, as an operator character in
    // it could otherwise read as markup.
    Item(html, "<code>" + Escaped(example.formula) + "</code>", Escaped(example.meaning));
  }
  html += "</ul>";
  // The limit is put in from kMaxProgramItems, so the sentence stays right when the constant
  // changes. The whole text is joined before it is escaped.
  html += Escaped(
      "Vzorec, který program nepřečte, se v poli f(x) po chvilce bez psaní zbarví červeně a jeho bublina "
      "řekne, na kterém znaku je chyba, co je na něm špatně a jak se to obvykle opraví. Vzorec smí mít nejvýš " +
      std::to_string(kMaxProgramItems) + " čísel, proměnných, znamének a funkcí. Časté chyby a jejich opravy:");
  html += "<ul>";
  for (const UsualMistake& mistake : kUsualMistakes) {
    Item(html, "<code>" + Escaped(mistake.wrong) + "</code> → <code>" + Escaped(mistake.right) + "</code>",
         Escaped(mistake.why));
  }
  html += "</ul>";

  Heading(html, "Zprávy a co s nimi");
  html += "<ul>";
  for (const MessageHelp& entry : Messages()) Item(html, Escaped(entry.message), Escaped(entry.remedy));
  html += "</ul>";
  // A polynomial of degree n has n + 1 coefficients, hence the count of points with different x:
  // three such points are too few for degree 3, and with degree 2 the polynomial passes through
  // all three.
  html += Escaped(
      "Upozornění „Pozor: …“ v okně Výsledek aproximace a v bublině u „m. nejmenších čtverců“ říkají, kdy "
      "polynomu nelze věřit: soustava normálních rovnic nemá řešení (koeficienty jsou nulové), bodů s různým x "
      "je méně než stupeň + 1, soustava je špatně podmíněná (koeficienty mohou být nepřesné), nebo polynom "
      "prochází všemi body (interpolace). Pomůže nižší stupeň polynomu nebo více bodů s různým x.");

  Heading(html, "Klávesy");
  html += "<ul>";
  for (const KeyHelp& key : keys) {
    // The entry reads as the keys, then where they work, then what they do, with a colon between
    // each.
    Item(html, Escaped(key.keys), Escaped(key.where) + ": " + Escaped(key.what));
  }
  html += "</ul>";
  return html;
}

}  // namespace aprox::help
