// Files on disk through the system's own names, in a folder of the test's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "io/disk_file.h"
#include "io/shown_text.h"

namespace aprox::io {
namespace {

// Each test works in a new folder of its own, so names such as link.csv cannot clash between tests
// and everything made there goes away at the end.
class DiskFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string;
    // afterwards it holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "aproximace-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  // The stream is a temporary that closes at the end of the statement, so the bytes are in the
  // file before the test goes on.
  void Make(const std::string& name, const std::string& bytes) const { std::ofstream(Path(name)) << bytes; }

  std::string folder_;
};

TEST_F(DiskFile, NamesThatAreNotUtf8AreReadAndWrittenAsTheyStand) {
  // The byte E8 followed by a dot is not valid UTF-8. The file must get exactly this name, while
  // an error message shows such a byte escaped.
  const std::string latin2 = Path("lat\xE8.json");
  ASSERT_EQ(WriteWholeFile(latin2, "{}"), "");
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(latin2)));
  const ReadResult<std::string> read = ReadFileStart(latin2, 100);
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.value, "{}");
  EXPECT_EQ(ReadFileStart(Path("chyb\xEC.json"), 100).error, "Soubor „chyb\\xEC.json“ nelze otevřít: neexistuje.");
}

TEST_F(DiskFile, ReadsOneBytePastTheLimitAtMost) {
  Make("big.csv", std::string(50, 'x'));
  // The one extra byte lets a caller tell a file over the limit from one that fills it exactly: 11
  // bytes came back, so there are more than 10.
  EXPECT_EQ(ReadFileStart(Path("big.csv"), 10).value.size(), 11u);
  EXPECT_EQ(
      ReadFileStart(folder_, 10).error,
      "Soubor „" + ShownText(std::filesystem::path(folder_).filename().string()) + "“ nelze otevřít: je to složka.");
}

// A pipe would keep the reading waiting for a writer forever (the alarm
// ends a test that waits).
TEST_F(DiskFile, OnlyARegularFileIsRead) {
  ASSERT_EQ(::mkfifo(Path("fifo.json").c_str(), 0600), 0);
  // The link has an ordinary name but leads to the pipe, so the kind of file must be judged after
  // following it.
  std::filesystem::create_symlink(Path("fifo.json"), Path("link.csv"));
  ::alarm(20);
  EXPECT_EQ(ReadFileStart(Path("fifo.json"), 10).error,
            "Soubor „fifo.json“ nelze otevřít: je to roura (FIFO), ne soubor.");
  EXPECT_EQ(ReadFileStart(Path("link.csv"), 10).error,
            "Soubor „link.csv“ nelze otevřít: je to roura (FIFO), ne soubor.");
  // This device never reaches an end of file, so it is refused by its kind like the pipe.
  EXPECT_EQ(ReadFileStart("/dev/zero", 10).error, "Soubor „zero“ nelze otevřít: je to zařízení, ne soubor.");
  ::alarm(0);
}

TEST_F(DiskFile, WritingThroughALinkReplacesTheFileItLeadsTo) {
  Make("target.json", "old");
  std::filesystem::create_symlink(Path("target.json"), Path("link.json"));
  ASSERT_EQ(WriteWholeFile(Path("link.json"), "new"), "");
  EXPECT_TRUE(std::filesystem::is_symlink(Path("link.json")));
  EXPECT_EQ(ReadFileStart(Path("target.json"), 10).value, "new");
  // The message names the missing folder, not only the file.
  EXPECT_EQ(WriteWholeFile(Path("no/such.json"), "x"),
            "Soubor „such.json“ nelze uložit: složka „" + folder_ + "/no“ neexistuje.");
}

