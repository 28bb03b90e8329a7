// What every control of the windows is called for assistive technology and
// what it does. On the control panel the description is also the control's
// tooltip; the plot window has no tooltips, so that nothing covers the
// picture.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/const_text.h"
#include "base/image_size.h"
#include "base/panel_limits.h"
#include "panel/panel_layout.h"

namespace aprox::help {

struct ControlHelp {
  const char* name;            // the control's name, as in the layout
  const char* accessibleName;  // short, what a screen reader announces
  const char* description;     // what the control does
};

// The descriptions that name a bound.
inline constexpr auto kPointCountLabelHelp = Joined("Počet bodů v tabulce (", kPointCountRangeText, ").");
inline constexpr auto kPointCountHelp =
    Joined("Počet bodů v tabulce (", kPointCountRangeText,
           "). Změna přidá nebo skryje sloupce tabulky; hodnoty ve skrytých sloupcích zůstanou zachovány.");
inline constexpr auto kDegreeHelp = Joined("Stupeň aproximačního polynomu (", kDegreeRangeText, ").");
inline constexpr auto kImageHelp =
    Joined("Graf, ", kImageSizeText,
           " pixelů. Kliknutí kterýmkoli tlačítkem myši (na dotykové obrazovce klepnutí prstem) přidá bod, který "
           "Konstrukce použije, když jsou body zadány myší; Ctrl+C zkopíruje obrázek do schránky.");
inline constexpr auto kSavePictureHelp = Joined("Stáhne obrázek ", kImageSizeText, " pixelů (.png), pixel po pixelu.");

// clang-format off
inline constexpr std::array<ControlHelp, layout::kPanelControls.size()> kPanelHelp{{
  {"Label1", "počet bodů", kPointCountLabelHelp.CStr()},
  {"Label2", "f(x)=", "Předpis funkce f(x), jejíž graf se pro srovnání kreslí červeně."},
  {"Label3", "D(f) =", "Interval, na kterém se kreslí graf funkce f (program ho značí D(f)); musí celý ležet "
                          "v definičním oboru funkce f."},
  {"Label4", "Měřítko pro graf:", "Výřez roviny, který graf ukazuje: rozsah osy x a osy y."},
  {"Label5", "Rozsah osy x", "Rozsah osy x v grafu: levý okraj x1 a pravý okraj x2."},
  {"Label6", "Rozsah osy y", "Rozsah osy y v grafu: dolní okraj y1 a horní okraj y2."},
  {"Label7", "body zadány", "Odkud se berou body: z tabulky, nebo z kliknutí myší do grafu."},
  {"Label8", "Sestroj", "Které části grafu nakreslí tlačítko Konstrukce."},
  {"Shape1", "Barva bodů", "Zelená: zadané body, kreslené jako křížky."},
  {"Shape2", "Barva funkce", "Červená: graf zadané funkce f(x)."},
  {"Shape3", "Barva polynomu",
   "Modrá: polynom získaný metodou nejmenších čtverců. Dvojklik otevře okno Výsledek aproximace."},
  {"Label9", "stupeň polynomu", kDegreeHelp.CStr()},
  {"SpinEdit1", "Počet bodů", kPointCountHelp.CStr()},
  {"Button1", "Vymaž graf", "Smaže graf, nakreslí znovu jen osy a zapomene body zadané myší."},
  {"Button2", "Konec", "Ukončí program."},
  {"Button3", "Konstrukce",
   "Nakreslí graf znovu podle všech zadání: osy v měřítku pro graf a zaškrtnuté části "
   "(body, funkci, polynom)."},
  {"StringGrid1", "Tabulka bodů",
   "Tabulka bodů: v řádku x(i) jsou souřadnice x, v řádku y(i) souřadnice y.\n"
   "Desetinná čísla pište s čárkou nebo s tečkou (1,5 i 1.5).\n"
   "Text, který není číslo, je červený; Konstrukce z něj přečte jen číslo na začátku.\n"
   "Číslo mimo rozsah programu je také červené: Konstrukce ohlásí přetečení.\n"
   "Prázdná buňka bodu je růžová: Konstrukce z ní přečte 0."},
  {"Edit1", "Funkce f(x)",
   "Předpis funkce f(x); její graf se kreslí červeně na intervalu D(f).\n"
   "Znaménka operací: + - * / ^ a závorky ( ).\n"
   "Znaménko + nebo - smí stát jen na začátku nebo hned za „(“.\n"
   "Funkce: ABS, SIN, COS, TAN, ARCTAN, ARCSIN, ARCCOS, EXP, LN,\n"
   "SQR (druhá mocnina), SQRT (druhá odmocnina),\n"
   "FA (faktoriál celého čísla 0 až 170);\n"
   "za jménem funkce následuje hned „(“.\n"
   "Konstanta PI, proměnná X.\n"
   "Čísla s desetinnou čárkou nebo tečkou, bez semilogaritmického tvaru.\n"
   "Bez mezer; na velikosti písmen nezáleží.\n"
   "Příklad: 0.5*X^2-SIN(2*X)+SQRT(ABS(X))"},
  {"EditDX1", "D(f) od", "Dolní mez intervalu D(f): od tohoto x se kreslí graf funkce. "
                         "Desetinná čísla pište s čárkou nebo s tečkou."},
  {"EditDX2", "D(f) do", "Horní mez intervalu D(f): do tohoto x se kreslí graf funkce. "
                         "Desetinná čísla pište s čárkou nebo s tečkou."},
  {"EditX1", "x1, levý okraj grafu", "Levý okraj grafu x1. Desetinná čísla pište s čárkou nebo s tečkou."},
  {"EditX2", "x2, pravý okraj grafu", "Pravý okraj grafu x2. Desetinná čísla pište s čárkou nebo s tečkou."},
  {"EditY1", "y1, dolní okraj grafu", "Dolní okraj grafu y1. Desetinná čísla pište s čárkou nebo s tečkou."},
  {"EditY2", "y2, horní okraj grafu", "Horní okraj grafu y2. Desetinná čísla pište s čárkou nebo s tečkou."},
  {"RadioButton1", "Body zadány tabulkou", "Konstrukce vezme body z tabulky nahoře."},
  {"RadioButton2", "Body zadány myší",
   "Body se zadávají kliknutím do grafu (kterýmkoli tlačítkem myši, na dotykové obrazovce klepnutím prstem) "
   "a Konstrukce vezme tyto body. "
   "Musí jich být aspoň o jeden víc, než je stupeň polynomu."},
  {"CheckBox1", "Sestroj zadané body", "Nakreslí zadané body jako zelené křížky."},
  {"CheckBox2", "Sestroj zadanou funkci", "Nakreslí červeně graf funkce f(x) na intervalu D(f)."},
  {"CheckBox3", "Sestroj polynom metodou nejmenších čtverců",
   "Nakreslí modře polynom zvoleného stupně, který prokládá body metodou nejmenších čtverců."},
  {"SpinEdit2", "Stupeň polynomu", kDegreeHelp.CStr()},
}};

inline constexpr ControlHelp kPlotWindowHelp{
    "Draw2D", "Aproximace funkce polynomem", "Okno s grafem: osy, zadané body, polynom a graf funkce."};

inline constexpr std::array<ControlHelp, 2> kPlotHelp{{
  {"Panel1", "Plocha grafu", "Plocha, na které leží graf."},
  {"Image1", "Graf", kImageHelp.CStr()},
}};

inline constexpr ControlHelp kPanelWindowHelp{
    "Control_Panel", "Metoda nejmenších čtverců",
    "Ovládací panel: body, stupeň polynomu, funkce f(x), měřítko grafu a příkazy."};
// clang-format on

// The help table lists the controls in the order of the layout.
consteval bool FollowsLayout() {
  for (std::size_t i = 0; i < kPanelHelp.size(); ++i) {
    if (std::string_view(kPanelHelp[i].name) != std::string_view(layout::kPanelControls[i].name)) return false;
  }
  return true;
}
static_assert(FollowsLayout(), "every control of the panel has its help, in layout order");

// The controls whose tooltip also tells the last least-squares fit.
inline constexpr std::array<const char*, 2> kFitControls{"CheckBox3", "Shape3"};

// clang-format off
inline constexpr ControlHelp kResultWindowHelp{
    "ResultWindow", "Výsledek aproximace",
    "Okno s posledním polynomem metody nejmenších čtverců: jeho koeficienty, hodnoty v bodech, "
    "odchylky, jejich čtverce a součet čtverců odchylek."};

inline constexpr std::array<ControlHelp, 6> kResultHelp{{
  {"ResultText", "Výsledek",
   "Polynom, tabulka koeficientů, tabulka bodů s odchylkami, souhrn (součet čtverců odchylek, "
   "střední kvadratická odchylka, R²) a upozornění; pod nimi přesné řešení se správnými číslicemi vypočtených "
   "koeficientů, tabulka stupňů (kliknutí na stupeň ho nastaví a provede Konstrukci) a srovnání zadané funkce "
   "f(x) s polynomem v zadaných bodech. Text lze označit a kopírovat."},
  {"DigitChoice", "Zobrazené číslice",
   "Kolik platných číslic se u čísel výsledku zobrazí; výpočet to nemění. „Kopírovat“ zkopíruje čísla tak, "
   "jak jsou zobrazena."},
  {"CheckResiduals", "Kreslit odchylky",
   "Při každé další Konstrukci nakreslí oranžově odchylku každého bodu od polynomu: svislou úsečku "
   "od bodu k polynomu."},
  {"CheckExact", "Kreslit přesné řešení",
   "Při každé další Konstrukci nakreslí fialově přesný polynom nejmenších čtverců. Program ho počítá "
   "v racionálních číslech bez zaokrouhlování, a to z čísel tabulky tak, jak jsou zapsána: každé jako přesný "
   "desetinný zlomek (0,1 je přesně 1/10); bod zadaný kliknutím bere tak, jak ho uložil. Kde se fialová "
   "křivka liší od modré, ztratil program platné číslice zaokrouhlováním při uložení čísel a při řešení "
   "normálních rovnic."},
  {"ButtonCopy", "Kopírovat",
   "Zkopíruje celý výsledek do schránky jako text; tabulky mají sloupce oddělené tabulátorem, "
   "takže se dají vložit do tabulkového procesoru."},
  {"ButtonUse", "Použít jako f(x)",
   "Zapíše polynom do pole f(x), interval D(f) nastaví na rozsah osy x grafu a zaškrtne "
   "„zadanou funkci“. Po změně stupně a nové Konstrukci lze nový polynom (modrý) srovnat se starým "
   "(červeným)."},
}};

// The condition number of the result window, in one sentence.
inline constexpr std::string_view kConditionHelp =
    "Číslo podmíněnosti κ matice soustavy normálních rovnic udává, až kolikrát se při jejich řešení může "
    "zvětšit relativní chyba: z asi 19 platných číslic, se kterými program počítá, se může ztratit až asi "
    "log₁₀ κ číslic, takže při log₁₀ κ kolem 19 a více nemusí být ve vypočtených koeficientech správně ani jedna "
    "číslice. Je to horní odhad: obvykle se ztratí méně. Upozornění „Pozor“ uvádí číslo podmíněnosti odhadem "
    "na dvě platné číslice, spočítané ze zaokrouhlené soustavy; přesné řešení uvádí přesné číslo podmíněnosti.";

inline constexpr ControlHelp kHelpWindowHelp{
    "HelpWindow", "Nápověda", "Okno s nápovědou: co program dělá, ovládací prvky, jazyk vzorců, hlášení a klávesy."};

inline constexpr std::array<ControlHelp, 1> kHelpHelp{{
  {"HelpText", "Text nápovědy", "Text nápovědy. Lze jej označit a kopírovat."},
}};
// clang-format on

// The description of the panel's control of that name; empty for no such
// control.
std::string_view PanelDescription(std::string_view name);

// The description of the panel's control of that name with the note of its
// mark first, on a line of its own; the description alone when there is no
// note. The tooltip of a marked control says the same.
std::string NotedDescription(std::string_view name, std::string_view note);

// clang-format off
// The web page's own commands, beside the panel's controls.
inline constexpr std::array<ControlHelp, 8> kPageCommandHelp{{
  {"OpenFile", "Otevřít…",
   "Otevře lekci (.json) nebo body (.csv) a jednou provede Konstrukci. Soubor lze také přetáhnout na stránku."},
  {"SaveLesson", "Uložit lekci", "Stáhne lekci (.json): body a všechna zadání."},
  {"SavePoints", "Uložit body", "Stáhne body tabulky (.csv)."},
  {"SavePicture", "Uložit obrázek", kSavePictureHelp.CStr()},
  {"LessonLink", "Odkaz na lekci",
   "Zkopíruje odkaz, který tuto lekci otevře a nakreslí. Celá lekce je zapsaná v odkazu; stránka nic "
   "neposílá na server."},
  {"ShowResult", "Výsledek aproximace", "Otevře okno Výsledek aproximace (F2)."},
  {"SaveReport", "Uložit zprávu",
   "Stáhne zprávu o posledním polynomu (.json): přesné řešení, správné číslice, rozdíl křivek v pixelech, "
   "číslo podmíněnosti a tabulku stupňů. Stejnou zprávu zapíše program spuštěný z příkazové řádky s volbou "
   "--report."},
  {"HelpLink", "Nápověda", "Otevře tuto nápovědu (F1)."},
}};
// clang-format on

// The tooltip and description of a fit control: its ordinary text, then
// the last fit in words (Session::FitSummary), with lines too long for a
// tooltip broken at a space; the ordinary text alone while there is no fit.
std::string FitToolTip(std::string_view name, std::string_view fitSummary);

}  // namespace aprox::help
