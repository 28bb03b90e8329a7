// Texts of numbers as files and the clipboard carry them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace aprox::io {

// The text without spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

// Whether the whole text is one number as the panel reads it: an optional
// sign, digits with an optional "." fraction (or "." and digits), an
// optional exponent.
bool IsNumberText(std::string_view text);

// The text with every decimal comma turned into a decimal point.
std::string WithDecimalPoints(std::string_view text);
// The text with every decimal point turned into a decimal comma.
std::string WithDecimalCommas(std::string_view text);

// The 1-based line of the first byte that is not part of valid UTF-8, or 0
// when the whole text is valid.
std::size_t FirstBadUtf8Line(std::string_view text);

// What keeps the bytes from being text at all; empty when nothing does: a
// picture, a document or an archive known by its first bytes (a
// spreadsheet's workbook among them), a text in UTF-16 (with or without a
// byte-order mark), other binary data (as many zero bytes), or a NUL byte,
// with its line (a reader would stop there and never see what follows).
std::string NotTextProblem(std::string_view bytes);

// What keeps the bytes from being read as UTF-8 text, with the line where
// that shows; empty when nothing does: what NotTextProblem finds, a byte
// that is not part of valid UTF-8.
std::string EncodingProblem(std::string_view bytes);

// The 1-based line that holds the byte at offset.
std::size_t LineOfOffset(std::string_view text, std::size_t offset);

// The text without a leading UTF-8 byte-order mark.
std::string_view WithoutBom(std::string_view text);

}  // namespace aprox::io