// A link to a file not made yet makes that file; one into a missing folder,
// or links in a circle, are refused; the links stay links.
TEST_F(DiskFile, WritingThroughALinkLeadingNowhereKeepsTheLink) {
  std::filesystem::create_directory(Path("sub"));
  // A relative target counts from the folder the link is in, so it means made.png beside sub, not
  // a file above the test's folder.
  std::filesystem::create_symlink("../made.png", Path("sub/relative.png"));
  // Two links in a row: chain.png leads to relative.png, and that to made.png, which does not
  // exist until the write.
  std::filesystem::create_symlink(Path("sub/relative.png"), Path("chain.png"));
  std::filesystem::create_symlink(Path("no/such.png"), Path("missing_folder.png"));
  std::filesystem::create_symlink(Path("circle_b.png"), Path("circle_a.png"));
  std::filesystem::create_symlink(Path("circle_a.png"), Path("circle_b.png"));

  ASSERT_EQ(WriteWholeFile(Path("chain.png"), "new"), "");
  EXPECT_EQ(ReadFileStart(Path("made.png"), 10).value, "new");
  EXPECT_EQ(WriteWholeFile(Path("missing_folder.png"), "x"),
            "Soubor „missing_folder.png“ nelze uložit: složka „" + folder_ + "/no“ neexistuje.");
  EXPECT_EQ(WriteWholeFile(Path("circle_a.png"), "x"), "Soubor „circle_a.png“ nelze uložit: odkazy vedou dokola.");
  for (const char* link : {"sub/relative.png", "chain.png", "missing_folder.png", "circle_a.png", "circle_b.png"}) {
    EXPECT_TRUE(std::filesystem::is_symlink(Path(link))) << link;
  }
}

// A path the system refuses is reported for what is wrong with it, with
// the system's limit, in reading and in writing alike.
TEST_F(DiskFile, APathTheSystemRefusesIsReportedForItsFault) {
  Make("body.csv", "1;2\n3;4\n");
  std::filesystem::create_symlink(Path("circle_b.csv"), Path("circle_a.csv"));
  std::filesystem::create_symlink(Path("circle_a.csv"), Path("circle_b.csv"));
  // Adds seven bytes at a time until the path exceeds 4096. The folders are not created, as the
  // length alone must be the reported reason.
  std::string deep = folder_;
  while (deep.size() <= 4096) deep += "/slozka";
  struct Case {
    const char* name;
    std::string path;
    std::string shown;  // the file's name in the message
    std::string reason;
  };
  const Case cases[] = {
      {"name_too_long", Path(std::string(256, 'a')), std::string(256, 'a'),
       "název v\u00A0cestě je delší, než systém dovolí (nejvýše 255 bajtů)"},
      {"path_too_long", deep + "/body.csv", "body.csv", "cesta je delší, než systém dovolí (nejvýše 4096 bajtů)"},
      {"file_as_folder", Path("body.csv/x.csv"), "x.csv", "„" + Path("body.csv") + "“ je soubor, ne složka"},
      {"file_as_folder_further_up", Path("body.csv/sub/x.csv"), "x.csv",
       "„" + Path("body.csv") + "“ je soubor, ne složka"},
      {"links_in_a_circle", Path("circle_a.csv"), "circle_a.csv", "odkazy vedou dokola"},
  };
  // Reading and writing must give the same reason; only the verb in the message differs.
  for (const Case& c : cases) {
    EXPECT_EQ(ReadFileStart(c.path, 10).error, "Soubor „" + c.shown + "“ nelze otevřít: " + c.reason + ".") << c.name;
    EXPECT_EQ(WriteWholeFile(c.path, "x"), "Soubor „" + c.shown + "“ nelze uložit: " + c.reason + ".") << c.name;
  }
  // The refused writes through body.csv have left its content alone.
  EXPECT_EQ(ReadFileStart(Path("body.csv"), 10).value, "1;2\n3;4\n");
}

