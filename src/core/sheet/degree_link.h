// The result sheet's degrees are links (kDegreeLink and the degree) that
// choose the degree; a front end reads the link it was given here.
#pragma once

#include <optional>
#include <string_view>

namespace aprox {

// The degree a link of the sheet chooses; none for any other link.
std::optional<int> DegreeOfLink(std::string_view link);

}  // namespace aprox
