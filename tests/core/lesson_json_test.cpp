/*
 * Checks the JSON form of a lesson from both sides: ReadLesson against tables of files it must
 * accept or refuse, and WriteLesson against exact text and against the reader. An accepted file is
 * judged by applying its change to StartUpLesson and comparing the two with SameLesson, so a key
 * that the file leaves out must keep its start-up value. A refused file is judged by its whole
 * Czech message, which names a place in the text or a key path. The writing tests feed their
 * output or their refused texts back to ReadLesson, so the limits of the two sides cannot drift
 * apart unnoticed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/startup_inputs.h"
#include "io/lesson_json.h"

namespace aprox::io {
namespace {

// Builds texts at the edge of a limit. The count is of copies, not bytes: 32767 copies of "é" are
// 32767 characters but 65534 bytes in UTF-8. A count of zero or less gives an empty text.
std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

struct GoodLesson {
  // Becomes the last part of the test's name, so within a suite it must be unique and made of
  // ASCII letters, digits and underscores, or GoogleTest rejects it.
  const char* name;
  std::string bytes;
  // The start-up lesson changed as the file says.
  std::function<void(Lesson&)> change;
};

class ReadsLesson : public ::testing::TestWithParam<GoodLesson> {};

// The ASSERT stops the test on a refused file, so its error is printed instead of a misleading
// difference between lessons.
TEST_P(ReadsLesson, NamedKeysOverTheStartUpPanel) {
  const ReadResult<Lesson> read = ReadLesson(GetParam().bytes);
  ASSERT_TRUE(read.Ok()) << read.error;
  Lesson expected = StartUpLesson();
  GetParam().change(expected);
  EXPECT_TRUE(SameLesson(read.value, expected));
}

// Cases with plain keys use raw strings. Those that need a byte escape or a repeated part are
// built from ordinary literals, because a raw string would pass \xEF on as four characters.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadsLesson,
    ::testing::Values(
        GoodLesson{"empty_object", "{}", [](Lesson&) {}},
        GoodLesson{"every_key",
                   R"j({"aproximace": 1, "formula": "sin(x)", "domain": ["-1", "2,5"],
                       "window": {"x": ["-4", "4"], "y": ["-2", "2"]}, "pointCount": 3, "degree": 1,
                       "table": [["1", "2"], ["3", "4"], ["5", "6"], ["7", "hidden"]],
                       "draw": {"points": false, "function": false, "fit": true, "residuals": true},
                       "input": "mouse", "clicked": [[0, 0.007999999999999773], [-1.5, 2]]})j",
                   [](Lesson& l) {
                     PanelInputs& p = l.panel;
                     p.formula = "sin(x)";
                     p.domainFrom = "-1";
                     // Panel bounds are kept as the text typed, so the decimal comma must come
                     // through unchanged rather than be turned into a number or a point.
                     p.domainTo = "2,5";
                     p.windowX1 = "-4";
                     p.windowX2 = "4";
                     p.windowY1 = "-2";
                     p.windowY2 = "2";
                     // The count is smaller than the four rows of the table below. The reader must
                     // keep both as given and not cut the table to the count.
                     p.pointCount = 3;
                     p.degree = 1;
                     // The fourth row lies beyond pointCount and one of its cells is no number.
                     // Both must survive, since cells are texts and reading does not check that
                     // they can be parsed.
                     p.table = {{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "hidden"}};
                     p.drawPoints = false;
                     p.drawFunction = false;
                     p.drawFit = true;
                     p.drawResiduals = true;
                     p.mouseMode = true;
                     // Clicked points are JSON numbers, unlike the quoted texts of the panel. The
                     // long fraction shows whether the digits are carried through to the double.
                     l.clicked = {{0, 0.007999999999999773}, {-1.5, 2}};
                   }},
        GoodLesson{"unknown_keys_ignored", R"j({"later": {"deep": [1]}, "degree": 10, "window": {"z": 1}})j",
                   [](Lesson& l) { l.panel.degree = 10; }},
        GoodLesson{"part_of_a_group", "\xEF\xBB\xBF{\"window\": {\"y\": [\"0\", \"9\"]}, \"draw\": {\"fit\": true}}",
                   [](Lesson& l) {
                     // The file starts with the three bytes of a UTF-8 byte order mark, which must
                     // be skipped. It gives just "y" of the window and "fit" of the drawing, so
                     // the x bounds and the other switches stay at their start-up values: a group
                     // is merged key by key, not replaced.
                     l.panel.windowY1 = "0";
                     l.panel.windowY2 = "9";
                     l.panel.drawFit = true;
                   }},
        GoodLesson{"empty_table", R"j({"table": [], "pointCount": 15, "input": "table"})j",
                   [](Lesson& l) {
                     // An empty list is not the same as a missing key: it removes the start-up
                     // rows, while leaving "table" out would keep them. A pointCount of 15 beside
                     // no rows is accepted, so the two are not checked against each other.
                     l.panel.table.clear();
                     l.panel.pointCount = 15;
                   }},
        // An unknown key is ignored whatever it holds: numbers beyond any
        // real, many values.
        GoodLesson{"unknown_key_holds_anything",
                   R"j({"later": [null, 1e999, {"a": 1, "b": -1e400}, null, [[], {}]], "degree": 3,
                       "draw": {"later": 1E+400, "fit": true}, "clicked": [[1, 2]] , "next": null})j",
                   [](Lesson& l) {
                     // The huge numbers stand under ignored keys, at the top and inside "draw",
                     // and must not stop the known keys around them from being read. The same kind
                     // of number inside "clicked" is refused, as clicked_infinite shows.
                     l.panel.degree = 3;
                     l.panel.drawFit = true;
                     l.clicked = {{1, 2}};
                   }},
        GoodLesson{"clicked_801", "{\"clicked\": [" + Repeated("[1, 2], ", 800) + "[3, 4]]}",
                   [](Lesson& l) {
                     // The 800 repeated pairs and the closing [3, 4] make 801, the longest list
                     // allowed. One more repeat gives the refused clicked_802.
                     l.clicked.assign(800, {1, 2});
                     l.clicked.push_back({3, 4});
                   }},
        GoodLesson{"tiny_number_reads_as_zero", R"j({"later": 1e999, "clicked": [[1e-999, -0.5e-400]]})j",
                   [](Lesson& l) {
                     // A number too small for a double becomes zero and is no error, while one too
                     // large is refused if the lesson uses it.
                     l.clicked = {{0, 0}};
                   }},
        // An edit holds 32767 characters, however many bytes they take.
        GoodLesson{"longest_formula_of_two_byte_letters", "{\"formula\": \"" + Repeated("é", 32767) + "\"}",
                   [](Lesson& l) { l.panel.formula = Repeated("é", 32767); }}),
    [](const auto& param) { return std::string(param.param.name); });

struct BadLesson {
  const char* name;
  // A std::string and not a C string, because some cases hold NUL bytes. Those are built with an
  // explicit length, which must be counted again when the text changes: 13 bytes of object, the
  // NUL and 22 bytes after it make 36.
  std::string bytes;
  const char* error;
};

class RefusesLesson : public ::testing::TestWithParam<BadLesson> {};

// Compares the message alone, letter by letter, so any rewording, quotation marks and no-break
// spaces included, has to be made here too.
TEST_P(RefusesLesson, NamingTheLineOrTheKey) { EXPECT_EQ(ReadLesson(GetParam().bytes).error, GetParam().error); }

// Columns count characters from 1, not bytes: in "unclosed" the line with "ž" is 16 characters
// long, so the fault is at column 17 although the letter takes two bytes. Where two rules are
// broken, the expected message also fixes their order: too_large has a formula far over 32767
// characters, yet the file's size must be reported. In long_formula_of_emoji, 16384 characters at
// two places each make 32768, one over the limit. Both ends of pointCount are tried from outside,
// with 1 and 16.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusesLesson,
    ::testing::Values(
        // A syntax error is where the fault is: a missing comma after the
        // value before it, an unclosed file after its last value.
        BadLesson{"missing_comma", "{\n  \"degree\": 2,\n  \"formula\": \"x\"\n  \"input\": \"table\"\n}",
                  "řádek 3, sloupec 17: chybný zápis JSON"},
        BadLesson{"cut_short", "{\"table\": [[\"1\", ", "řádek 1, sloupec 17: chybný zápis JSON"},
        BadLesson{"unclosed", "{\n  \"formula\": \"ž\"\n\n", "řádek 2, sloupec 17: chybný zápis JSON"},
        BadLesson{"trailing_comma", "{\"degree\": 2,\n}", "řádek 1, sloupec 14: chybný zápis JSON"},
        BadLesson{"bad_literal", "{\"draw\": {\"fit\": tru}}", "řádek 1, sloupec 21: chybný zápis JSON"},
        BadLesson{"line_end_in_text", "{\"formula\":\n \"x\n\"}", "řádek 2, sloupec 4: chybný zápis JSON"},
        BadLesson{"empty", "", "řádek 1, sloupec 1: chybný zápis JSON"},
        BadLesson{"utf16_without_mark", std::string("{\0}\0", 4),
                  "soubor je v\u00A0kódování UTF-16; uložte ho v\u00A0kódování UTF-8 (body ze sešitu jako CSV UTF-8)"},
        BadLesson{"duplicate_key", R"j({"degree": 2, "formula": "x", "degree": 3})j",
                  "klíč „degree“: je v souboru dvakrát"},
        BadLesson{"duplicate_inner_key", R"j({"window": {"x": ["1", "2"], "y": ["1", "2"], "x": ["0", "1"]}})j",
                  "klíč „window.x“: je v souboru dvakrát"},
        // A key twice is refused also where the reader ignores it.
        BadLesson{"duplicate_unknown_key", R"j({"zz":1,"zz":2})j", "klíč „zz“: je v souboru dvakrát"},
        BadLesson{"duplicate_unknown_key_in_draw", R"j({"draw": {"fit": true, "zz": 1, "zz": 2}})j",
                  "klíč „draw.zz“: je v souboru dvakrát"},
        BadLesson{"duplicate_key_under_unknown_key", R"j({"later": [null, {"a": 1, "b": [{}], "a": 2}]})j",
                  "klíč „later[1].a“: je v souboru dvakrát"},
        BadLesson{"duplicate_key_shown_harmlessly", R"j({"table": [{"\u001b]0;x\u0007": 1, "\u001b]0;x\u0007": 1}]})j",
                  "klíč „table[0].\\x1B]0;x\\x07“: je v souboru dvakrát"},
        // The parser would end the file at the NUL and never see the rest.
        BadLesson{"bytes_after_nul", std::string("{\"degree\": 2}\0garbage {\"degree\": 99}", 36),
                  "řádek 1: v textu je nulový bajt"},
        BadLesson{"not_utf8", "{\n\"formula\": \"\xFF\"}", "řádek 2: text není v kódování UTF-8"},
        BadLesson{"not_an_object", "[1, 2]", "soubor nemá podobu objektu JSON { ... }"},
        BadLesson{"too_deep", "{\"a\": [[[[[[[[[[1]]]]]]]]]]}", "hodnoty jsou vnořené příliš hluboko"},
        BadLesson{"newer_version", R"j({"aproximace": 2})j",
                  "klíč „aproximace“: soubor je z novější verze programu (formát 2), otevře ho jen novější verze"},
        BadLesson{"version_zero", R"j({"aproximace": 0})j", "klíč „aproximace“: má být číslo verze formátu (1)"},
        BadLesson{"formula_number", R"j({"formula": 3})j", "klíč „formula“: má být text v uvozovkách"},
        BadLesson{"domain_one_text", R"j({"domain": ["1"]})j", "klíč „domain“: má být dvojice textů [\"od\", \"do\"]"},
        BadLesson{"window_number", R"j({"window": {"x": ["1", 2]}})j", "klíč „window.x[1]“: má být text v uvozovkách"},
        BadLesson{"window_array", R"j({"window": []})j", "klíč „window“: má být objekt s klíči \"x\" a \"y\""},
        BadLesson{"point_count_16", R"j({"pointCount": 16})j", "klíč „pointCount“: má být celé číslo od 2 do 15"},
        BadLesson{"point_count_1", R"j({"pointCount": 1})j", "klíč „pointCount“: má být celé číslo od 2 do 15"},
        BadLesson{"point_count_real", R"j({"pointCount": 5.0})j", "klíč „pointCount“: má být celé číslo od 2 do 15"},
        BadLesson{"degree_negative", R"j({"degree": -3})j", "klíč „degree“: má být celé číslo od 1 do 10"},
        BadLesson{"degree_huge", R"j({"degree": 18446744073709551615})j",
                  "klíč „degree“: má být celé číslo od 1 do 10"},
        BadLesson{"table_cell_number", R"j({"table": [["1", "2"], ["3", 4]]})j",
                  "klíč „table[1][1]“: má být text v uvozovkách"},
        BadLesson{"table_triple", R"j({"table": [["1", "2", "3"]]})j",
                  "klíč „table[0]“: má být dvojice textů [\"x\", \"y\"]"},
        BadLesson{"table_sixteen",
                  R"j({"table": [["1","1"],["1","1"],["1","1"],["1","1"],["1","1"],["1","1"],["1","1"],["1","1"],
                                ["1","1"],["1","1"],["1","1"],["1","1"],["1","1"],["1","1"],["1","1"],["1","1"]]})j",
                  "klíč „table“: má být seznam nejvýše 15 dvojic [\"x\", \"y\"]"},
        BadLesson{"draw_text", R"j({"draw": {"fit": "yes"}})j", "klíč „draw.fit“: má být true nebo false"},
        BadLesson{"residuals_number", R"j({"draw": {"residuals": 1}})j",
                  "klíč „draw.residuals“: má být true nebo false"},
        BadLesson{"input_other", R"j({"input": "keyboard"})j", "klíč „input“: má být \"table\" nebo \"mouse\""},
        BadLesson{"clicked_text", R"j({"clicked": [[1, "2"]]})j", "klíč „clicked[0][1]“: má být číslo"},
        BadLesson{"clicked_infinite", R"j({"later": null, "clicked": [[0, 1], [-2e308, 0]]})j",
                  "klíč „clicked[1][0]“: číslo je pro program příliš velké"},
        // Only as much of a list is kept as shows it is too long.
        BadLesson{"clicked_802", "{\"clicked\": [" + Repeated("[1, 2], ", 801) + "[3, 4]]}",
                  "klíč „clicked“: má být seznam nejvýše 801 dvojic čísel [x, y]"},
        BadLesson{"clicked_single", R"j({"clicked": [[1]]})j", "klíč „clicked[0]“: má být dvojice čísel [x, y]"},
        BadLesson{"long_formula", "{\"formula\": \"" + std::string(32768, 'x') + "\"}",
                  "klíč „formula“: text je delší než 32\u202F767 znaků"},
        // A character beyond U+FFFF takes two of an edit's places.
        BadLesson{"long_formula_of_emoji", "{\"formula\": \"" + Repeated("😀", 16384) + "\"}",
                  "klíč „formula“: text je delší než 32\u202F767 znaků"},
        BadLesson{"too_large", "{\"formula\": \"" + std::string(1024 * 1024, 'x') + "\"}",
                  "soubor je větší než 1\u00A0MB"}),
    [](const auto& param) { return std::string(param.param.name); });

// Compares the output byte for byte: key order, two-space indents, an empty list on one line and
// the line end after the last brace. A change to the start-up lesson shows up here as well.
TEST(WriteLesson, EveryKeyInTheOrderOfThePanel) {
  EXPECT_EQ(WriteLesson(StartUpLesson()).value,
            R"j({
  "aproximace": 1,
  "formula": "1.00*x^2-0.02*x+1.00",
  "domain": [
    "-3",
    "3"
  ],
  "window": {
    "x": [
      "-3",
      "3"
    ],
    "y": [
      "-1",
      "6"
    ]
  },
  "pointCount": 5,
  "degree": 2,
  "table": [
    [
      "-2",
      "5.1"
    ],
    [
      "-1",
      "1.9"
    ],
    [
      "0",
      "1.1"
    ],
    [
      "1",
      "2.1"
    ],
    [
      "2",
      "4.9"
    ]
  ],
  "draw": {
    "points": true,
    "function": true,
    "fit": false,
    "residuals": false
  },
  "input": "table",
  "clicked": []
}
)j");
}

TEST(WriteLesson, ReadsBackAsTheSameLesson) {
  Lesson lesson = StartUpLesson();
  // Quotes, a backslash and a tab must be escaped in JSON, while the Czech quotation marks go
  // beyond ASCII. A fault in either direction would change the text.
  lesson.panel.formula = "„uvozovky“ \"a\" \\ \t";
  // Adds a sixth row while pointCount stays 5, with an empty cell and one that is no number, so
  // the writer must not trim or drop what the panel would not use.
  lesson.panel.table.push_back({"", "x"});
  lesson.panel.drawResiduals = true;
  // Neither 0.1 nor 1/3 is exact in binary, so the writer has to give enough digits for the reader
  // to arrive at the same double.
  lesson.clicked = {{0.1, -1e-300}, {1.0 / 3.0, 12345.678}};
  const ReadResult<std::string> written = WriteLesson(lesson);
  ASSERT_TRUE(written.Ok()) << written.error;
  const ReadResult<Lesson> read = ReadLesson(written.value);
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_TRUE(SameLesson(read.value, lesson));
}

// Saving refuses what the reader would refuse on opening.
TEST(WriteLesson, RefusesWhatCouldNotBeOpenedAgain) {
  Lesson lesson = StartUpLesson();
  // One character over the 32767 an edit holds. Row 1 and its y cell are what the message calls
  // table[1][1], both counted from 0.
  lesson.panel.table[1].y = std::string(32768, '1');
  EXPECT_EQ(WriteLesson(lesson).error, "klíč „table[1][1]“: text je delší než 32\u202F767 znaků");
  // The reader must refuse the same text, here in the first row. This ties the writer's limit to
  // the reader's.
  EXPECT_FALSE(ReadLesson("{\"table\": [[\"1\", \"" + lesson.panel.table[1].y + "\"]]}").Ok());

  // Every text as long as an edit holds, but the whole over the size limit.
  lesson = StartUpLesson();
  // Thirty texts of 32767 two-byte letters take 1966020 bytes, well over 1 MB, though each one
  // passes the check of its own length.
  lesson.panel.table.assign(15, {Repeated("ž", 32767), Repeated("ž", 32767)});
  const ReadResult<std::string> written = WriteLesson(lesson);
  EXPECT_EQ(written.error, "soubor by byl větší než 1\u00A0MB a nešel by znovu otevřít");
  // A refused write hands back no partial file that a caller could save by mistake.
  EXPECT_TRUE(written.value.empty());
}

}  // namespace
}  // namespace aprox::io