// The temporary file beside the output fits the longest name a folder
// holds, and none is left behind.
TEST_F(DiskFile, WritesAFileOfTheLongestName) {
  // A name of 249 bytes leaves six before the limit of 255, and one of 255 leaves none, so a
  // temporary name made by adding a suffix would not fit. The first write creates the file and the
  // second replaces it.
  for (const std::size_t length : {249u, 255u}) {
    const std::string name(length, 'a');
    ASSERT_EQ(WriteWholeFile(Path(name), "old"), "") << length;
    ASSERT_EQ(WriteWholeFile(Path(name), "new"), "") << length;
    EXPECT_EQ(ReadFileStart(Path(name), 10).value, "new");
  }
  // Just the two outputs are in the folder; a forgotten temporary file would raise the count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 2);
}

TEST_F(DiskFile, AReplacedFileKeepsItsModeOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file another owner";
  Make("shared.json", "old");
  // Ids other than the superuser's 0, so a replacement that did not take over the old owner would
  // show.
  ASSERT_EQ(::chown(Path("shared.json").c_str(), 4242, 4343), 0);
  ASSERT_EQ(::chmod(Path("shared.json").c_str(), 0640), 0);
  ASSERT_EQ(WriteWholeFile(Path("shared.json"), "new"), "");
  struct stat info {};
  ASSERT_EQ(::stat(Path("shared.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4242u);
  EXPECT_EQ(info.st_gid, 4343u);
  // The mask drops the file type and keeps the permission, set-id and sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(DiskFile, OutputIsOnlyARegularFileOtherThanTheInput) {
  Make("in.json", "{}");
  Make("other.png", "");
  std::filesystem::create_symlink(Path("in.json"), Path("link.png"));
  std::filesystem::create_hard_link(Path("in.json"), Path("hard.png"));
  ASSERT_EQ(::mkfifo(Path("fifo.png").c_str(), 0600), 0);
  const std::string in = Path("in.json");
  // An empty answer means that the output may be written; a name that does not exist yet is
  // acceptable.
  EXPECT_EQ(OutputProblem(Path("new.png"), in), "");
  EXPECT_EQ(OutputProblem(Path("other.png"), in), "");
  // With no input file there is nothing the output could overwrite.
  EXPECT_EQ(OutputProblem(Path("other.png"), ""), "");
  EXPECT_EQ(OutputProblem(folder_, in), "je to složka");
  EXPECT_EQ(OutputProblem(Path("fifo.png"), in), "je to roura (FIFO), ne soubor");
  EXPECT_EQ(OutputProblem("/dev/null", in), "je to zařízení, ne soubor");
  // The same file is recognised by what the name leads to, through a symbolic or a hard link, not
  // by comparing the names.
  for (const char* same : {"in.json", "link.png", "hard.png"}) {
    EXPECT_EQ(OutputProblem(Path(same), in), "je to vstupní soubor, zápis by ho zničil") << same;
  }
  // It also holds the other way round, when the input is given through the link.
  EXPECT_EQ(OutputProblem(Path("in.json"), Path("link.png")), "je to vstupní soubor, zápis by ho zničil");
}

TEST(ShownText, ControlCharactersAndBadBytesEscapedTheRestKept) {
  EXPECT_EQ(ShownText("Příliš žluťoučký kůň\t1;2"), "Příliš žluťoučký kůň\t1;2");
  EXPECT_EQ(ShownText("a\nb\rc\x7F"), "a\\x0Ab\\x0Dc\\x7F");
  // The literal is split because a hex escape takes in every hex digit after it: the 31 and the
  // cba would otherwise become part of the escapes. The two characters, a control code and a
  // change of writing direction, are valid UTF-8 and so are shown by code point, not byte by byte.
  EXPECT_EQ(ShownText("\xC2\x9B"
                      "31m \xE2\x80\xAE"
                      "cba"),
            "\\u{009B}31m \\u{202E}cba");
  EXPECT_EQ(ShownText("lat\xE8.json \xF0\x9F\x98\x80"), "lat\\xE8.json 😀");
}

}  // namespace
}  // namespace aprox::io
