// Help for the user beside the layout: what every control of the two windows
// is called for assistive technology and what it does. On the control panel
// the description is also the control's tooltip; the plot window has no
// tooltips, so that nothing covers the picture.
#pragma once

#include <QString>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "panel_layout.h"

class QWidget;

namespace aprox::help {

struct ControlHelp {
  const char* name;            // the control's name, as in the layout
  const char* accessibleName;  // short, what a screen reader announces
  const char* description;     // what the control does
};

// clang-format off
inline constexpr std::array<ControlHelp, layout::kPanelControls.size()> kPanelHelp{{
  {"Label1", "počet bodů", "Počet bodů v tabulce, 2 až 15."},
  {"Label2", "f(x)=", "Předpis funkce f(x), jejíž graf se pro srovnání kreslí červeně."},
  {"Label3", "D(f) =", "Definiční obor funkce f: od kterého do kterého x se její graf kreslí."},
  {"Label4", "Měřítko pro graf:", "Výřez roviny, který graf ukazuje: rozsah osy x a osy y."},
  {"Label5", "Rozsah osy x", "Rozsah osy x v grafu: levý okraj x1 a pravý okraj x2."},
  {"Label6", "Rozsah osy y", "Rozsah osy y v grafu: dolní okraj y1 a horní okraj y2."},
  {"Label7", "body zadány", "Odkud se berou body: z tabulky, nebo z kliknutí myší do grafu."},
  {"Label8", "Sestroj", "Které části obrázku nakreslí tlačítko Konstrukce."},
  {"Shape1", "Barva bodů", "Zelená: zadané body, kreslené jako křížky."},
  {"Shape2", "Barva funkce", "Červená: graf zadané funkce f(x)."},
  {"Shape3", "Barva polynomu",
   "Modrá: polynom získaný metodou nejmenších čtverců. Dvojklik otevře okno Výsledek aproximace."},
  {"Label9", "stupeň polynomu", "Stupeň aproximačního polynomu, 1 až 10."},
  {"SpinEdit1", "Počet bodů",
   "Počet bodů v tabulce, 2 až 15. Změna přidá nebo skryje sloupce tabulky; "
   "hodnoty ve skrytých sloupcích zůstanou zachovány."},
  {"Button1", "Vymaž graf", "Smaže obrázek, nakreslí znovu jen osy a zapomene body zadané myší."},
  {"Button2", "Konec", "Ukončí program."},
  {"Button3", "Konstrukce",
   "Nakreslí obrázek znovu podle všech zadání: osy v měřítku pro graf a zaškrtnuté části "
   "(body, funkci, polynom)."},
  {"StringGrid1", "Tabulka bodů",
   "Tabulka bodů: v řádku x(i) jsou souřadnice x, v řádku y(i) souřadnice y.\n"
   "Desetinná čísla pište s tečkou nebo s čárkou (1.5 i 1,5).\n"
   "Text, který není číslo, je červený; Konstrukce z něj přečte jen číslo na začátku.\n"
   "Prázdná buňka bodu je také červená: Konstrukce z ní přečte 0."},
  {"Edit1", "Funkce f(x)",
   "Předpis funkce f(x); její graf se kreslí červeně v definičním oboru D(f).\n"
   "Operátory: + - * / ^ a závorky ( ).\n"
   "Znaménko + nebo - smí stát jen na začátku nebo hned za „(“.\n"
   "Funkce: ABS, SIN, COS, TAN, ARCTAN, ARCSIN, ARCCOS, EXP, LN,\n"
   "SQR (druhá mocnina), SQRT (druhá odmocnina), FA (faktoriál);\n"
   "za jménem funkce následuje hned „(“.\n"
   "Konstanta PI, proměnná X.\n"
   "Čísla s desetinnou tečkou nebo čárkou, bez exponentu.\n"
   "Bez mezer; na velikosti písmen nezáleží.\n"
   "Příklad: 0.5*X^2-SIN(2*X)+SQRT(ABS(X))"},
  {"EditDX1", "D(f) od", "Dolní mez definičního oboru D(f): od tohoto x se kreslí graf funkce. "
                         "Desetinná čísla pište s tečkou nebo s čárkou."},
  {"EditDX2", "D(f) do", "Horní mez definičního oboru D(f): do tohoto x se kreslí graf funkce. "
                         "Desetinná čísla pište s tečkou nebo s čárkou."},
  {"EditX1", "x1, levý okraj grafu", "Levý okraj grafu x1. Desetinná čísla pište s tečkou nebo s čárkou."},
  {"EditX2", "x2, pravý okraj grafu", "Pravý okraj grafu x2. Desetinná čísla pište s tečkou nebo s čárkou."},
  {"EditY1", "y1, dolní okraj grafu", "Dolní okraj grafu y1. Desetinná čísla pište s tečkou nebo s čárkou."},
  {"EditY2", "y2, horní okraj grafu", "Horní okraj grafu y2. Desetinná čísla pište s tečkou nebo s čárkou."},
  {"RadioButton1", "Body zadány tabulkou", "Konstrukce vezme body z tabulky nahoře."},
  {"RadioButton2", "Body zadány myší",
   "Body se zadávají kliknutím do grafu (kterýmkoli tlačítkem myši) a Konstrukce vezme tyto body. "
   "Musí jich být aspoň o jeden víc, než je stupeň polynomu."},
  {"CheckBox1", "Sestroj zadané body", "Nakreslí zadané body jako zelené křížky."},
  {"CheckBox2", "Sestroj zadanou funkci", "Nakreslí červeně graf funkce f(x) v definičním oboru D(f)."},
  {"CheckBox3", "Sestroj polynom metodou nejmenších čtverců",
   "Nakreslí modře polynom zvoleného stupně, který prokládá body metodou nejmenších čtverců."},
  {"SpinEdit2", "Stupeň polynomu", "Stupeň aproximačního polynomu, 1 až 10."},
}};

inline constexpr ControlHelp kPlotWindowHelp{
    "Draw2D", "Aproximace funkce polynomem", "Okno s grafem: osy, zadané body, polynom a graf funkce."};

inline constexpr std::array<ControlHelp, 2> kPlotHelp{{
  {"Panel1", "Plocha grafu", "Plocha, na které leží obrázek grafu."},
  {"Image1", "Graf",
   "Obrázek grafu, 500 × 500 bodů. Kliknutí kterýmkoli tlačítkem myši přidá bod; "
   "Ctrl+C zkopíruje obrázek do schránky."},
}};

inline constexpr ControlHelp kPanelWindowHelp{
    "Control_Panel", "Metoda nejmenších čtverců",
    "Ovládací panel: body, stupeň polynomu, funkce f(x), měřítko grafu a příkazy."};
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

// Sets the accessible name and description of the window and of each of
// its controls, found by name; with withToolTips the description is also
// the control's tooltip.
void ApplyHelp(QWidget* window, const ControlHelp& windowHelp, std::span<const ControlHelp> controls,
               bool withToolTips);

// ApplyHelp for the two main windows: on the control panel the description
// is also the tooltip.
void ApplyPanelHelp(QWidget* panel);
void ApplyPlotHelp(QWidget* plot);

// The text of a fit control after a fit: its ordinary text, then the fit in
// words, with lines too long for a tooltip broken at a space.
QString FitToolTip(std::string_view name, const std::string& fitSummary);

// After a press of "Konstrukce": once a least-squares fit has been made, the
// fit controls tell the last one in their tooltip and description. Before
// the first fit (an empty summary) they keep their ordinary text.
void ShowFitSummary(QWidget* panel, const std::string& fitSummary);

}  // namespace aprox::help
