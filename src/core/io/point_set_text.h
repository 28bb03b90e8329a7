// The text of a point set's file. Spreadsheets save CSV in the system's
// legacy code page, which for Czech is windows-1250; lessons are always
// UTF-8 (lesson_json.h).
#pragma once

#include <string>
#include <string_view>

#include "io/read_result.h"

namespace aprox::io {

// The bytes as UTF-8 text, without a byte-order mark: as they stand when
// they are valid UTF-8 (or say so by the mark), otherwise read as
// windows-1250. Refused: what is not text at all (number_text.h), a byte the
// mark calls UTF-8 that is not, a byte windows-1250 leaves undefined.
ReadResult<std::string> PointSetText(std::string_view bytes);

}  // namespace aprox::io
