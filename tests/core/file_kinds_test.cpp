// The kinds of file: how a name is told, and what the dialogs and the
// page's chooser offer, each built from the one table.
#include "session/file_kinds.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace aprox {
namespace {

// The table keeps suffixes without the dot. Expected names are built from the table's own suffix,
// so these tests hold whatever the suffix is.
std::string Dotted(FileKind kind) { return std::string(".") + KindEntry(kind).suffix; }

TEST(FileKindsTest, EachKindIsInTheTableOnceAndDownloadsUnderItsSuffix) {
  std::set<FileKind> kinds;
  std::set<std::string> names;
  for (const FileKindEntry& entry : kFileKinds) {
    EXPECT_TRUE(kinds.insert(entry.kind).second);
    EXPECT_TRUE(names.insert(entry.downloadName).second) << entry.downloadName;
    // Comparing addresses checks that the lookup returns the table's own element, not an equal
    // copy or another entry.
    EXPECT_EQ(&KindEntry(entry.kind), &entry);
    EXPECT_TRUE(HasSuffixOf(entry.downloadName, entry.kind)) << entry.downloadName;
    EXPECT_EQ(DialogFilter(entry.kind), std::string(entry.label) + " (*" + Dotted(entry.kind) + ")");
  }
}

TEST(FileKindsTest, SuffixIsTheNamesEndInEitherCase) {
  struct Case {
    std::string name;
    FileKind kind;
    bool has;
  };
  const std::string lesson = Dotted(FileKind::Lesson);
  std::string upper = "LEKCE" + lesson;
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // A bare suffix counts as a match, but not without its dot. With two suffixes only the last
  // decides, so one name is refused as Lesson and accepted as Points. A trailing "~" spoils the
  // match, and an empty name, shorter than any dotted suffix, must simply give false.
  const Case cases[] = {
      {"lekce" + lesson, FileKind::Lesson, true},
      {upper, FileKind::Lesson, true},
      {lesson, FileKind::Lesson, true},
      {lesson.substr(1), FileKind::Lesson, false},
      {"lekce" + lesson + Dotted(FileKind::Points), FileKind::Lesson, false},
      {"lekce" + lesson + Dotted(FileKind::Points), FileKind::Points, true},
      {"body" + Dotted(FileKind::Points) + "~", FileKind::Points, false},
      {"", FileKind::Points, false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasSuffixOf(c.name, c.kind), c.has) << c.name;
}

// Empty pieces are kept, so n separators give n + 1 parts: "a;;b" split at ";;" gives "a", then
// restarts at index 3 for "b". The separator must not be empty, or start would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size()) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

TEST(FileKindsTest, OpenDialogsOfferTheirKindsThenEveryFile) {
  const std::vector<std::string> open = Split(OpenFilters(), ";;");
  // A fatal check, because the lines below index up to open[3].
  ASSERT_EQ(open.size(), 4u);
  // The first filter shows both kinds at once.
  EXPECT_NE(open[0].find("(*" + Dotted(FileKind::Lesson) + " *" + Dotted(FileKind::Points) + ")"), std::string::npos);
  EXPECT_EQ(open[1], DialogFilter(FileKind::Lesson));
  EXPECT_EQ(open[2], DialogFilter(FileKind::Points));
  const std::vector<std::string> points = Split(PointFilters(), ";;");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], DialogFilter(FileKind::Points));
  // Both dialogs must end with the same entry for every file; its "(*)" pattern is checked once,
  // below.
  EXPECT_EQ(points[1], open[3]);
  EXPECT_NE(open[3].find("(*)"), std::string::npos);
}

TEST(FileKindsTest, PageChooserOffersTheOpenedKindsBySuffixAndType) {
  const std::vector<std::string> types = Split(PageOpenTypes(), ",");
  const std::set<std::string> offered(types.begin(), types.end());
  // The set drops duplicates, so equal sizes mean that no type is offered twice.
  EXPECT_EQ(offered.size(), types.size());
  for (const FileKind kind : {FileKind::Lesson, FileKind::Points}) {
    EXPECT_TRUE(offered.contains(Dotted(kind))) << Dotted(kind);
    EXPECT_TRUE(offered.contains(KindEntry(kind).mediaType)) << KindEntry(kind).mediaType;
  }
  EXPECT_FALSE(offered.contains(Dotted(FileKind::Picture)));
}

}  // namespace
}  // namespace aprox
