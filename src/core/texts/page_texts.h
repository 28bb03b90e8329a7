// The texts only the web page shows: what it says when it cannot go on,
// beside a lesson's link when the page was opened from a file on disk, and
// while it computes; the captions and names of its own elements.
#pragma once

#include <array>

#include "texts/window_texts.h"

namespace aprox {

// The page's script or its WebAssembly core failed; nothing it shows can be
// trusted any more.
inline constexpr const char* kPageFailed =
    "Na stránce nastala vnitřní chyba a stránka nemůže dál pracovat. "
    "Načtěte ji znovu (klávesa F5); neuložená zadání se ztratí.";

// A link to a page opened from disk leads to a file of this computer.
inline constexpr const char* kLinkFromDisk =
    "Stránka je otevřená ze souboru na tomto počítači, proto odkaz otevře lekci jen tady. "
    "Aby jej otevřely i jiné počítače, vystavte stránku na webovém serveru.";

// While a press of "Konstrukce" takes longer than a moment: what the page
// says, and the button that stops the press, with its help.
inline constexpr const char* kComputing = "Počítá se…";
inline constexpr const char* kAbortCaption = "Přerušit";
inline constexpr const char* kAbortHelp =
    "Zastaví výpočet. Obrázek, zadání i výsledek zůstanou takové, jaké byly před stiskem tlačítka Konstrukce "
    "nebo před otevřením lekce.";

// An element of the page, by its id, and its text.
struct PageText {
  const char* id;
  const char* text;
};

// The captions of the page's elements beside the control panel's: the
// buttons of the files and windows, the result's and the help's windows,
// the message box's button and the page after "Konec".
inline constexpr std::array<PageText, 19> kPageCaptions{{
    {"OpenFile", "Otevřít…"},
    {"SaveLesson", "Uložit lekci"},
    {"SavePoints", "Uložit body"},
    {"SavePicture", "Uložit obrázek"},
    {"LessonLink", "Odkaz na lekci"},
    {"ShowResult", help::kResultWindowTitle},
    {"HelpLink", "Nápověda (F1)"},
    {"LinkStatus", "Odkaz na lekci je ve schránce."},
    {"ResultCaption", help::kResultWindowTitle},
    {"CheckResidualsCaption", help::kResidualsCaption},
    {"CheckExactCaption", help::kExactCaption},
    {"ButtonCopy", help::kCopyCaption},
    {"ButtonUse", help::kUseAsFunctionCaption},
    {"SaveReport", "Uložit zprávu"},
    {"ResultClose", "Zavřít"},
    {"HelpCaption", help::kHelpWindowTitle},
    {"HelpClose", "Zavřít"},
    {"MessageOK", "OK"},
    {"EndedText", "Program skončil. Znovu jej spustíte obnovením stránky."},
}};
// The same of elements that screen readers name but show no caption.
inline constexpr std::array<PageText, 3> kPageNames{{
    {"Tools", "Soubory a okna"},
    {"OpenFileInput", "Otevřít soubor s lekcí nebo s body"},
    {"LinkText", "Odkaz na lekci"},
}};
// A cell of the point table as screen readers name it: by its row, then
// the point's number.
inline constexpr std::array<const char*, 2> kCellNames{"x bodu ", "y bodu "};

}  // namespace aprox
