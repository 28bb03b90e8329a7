/*
 * Hands whole files as byte strings to ReadPointSet and checks either the points it returns or the
 * exact Czech message it refuses with, then checks the text WritePointSet makes and reads it back.
 * Two parameterized suites hold the reading cases: a GoodFile pairs bytes with the expected cells,
 * a BadFile pairs them with an error. Cells are compared as texts, not as numbers, so "1e3" has to
 * stay "1e3" while a decimal comma has to become a point. Each case brings its own input, so no
 * test depends on another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/point_set_csv.h"

namespace aprox::io {
namespace {

std::string Repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

struct GoodFile {
  // Becomes part of the test's name through the lambda that ends the instantiation, so it has to
  // be unique in the suite and made of letters, digits and underscores, as GoogleTest requires.
  const char* name;
  std::string bytes;
  // The expected cells in file order, without the header and with a decimal point even where the
  // file has a comma: "-0,5;1e3" is expected as "-0.5" and "1e3".
  std::vector<TableCell> points;
};

class ReadsPointSet : public ::testing::TestWithParam<GoodFile> {};

TEST_P(ReadsPointSet, EveryPointAsTableTexts) {
  const ReadResult<std::vector<TableCell>> read = ReadPointSet(GetParam().bytes);
  ASSERT_TRUE(read.Ok()) << read.error;
  // Fatal on a mismatch, because the loop runs to the number of points read and would index past
  // the expected ones if there were more.
  ASSERT_EQ(read.value.size(), GetParam().points.size());
  for (std::size_t i = 0; i < read.value.size(); ++i) {
    EXPECT_EQ(read.value[i].x, GetParam().points[i].x) << i;
    EXPECT_EQ(read.value[i].y, GetParam().points[i].y) << i;
  }
}

// A comma is a decimal mark where semicolons or tabs separate the fields, and the separator itself
// in "1,2\n.5,-3.\n", which gives (1, 2) and (.5, -3.). Literals are split after some escapes
// because a hex escape takes every hex digit that follows: "\xC8as" would be read as \xC8a. The
// last case has fifteen points, the most the reader accepts.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadsPointSet,
    ::testing::Values(
        GoodFile{"semicolons_header", "x;y\n-2;5.1\n-1;1.9\n", {{"-2", "5.1"}, {"-1", "1.9"}}},
        GoodFile{"decimal_commas", "1,5;2,25\n-0,5;1e3\n", {{"1.5", "2.25"}, {"-0.5", "1e3"}}},
        GoodFile{"tabs_crlf_bom", "\xEF\xBB\xBFx\ty\r\n1\t2\r\n3,5\t4\r\n", {{"1", "2"}, {"3.5", "4"}}},
        GoodFile{"commas", "1,2\n.5,-3.\n", {{"1", "2"}, {".5", "-3."}}},
        // As a Czech spreadsheet saves it, in windows-1250: "Čas [s];Teplota [°C]".
        GoodFile{"windows_1250_czech_header",
                 "\xC8"
                 "as [s];Teplota [\xB0"
                 "C]\r\n0,5;20,3\r\n1,5;-21,75\r\n",
                 {{"0.5", "20.3"}, {"1.5", "-21.75"}}},
        // Fields in quotes, as spreadsheets write them: a decimal comma
        // inside quotes whatever the separator.
        GoodFile{"quoted_fields_semicolons",
                 "\"x\";\"y\"\n\"1,5\";\"2\"\n\"-3\"; \"4,25\" \n",
                 {{"1.5", "2"}, {"-3", "4.25"}}},
        GoodFile{
            "quoted_fields_commas", "\"x\",\"y\"\r\n\"1,5\",\"2\"\r\n3,\"4,25\"\r\n", {{"1.5", "2"}, {"3", "4.25"}}},
        GoodFile{"quoted_fields_tabs", "\"1,5\"\t2\n3\t\"4\"\n", {{"1.5", "2"}, {"3", "4"}}},
        GoodFile{"blank_lines_and_spaces", "\n  \nčas ; výška\n\n 1 ; 2 \n\n3;4", {{"1", "2"}, {"3", "4"}}},
        GoodFile{"fifteen_points",
                 "0;0\n1;1\n2;2\n3;3\n4;4\n5;5\n6;6\n7;7\n8;8\n9;9\n10;10\n11;11\n12;12\n13;13\n14;14\n",
                 {{"0", "0"},
                  {"1", "1"},
                  {"2", "2"},
                  {"3", "3"},
                  {"4", "4"},
                  {"5", "5"},
                  {"6", "6"},
                  {"7", "7"},
                  {"8", "8"},
                  {"9", "9"},
                  {"10", "10"},
                  {"11", "11"},
                  {"12", "12"},
                  {"13", "13"},
                  {"14", "14"}}}),
    [](const auto& param) { return std::string(param.param.name); });

struct BadFile {
  const char* name;
  // A literal converted to std::string ends at its first NUL, so a case that needs the bytes after
  // one passes a length: 17 keeps the "5;6\n" that follows the NUL in bytes_after_nul.
  std::string bytes;
  const char* error;
};

class RefusesPointSet : public ::testing::TestWithParam<BadFile> {};

TEST_P(RefusesPointSet, WithTheLineAndWhatIsWrong) {
  const ReadResult<std::vector<TableCell>> read = ReadPointSet(GetParam().bytes);
  EXPECT_EQ(read.error, GetParam().error);
  EXPECT_TRUE(read.value.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusesPointSet,
    ::testing::Values(
        // Text that is not UTF-8 reads as windows-1250, unless its mark says
        // UTF-8 or the byte means nothing there.
        BadFile{"windows_1250_letter_shown", "x;y\n1;2\n3;\xE9\x9A\n",
                "řádek 3: místo dvou čísel (x a y) je tu „3;éš“"},
        BadFile{"overlong_utf8_after_mark", "\xEF\xBB\xBF\xC0\xAF;1\n", "řádek 1: text není v kódování UTF-8"},
        BadFile{"undefined_in_windows_1250", "x;y\n1;2\n3;\xE9\x81\n",
                "řádek 3: text není v kódování UTF-8 ani windows-1250"},
        BadFile{"bytes_after_nul", std::string("x;y\n1;2\n3;4\0\n5;6\n", 17), "řádek 3: v textu je nulový bajt"},
        BadFile{"doubled_quotes_are_no_number", "\"1\"\"5\";2\n3;4\n",
                "řádek 1: místo dvou čísel (x a y) je tu „\"1\"\"5\";2“"},
        // Files that are no text say what they are.
        BadFile{"png_picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "je to obrázek PNG, ne text"},
        BadFile{"xlsx_workbook", std::string("PK\x03\x04\x14\0\x06\0\x08\0", 10),
                "je to sešit tabulkového procesoru (.xlsx, .ods) nebo jiný archiv ZIP, ne text; body ze sešitu uložte "
                "jako CSV"},
        BadFile{
            "xls_workbook", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10),
            "je to sešit .xls nebo jiný dokument starého binárního formátu, ne text; body ze sešitu uložte jako CSV"},
        BadFile{"jpeg_picture", "\xFF\xD8\xFF\xE0", "je to obrázek JPEG, ne text"},
        BadFile{"gif_picture", "GIF89a\x01", "je to obrázek GIF, ne text"},
        BadFile{"pdf_document", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n", "je to dokument PDF, ne text"},
        BadFile{"gzip_archive", std::string("\x1F\x8B\x08\0", 4), "je to archiv gzip, ne text"},
        BadFile{"binary_data",
                std::string("\x7F"
                            "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                            16),
                "soubor není text, jsou v\u00A0něm binární data"},
        BadFile{"text_in_data", "x;y\n1;2\n3;abc\n", "řádek 3: místo dvou čísel (x a y) je tu „3;abc“"},
        BadFile{"three_fields", "1;2;3\n4;5\n", "řádek 1: místo dvou čísel (x a y) je tu „1;2;3“"},
        BadFile{"one_field", "1;2\n\n4\n", "řádek 3: místo dvou čísel (x a y) je tu „4“"},
        BadFile{"empty_field", "1;2\n;5\n", "řádek 2: místo dvou čísel (x a y) je tu „;5“"},
        BadFile{"comma_with_comma_separator", "1,5,2\n", "řádek 1: místo dvou čísel (x a y) je tu „1,5,2“"},
        BadFile{"second_header", "x;y\nx;y\n1;2\n", "řádek 2: místo dvou čísel (x a y) je tu „x;y“"},
        BadFile{"sixteen_points", Repeated("1;2\n", 15) + "\n3;4\n", "řádek 17: bodů je víc než 15"},
        BadFile{"one_point", "x;y\n1;2\n", "soubor má méně než 2 body"},
        BadFile{"empty", "", "soubor má méně než 2 body"},
        BadFile{"too_large", std::string(1024 * 1024 + 1, '\n'), "soubor je větší než 1\u00A0MB"},
        BadFile{"old_mac_line_ends", "x;y\r1;2\r3;4\r",
                "řádek 1: řádky končí znakem CR jako ve starých souborech z Macu, program čte konce řádků LF nebo CR "
                "LF"},
        BadFile{"utf16_without_mark",
                std::string("x\0;\0y\0\n\0"
                            "1\0;\0"
                            "2\0\n\0",
                            16),
                "soubor je v\u00A0kódování UTF-16; uložte ho v\u00A0kódování UTF-8 (body ze sešitu jako CSV UTF-8)"},
        BadFile{"utf16_with_mark", "\xFF\xFEx\0;\0y\0",
                "soubor je v\u00A0kódování UTF-16; uložte ho v\u00A0kódování UTF-8 (body ze sešitu jako CSV UTF-8)"},
        // Quoted text cannot reach a terminal as its control sequences.
        BadFile{"control_characters_shown", "x;y\n1;\x1B]0;title\x07\x1B[2J\xC2\x9B\n",
                "řádek 2: místo dvou čísel (x a y) je tu „1;\\x1B]0;title\\x07\\x1B[2J\\u{009B}“"},
        BadFile{"number_longer_than_an_edit", "1;" + std::string(32768, '1') + "\n2;3\n",
                "řádek 1: číslo je delší než 32\u202F767 znaků"}),
    [](const auto& param) { return std::string(param.param.name); });

// Decimal commas, as a Czech spreadsheet reads numbers.
TEST(WritePointSet, HeaderThenOneLinePerPointWithDecimalCommas) {
  // Cells go in with either decimal mark and with spaces around the number. The spaces are dropped
  // and "0.5 " is written as "0,5", while the exponent in " 1e3" is kept.
  const ReadResult<std::string> written = WritePointSet({{"-2", "5,1"}, {" 1e3", "0.5 "}});
  ASSERT_TRUE(written.Ok());
  EXPECT_EQ(written.value, "x;y\n-2;5,1\n1e3;0,5\n");
  // The semicolon between the fields lets the reader take the commas as decimal marks, so "5,1"
  // comes back as "5.1".
  const ReadResult<std::vector<TableCell>> read = ReadPointSet(written.value);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.value[0].y, "5.1");
  EXPECT_EQ(read.value[1].x, "1e3");
}

// The message counts points from 1. An empty cell is refused, and so is "1;2", whose semicolon
// would make three fields of the written line.
TEST(WritePointSet, RefusesACellThatIsNotANumberNamingThePoint) {
  EXPECT_EQ(WritePointSet({{"1", "2"}, {"", "3"}}).error, "bod 2 nemá v tabulce dvě čísla");
  EXPECT_EQ(WritePointSet({{"1;2", "2"}}).error, "bod 1 nemá v tabulce dvě čísla");
}

}  // namespace
}  // namespace aprox::io
