// Numbers in the result sheet's HTML that never break across lines: a
// number is one word to its reader, "1.475854678205211752e-06" as much as
// "−2,5·10⁻¹⁹", yet a narrow table column or line would otherwise split it
// after its point or its exponent's sign.
#pragma once

#include <string>
#include <string_view>

namespace aprox {

// The style of an element whose content never breaks across lines.
inline constexpr std::string_view kNoBreakStyle = "white-space:nowrap";

// The text as HTML (HtmlEscaped), each number in it of more than one
// character in a span of kNoBreakStyle. A number is digits with a sign, a
// decimal point or comma, an exponent ("e-06") or a power of ten ("·10⁻¹⁹").
std::string UnbrokenNumbersHtml(std::string_view text);

}  // namespace aprox
