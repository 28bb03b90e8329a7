/*
 * Builds the program's help text as one HTML fragment, without html or body elements around it.
 * HelpDocument appends the sections front to back to a single string, drawing on the tables here,
 * on the control descriptions that also serve as tooltips, and on the key and command lists its
 * caller passes in. The tables hold plain text; Escaped turns it into HTML at the moment it is
 * appended, and Heading and Item put the tags around it. Wherever a text comes from a shared
 * constant, the help follows a change of that constant by itself.
 */
#include "help/help_document.h"

#include <string_view>
#include <utility>

#include "base/arith_fault.h"
#include "commands/commands.h"
#include "fit/fit_report.h"
#include "formula/formula.h"
#include "panel/panel_layout.h"
#include "sheet/html_escaped.h"

namespace aprox::help {

namespace {

// Escaped for HTML, its line breaks kept, as the tooltips show them.
std::string Escaped(std::string_view text) {
  std::string html;
  // Each round escapes one line without its newline, and the tag is added only afterwards, so it
  // stays markup: "a\nb" becomes "a<br>b". The round that finds no newline returns, so an empty
  // text takes one round as well.
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    html += HtmlEscaped(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return html;
    html += "<br>";
    // After a final newline start equals text.size(), which find and substr both accept; the last
    // round then adds an empty line.
    start = end + 1;
  }
}

// The figures that sum up a fit, each defined in one line.
constexpr std::array<std::pair<const char*, const char*>, 3> kSummaryTerms{{
    {"Součet čtverců odchylek",
     "S = Σ (yᵢ − P(xᵢ))²; metoda nejmenších čtverců volí koeficienty polynomu tak, aby byl co nejmenší."},
    {"Střední kvadratická odchylka", "√(S / n), kde n je počet bodů: typická velikost odchylky, v jednotkách y."},
    {"Koeficient determinace R²",
     "R² = 1 − S / Σ (yᵢ − ȳ)², kde ȳ je průměr hodnot y: jakou část rozptylu hodnot y polynom vysvětluje; "
     "čím blíže 1, tím lépe polynom body vystihuje. S vyšším stupněm R² nikdy neklesne, proto se podle něj "
     "stupně nesrovnávají; k tomu slouží upravený R² a chyba při vynechání bodu v tabulce Stupně polynomu."},
}};

// The exact figures of the result window, each defined in one line.
constexpr std::array<std::pair<const char*, const char*>, 9> kExactTerms{{
    {"Přesné řešení",
     "polynom nejmenších čtverců spočítaný v racionálních číslech bez zaokrouhlování z čísel tabulky tak, jak "
     "jsou zapsána, každé jako přesný desetinný zlomek; bod zadaný kliknutím tak, jak ho program uložil, "
     "a stejně číslo s více než 40 platnými číslicemi. Z týchž čísel program spočítá i číslo podmíněnosti, "
     "tabulku stupňů a součet čtverců odchylek, střední kvadratickou odchylku a R² nakresleného polynomu; "
     "každé číslo zaokrouhlí jen jednou, z jeho přesné hodnoty."},
    {"Správné číslice",
     "největší k (nejvýše 19), pro které je relativní chyba |vypočtený − přesný| / |přesný| koeficientu nejvýše "
     "10⁻ᵏ. Je-li přesný koeficient 0, posoudí se absolutní chyba jeho členu v celém rozsahu osy x grafu proti "
     "největšímu členu přesného polynomu tamtéž."},
    {"Rozdíl křivek v pixelech",
     "o kolik pixelů se nakreslená (modrá) křivka svisle nejvíc liší od přesného polynomu, měřeno ve 201 "
     "hodnotách x v celém rozsahu osy x grafu; od 1 px je rozdíl v obrázku vidět a okno přidá upozornění."},
    {"Upravený koeficient determinace (upravený R²)",
     "1 − (1 − R²) · (n − 1) / (n − k − 1), kde n je počet bodů a k stupeň polynomu: R² opravený o počet "
     "koeficientů. Na rozdíl od R² může s vyšším stupněm klesnout; pro n ≤ k + 1 ho nelze určit."},
    {"Chyba při vynechání bodu (křížová validace)",
     "každý bod se postupně vynechá, polynom téhož stupně se proloží ostatními body a změří se odchylka "
     "vynechaného bodu od něj; v tabulce je střední kvadratická hodnota těchto odchylek, v jednotkách y. "
     "Ukazuje, jak dobře polynom předpovídá body, které nezná. Když ostatní body polynom neurčí, nelze ji určit."},
    {"Doporučený stupeň",
     "stupeň s nejmenší chybou při vynechání bodu (při shodě nižší). Je to vodítko, ne pravidlo: při malém "
     "počtu bodů může vyjít náhodně. Kliknutím na stupeň v tabulce Stupně polynomu ho nastavíte a provedete "
     "Konstrukci."},
    {"Zadaná funkce f(x)",
     "součet čtverců odchylek a R² zadané funkce f(x) v zadaných bodech vedle týchž čísel nakresleného "
     "polynomu. R² funkce, která nebyla body proložena, může vyjít i záporné: funkce pak body vystihuje hůř "
     "než jejich průměr ȳ."},
    {"Pomlčka „–“",
     "číslo v tabulce nelze určit (například upravený R² pro n ≤ k + 1 nebo R², když jsou všechna y stejná) "
     "nebo je pro program příliš velké."},
    {"Čísla příliš velká",
     "číslo větší než asi 1,8 · 10³⁰⁸ program neuvede: v tabulkách je místo něj „–“ nebo „nelze určit“ "
     "a upozornění řekne, které číslo to je."},
}};

// What the warnings of a fit mean, and what helps.
constexpr auto kIllConditionedHelp = Joined(
    "Soustava je špatně podmíněná: číslo podmíněnosti je velké a malá změna zadaných čísel může "
    "koeficienty velmi změnit. ",
    kIllConditionedRemedy);
// The entries are plain text, escaped when they are listed. The ill-conditioning text takes its
// remedy from the constant kIllConditionedRemedy, so the advice is worded in one place; the joined
// text lives at namespace scope, which keeps the view of it valid. The array size must match the
// entries: a number set too high would add an empty bullet.
constexpr std::array<std::string_view, 5> kWarningHelp{
    "Matice soustavy normálních rovnic je singulární: soustava má nekonečně mnoho řešení a program žádné "
    "z nich nevybere: všechny koeficienty nastaví na nulu. Součet čtverců odchylek a střední kvadratická "
    "odchylka pak patří k nulovému polynomu P(x) = 0. Pomůže nižší stupeň polynomu nebo více bodů s různým x.",
    "Bodů s různým x je méně než stupeň polynomu + 1: body polynom neurčují jednoznačně. Pomůže nižší stupeň "
    "polynomu nebo více bodů s různým x.",
    kIllConditionedHelp,
    "Nakreslená křivka se od přesného polynomu nejmenších čtverců liší o 1 px a víc: program při uložení čísel "
    "a při řešení soustavy normálních rovnic zaokrouhlováním ztratil příliš mnoho platných číslic. Přesný "
    "polynom ukáže „Kreslit přesné řešení“; pomůže posunout x blíž k nule nebo snížit stupeň polynomu.",
    "Bodů s různým x je právě stupeň polynomu + 1: polynom prochází všemi body, nebo u stejných x průměrem "
    "jejich y (interpolace). Součet čtverců odchylek pak nic neříká o tom, jak dobře polynom data vystihuje.",
};

// A message the program shows, and what the user can do about it.
struct MessageHelp {
  // Owned, because some messages are put together at run time, while the remedy just points at a
  // literal. Both are plain text until HelpDocument escapes them.
  std::string message;
  const char* remedy;
};

// Takes the messages from the constants and functions that define them instead of typing them
// again, so the help quotes their current wording. The order is that of the help: faults found
// while reading points or a formula, then those of evaluation, then the arithmetic error boxes.
// The size must equal the number of entries: a missing one would leave a null remedy, from which
// no string_view may be made.
std::array<MessageHelp, 15> Messages() {
  const auto evaluation = [](EvaluationError e) { return std::string(TextOf(e)); };
  // A bad expression has two entries on purpose: the text without diacritics comes from reading
  // the formula, the one with diacritics from evaluating it, and their remedies differ.
  return {{
      {std::string(kTooFewPoints),
       "Body se zadávají myší a je jich méně, než je stupeň polynomu + 1. Po tomto hlášení jsou zadané body "
       "zapomenuty: zadejte kliknutím do grafu všechny body znovu, aspoň o jeden víc, než je stupeň polynomu, a každý "
       "s jiným x, nebo snižte stupeň polynomu. Body se zapomenou i po každém sestrojení polynomu."},
      {std::string(kBadExpression),
       "Hlášení bez diakritiky přichází hned při čtení vzorce: vzorec f(x) nelze přečíst. Příčinou je "
       "nedovolený znak (i mezera nebo písmeno s diakritikou), neznámé slovo, dvě znaménka operací za sebou, "
       "funkce bez „(“ nebo neuzavřená závorka. Opravte vzorec podle bubliny u pole f(x) nebo podle části "
       "Jazyk vzorců výše."},
      {std::string(kBadNumber),
       "Číslo ve vzorci má dvě desetinné čárky nebo tečky, nebo je pro program příliš velké. Opravte ho."},
      {evaluation(EvaluationError::BadExpression),
       "Hlášení s diakritikou přichází až při výpočtu: vzorec se přečetl, ale chybí v něm číslo, proměnná "
       "nebo znaménko, například „2(3)“ nebo „x+“. Doplňte, co chybí."},
      {evaluation(EvaluationError::DivisionByZero),
       "Dělitel je pro některé x z intervalu D(f) nula nebo je v absolutní hodnotě menší než 10⁻¹⁵. Zužte "
       "interval D(f) tak, aby takové x neobsahoval, nebo změňte vzorec."},
      {evaluation(EvaluationError::BadPowerBase),
       "Mocnina se záporným základem a neceločíselným exponentem, nebo se základem nula (v absolutní hodnotě "
       "menším než 10⁻¹⁵) a záporným nebo neceločíselným exponentem. Zužte interval D(f)."},
      {evaluation(EvaluationError::BadLogArgument),
       "Logaritmus LN čísla, které není kladné (nebo je menší než 10⁻¹⁵). Zužte interval D(f) tak, aby byl "
       "argument logaritmu kladný: pro ln(x) na x > 0, pro ln(x-4) na x > 4."},
      {evaluation(EvaluationError::UndefinedTangent),
       "Tangens v bodě, kde není definován (kosinus je tam nula). Zužte interval D(f)."},
      {evaluation(EvaluationError::NegativeRoot),
       "Odmocnina SQRT ze záporného čísla. Zužte interval D(f) tak, aby argument odmocniny nebyl záporný."},
      {evaluation(EvaluationError::BadArcsinArgument), "ARCSIN čísla mimo interval ⟨−1; 1⟩. Zužte interval D(f)."},
      {evaluation(EvaluationError::BadArccosArgument), "ARCCOS čísla mimo interval ⟨−1; 1⟩. Zužte interval D(f)."},
      {evaluation(EvaluationError::BadFactorialArgument),
       "FA počítá faktoriál jen celých nezáporných čísel; faktoriál čísla většího než 170 je pro program "
       "příliš velký. Opravte argument."},
      {ErrorBoxText(FloatOverflow().what()),
       "Chybové okno: výsledek výpočtu je pro program příliš velký (obvykle příliš velká čísla v tabulce, "
       "v měřítku pro graf nebo ve vzorci). Co bylo do té chvíle nakresleno, zůstane. Zmenšete čísla nebo "
       "rozsah. Číslo mimo rozsah programu je v poli i v tabulce červené už před Konstrukcí."},
      {ErrorBoxText(FloatDivideByZero().what()),
       "Chybové okno: dělení nulou při výpočtu, nejčastěji stejné nebo obrácené meze v měřítku pro graf "
       "(x1 ≥ x2 nebo y1 ≥ y2); takové meze jsou červené už před Konstrukcí. Zadejte x1 < x2 a y1 < y2."},
      {ErrorBoxText(FloatInvalidOperation().what()),
       "Chybové okno: neplatná operace při výpočtu (například nekonečno minus nekonečno). Zmenšete zadaná čísla."},
  }};
}

// Escapes the title itself, so callers pass plain text; Item below leaves escaping to its callers.
void Heading(std::string& html, const char* title) { html += "<h2>" + Escaped(title) + "</h2>"; }

// The term and its text, parted by a colon unless the term ends a sentence.
void Item(std::string& html, const std::string& term, const std::string& text) {
  // Both arguments must already be HTML, which lets a caller wrap a formula in code tags. The test
  // for the full stop sees that finished HTML, so a term ending in a closing tag gets the colon.
  html += "<li><b>" + term + (term.ends_with('.') ? "</b> " : "</b>: ") + text + "</li>";
}

}  // namespace

// Both spans are read only during the call, and the returned string owns all its text. The order
// of the statements is the order of the sections, and some texts refer to others by position, such
// as the remedy that points to the formula language "above"; moving a section can make them wrong.
std::string HelpDocument(std::span<const KeyHelp> keys, std::span<const ControlHelp> ownCommands) {
  std::string html = "<h1>" + Escaped(layout::kPanelCaption) + "</h1>";

  Heading(html, "Co program dělá");
  html += Escaped(
      "Program ukazuje metodu nejmenších čtverců. Zadané body proloží polynomem zvoleného stupně tak, aby "
      "součet čtverců odchylek yᵢ − P(xᵢ) (svislých vzdáleností bodů od grafu polynomu) byl co nejmenší. Tlačítko "
      "Konstrukce nakreslí v okně s grafem "
      "osy, zadané body (zelené křížky), polynom (modře) a pro srovnání graf zadané funkce f(x) (červeně). "
      "Okno Výsledek aproximace ukáže polynom s koeficienty, jeho hodnoty v bodech, odchylky, jejich čtverce "
      "a součet čtverců odchylek.");

  Heading(html, "Ovládací panel");
  html += "<ul>";
  // One index walks two arrays: the kind comes from the layout, the texts from the help table.
  // FollowsLayout in control_help.h checks at compile time that both have the same order;
  // otherwise the wrong entries would be left out.
  for (std::size_t i = 0; i < kPanelHelp.size(); ++i) {
    // Labels are left out of the list, though their descriptions stay in kPanelHelp, where
    // PanelDescription finds them.
    if (layout::kPanelControls[i].kind == layout::ControlKind::Label) continue;
    // Button2, for example, becomes "<li><b>Konec</b>: Ukončí program.</li>". Descriptions of
    // several lines, like that of Edit1, keep their breaks through Escaped.
    Item(html, Escaped(kPanelHelp[i].accessibleName), Escaped(kPanelHelp[i].description));
  }
  html += "</ul>";

  Heading(html, "Okno s grafem");
  html += "<ul>";
  for (const ControlHelp& entry : kPlotHelp) Item(html, Escaped(entry.accessibleName), Escaped(entry.description));
  html += "</ul>";

  // A caller without commands of its own passes an empty span, and the whole section goes, heading
  // included, instead of leaving an empty list.
  if (!ownCommands.empty()) {
    Heading(html, "Příkazy stránky");
    html += "<ul>";
    for (const ControlHelp& entry : ownCommands) Item(html, Escaped(entry.accessibleName), Escaped(entry.description));
    html += "</ul>";
  }

  Heading(html, "Okno Výsledek aproximace");
  // The second text starts with a space because both run on in one paragraph; without it the two
  // sentences would touch.
  html += Escaped(kResultWindowHelp.description) +
          Escaped(
              " Otevře ho klávesa F2 nebo dvojklik na modrý obdélníček u „m. nejmenších čtverců“; "
              "po každé Konstrukci s polynomem se samo obnoví.");
  html += "<ul>";
  for (const ControlHelp& entry : kResultHelp) Item(html, Escaped(entry.accessibleName), Escaped(entry.description));
  html += "</ul>";
  html += "<ul>";
  // The terms are listed in table order, the exact figures first and the plain sums of the fit in
  // a list of their own after them.
  for (const auto& [term, meaning] : kExactTerms) Item(html, Escaped(term), Escaped(meaning));
  html += "</ul>";
  html += "<ul>";
  for (const auto& [term, meaning] : kSummaryTerms) Item(html, Escaped(term), Escaped(meaning));
  html += "</ul>";
  // Stands after the lists as running text, because it explains one figure in whole sentences and
  // has no term to set in bold.
  html += Escaped(kConditionHelp);

  Heading(html, "Jazyk vzorců");
  // The names and rules here are typed by hand, as in the description of Edit1: a function added
  // to kFunctions must be added in both places. The letters said to be 0 are kVariableLetters
  // without X. The power example goes left to right: 2^3 is 8, and 8^2 is 64.
  html += Escaped(
      "Vzorec f(x) se píše bez mezer; na velikosti písmen nezáleží. Čísla mají desetinnou čárku nebo tečku "
      "a píší se bez semilogaritmického tvaru (místo 1e-3 pište 0.001). Proměnná je X (písmena K, N, R, S, T, "
      "Y, Z jsou vždy 0), konstanta PI. Znaménka operací + - * / ^ a závorky; ^ je mocnina. Pozor: program "
      "počítá mocniny zleva, 2^3^2 je u něj (2^3)^2 = 64, kdežto v matematice je 2^3^2 = 2^9 = 512; pište proto "
      "závorky, 2^(3^2). Znaménko + nebo - smí stát jen na začátku vzorce nebo hned za „(“. Funkce ABS, SIN, "
      "COS, TAN, ARCTAN, ARCSIN, ARCCOS, EXP, LN (přirozený logaritmus), SQR (druhá mocnina), SQRT (druhá "
      "odmocnina) a FA (faktoriál celého čísla 0 až 170); za jménem funkce následuje hned „(“. "
      "Příklady:");
  html += "<ul>";
  for (const FormulaExample& example : kFormulaExamples) {
    // The formula is escaped before the code tags go around it; escaping the whole would show the
    // tags as text.
    Item(html, "<code>" + Escaped(example.formula) + "</code>", Escaped(example.meaning));
  }
  html += "</ul>";
  // The limit is read from kMaxProgramItems, so the sentence stays true when that constant
  // changes. The joined string is a temporary, but Escaped returns a string of its own, so nothing
  // refers to it afterwards.
  html += Escaped(
      "Vzorec, který program nepřečte, se v poli f(x) po chvilce bez psaní zbarví červeně a jeho bublina "
      "řekne, na kterém znaku je chyba, co je na něm špatně a jak se to obvykle opraví. Vzorec smí mít nejvýše " +
      std::to_string(kMaxProgramItems) + " čísel, proměnných, znamének a funkcí. Časté chyby a jejich opravy:");
  html += "<ul>";
  for (const UsualMistake& mistake : kUsualMistakes) {
    // The bold term holds the wrong and the corrected formula with an arrow between them, each
    // escaped separately; the reason follows as the text.
    Item(html, "<code>" + Escaped(mistake.wrong) + "</code> → <code>" + Escaped(mistake.right) + "</code>",
         Escaped(mistake.why));
  }
  html += "</ul>";

  Heading(html, "Hlášení a co s nimi");
  html += "<ul>";
  // Messages returns its array by value; the range-based for keeps that temporary alive until the
  // loop ends.
  for (const MessageHelp& entry : Messages()) Item(html, Escaped(entry.message), Escaped(entry.remedy));
  html += "</ul>";
  html += Escaped(
      "Upozornění „Pozor: …“ v okně Výsledek aproximace a v bublině u „m. nejmenších čtverců“ říkají, kdy "
      "polynomu nelze věřit:");
  html += "<ul>";
  // A warning has no term of its own, so its list item is written directly, without the bold part
  // and colon that Item would add.
  for (const std::string_view warning : kWarningHelp) html += "<li>" + Escaped(warning) + "</li>";
  html += "</ul>";

  Heading(html, "Klávesy");
  html += "<ul>";
  // The keys come from the caller, so each front end can list its own. Unlike the page commands,
  // this section is written even for an empty span.
  for (const KeyHelp& key : keys) {
    // The place and the effect are joined into one text, so an item reads as keys, place and
    // effect, parted by colons.
    Item(html, Escaped(key.keys), Escaped(key.where) + ": " + Escaped(key.what));
  }
  html += "</ul>";
  return html;
}

}  // namespace aprox::help
