// The question before changed work is thrown away (another lesson, the end
// of the program), with its two answers.
#pragma once

namespace aprox {

inline constexpr const char* kDiscardQuestion = "Lekce obsahuje neuložené změny. Zahodit je?";
inline constexpr const char* kDiscardYes = "Ano";
inline constexpr const char* kDiscardNo = "Ne";

}  // namespace aprox
