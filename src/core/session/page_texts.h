// The texts only the web page shows: what it says when it cannot go on,
// beside a lesson's link when the page was opened from a file on disk, and
// while it computes.
#pragma once

namespace aprox {

// The page's script or its WebAssembly core failed; nothing it shows can be
// trusted any more.
inline constexpr const char* kPageFailed =
    "Ve stránce nastala vnitřní chyba a stránka nemůže dál pracovat. "
    "Načtěte ji znovu (klávesa F5); neuložená zadání se ztratí.";

// A link to a page opened from disk leads to a file of this computer.
inline constexpr const char* kLinkFromDisk =
    "Stránka je otevřená ze souboru na tomto počítači, proto odkaz otevře lekci jen tady. "
    "Aby jej otevřely i jiné počítače, vystavte stránku na webovém serveru.";

// While a press of "Konstrukce" takes longer than a moment: what the page
// says, and the button that stops the press, with its help.
inline constexpr const char* kComputing = "Počítám…";
inline constexpr const char* kAbortCaption = "Přerušit";
inline constexpr const char* kAbortHelp =
    "Zastaví výpočet. Obrázek, zadání i výsledek zůstanou, jak byly před stiskem.";

}  // namespace aprox
