// The question before changed work is thrown away (another lesson, the end
// of the program), with its two answers.
#pragma once

namespace aprox {

inline constexpr const char* kDiscardQuestion = "Lekce obsahuje neuložené změny. Chcete je zahodit?";
inline constexpr const char* kDiscardYes = "Zahodit";
inline constexpr const char* kDiscardNo = "Zrušit";

}  // namespace aprox
