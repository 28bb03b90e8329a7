// What a front end shows after an action, and in which order: the error box
// of a fault, the message box, the beep of a refused action; and links that
// carry a lesson, refused whole when they are none.
#include "session/outcome.h"

#include <gtest/gtest.h>

#include <limits>

#include "command_fixture.h"
#include "io/lesson_json.h"
#include "io/lesson_link.h"
#include "session/session.h"

namespace aprox {
namespace {

using testing_support::SameBytes;
using K = Notice::Kind;

// An outcome's fields and the notices expected from them. A beep stands in for a missing message
// only: an error box does not replace it.
struct NoticeCase {
  const char* name;
  const char* errorBox;
  const char* message;
  bool refused;
  std::vector<K> kinds;  // in the order shown
};

TEST(NoticesTest, ErrorBoxComesBeforeTheMessageAndARefusalBeepsOnlyWithoutOne) {
  const NoticeCase cases[] = {
      {"nothing", "", "", false, {}},
      {"a fault", "chyba", "", false, {K::ErrorBox}},
      {"a message", "", "zpráva", false, {K::MessageBox}},
      {"a refusal with its message", "", "zpráva", true, {K::MessageBox}},
      {"a refusal without a message", "", "", true, {K::Beep}},
      {"a fault and a message", "chyba", "zpráva", false, {K::ErrorBox, K::MessageBox}},
      {"a fault in a refused action", "chyba", "", true, {K::ErrorBox, K::Beep}},
  };
  for (const NoticeCase& c : cases) {
    Outcome outcome;
    outcome.errorBox = c.errorBox;
    outcome.message = c.message;
    // Differs from the app title, so that the checks below can tell the message box, which takes
    // the outcome's title, from the error box, which takes the app's.
    outcome.messageTitle = "titulek";
    outcome.refused = c.refused;
    const std::vector<Notice> notices = Notices(outcome);
    // Must stop the test on a mismatch, because the loop below indexes kinds by the position of
    // the notice.
    ASSERT_EQ(notices.size(), c.kinds.size()) << c.name;
    for (std::size_t i = 0; i < notices.size(); ++i) {
      const Notice& notice = notices[i];
      EXPECT_EQ(notice.kind, c.kinds[i]) << c.name;
      switch (notice.kind) {
        case K::ErrorBox: EXPECT_EQ(notice, (Notice{K::ErrorBox, kAppTitle, c.errorBox})) << c.name; break;
        case K::MessageBox: EXPECT_EQ(notice, (Notice{K::MessageBox, "titulek", c.message})) << c.name; break;
        case K::Beep: EXPECT_EQ(notice, (Notice{K::Beep, "", ""})) << c.name; break;
      }
    }
  }
}

TEST(NoticesTest, SessionsRefusalsShowTheirMessageUnderTheAppTitleOrBeep) {
  Session session;
  // A lone brace is not complete JSON, so the file is refused with a message.
  const Outcome badFile = session.OpenFile("lekce.json", "{");
  EXPECT_EQ(Notices(badFile), (std::vector{Notice{K::MessageBox, kAppTitle, badFile.message}}));
  // Clicks until the session refuses one, which happens when its points are full. That refusal
  // brings no text, so a beep is all there is to show.
  Outcome full;
  while (!full.refused) full = session.Click(250, 250);
  EXPECT_EQ(Notices(full), (std::vector{Notice{K::Beep, "", ""}}));
}

TEST(NoticesTest, ASavedFileShowsOnlyItsError) {
  // The first field is the file's bytes and the second its error; a save that succeeded has
  // nothing to announce.
  EXPECT_TRUE(Notices(SavedFile{"bytes", ""}).empty());
  EXPECT_EQ(Notices(SavedFile{"", "nelze"}), (std::vector{MessageNotice("nelze")}));
  EXPECT_EQ(MessageNotice("nelze"), (Notice{K::MessageBox, kAppTitle, "nelze"}));
}

// Every length of the last group of three bytes, and bytes of every value.
TEST(LessonLinkTest, FragmentCarriesTheBytesWhole) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  // Runs through lengths 0 to 8 one by one, then 69, 130, 191 and 252, so that groups of one, two
  // and three last bytes all occur.
  for (std::size_t length = 0; length <= all.size(); length += (length < 8 ? 1 : 61)) {
    // Taken from the end, so that even the short ones hold bytes above 127: length 8 gives 248 to
    // 255.
    const std::string bytes = all.substr(all.size() - length);
    const std::string fragment = io::LessonLinkFragment(bytes);
    // The URL-safe base64 alphabet, without the padding sign.
    EXPECT_EQ(fragment.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    // Four characters carry three bytes, and a shorter last group takes only what it needs: 1 byte
    // gives 6 / 3 = 2 characters, 2 give 10 / 3 = 3, and 3 give 14 / 3 = 4.
    EXPECT_EQ(fragment.size(), (length * 4 + 2) / 3) << length;
  }
}

TEST(LessonLinkTest, SavedLessonOpensFromItsLinkAsFromItsFile) {
  Session session;
  // The changed degree and the click make the lesson differ from a new session, so a link that set
  // nothing would be noticed.
  session.SetText(PanelControl::SpinEdit2, "3");
  session.Click(120, 80);
  const SavedFile saved = session.SaveLesson();
  ASSERT_EQ(saved.error, "");
  // The fragment is made without padding, but a link that has gained some must open as well.
  for (const char* padding : {"", "=", "=="}) {
    Session fromLink;
    Session fromFile;
    // An empty result means that the link was not refused; the opening itself is completed by
    // ContinuePress.
    ASSERT_FALSE(fromLink.StartOpenLink(io::LessonLinkFragment(saved.bytes) + padding)) << padding;
    // The largest possible limit lets the opening finish in this one call, which the next check
    // requires.
    const std::optional<Outcome> linked = fromLink.ContinuePress(std::numeric_limits<std::int64_t>::max());
    ASSERT_TRUE(linked);
    const Outcome opened = fromFile.OpenFile("lekce.json", saved.bytes);
    EXPECT_EQ(linked->message, opened.message);
    EXPECT_EQ(fromLink.GetPanel(), fromFile.GetPanel());
    EXPECT_TRUE(SameBytes(fromLink.State().Image, fromFile.State().Image));
    // A lesson just opened does not count as changed work.
    EXPECT_FALSE(fromLink.ChangedWork());
  }
}

TEST(LessonLinkTest, LinkThatIsNoLessonIsRefusedAndChangesNothing) {
  // The reason is taken from the lesson reader itself, so the link must pass on the same words
  // that a file would get.
  const std::string lessonReason = io::ReadLesson("{\"degree\": 11}").error;
  ASSERT_NE(lessonReason, "");
  const std::string broken = io::ReadLessonLink("*").error;
  struct Case {
    const char* name;
    std::string fragment;
    std::string reason;
  };
  // Five characters leave one after a group of four, and its 6 bits cannot make a byte. The
  // longest case is made of valid characters, so only its length can be the reason.
  const Case cases[] = {
      {"a character outside the alphabet", "e30*", broken},
      {"one character too many", "e30xA", broken},
      {"longer than any lesson", std::string(io::kMaxLinkLength + 1, 'A'),
       "odkaz je delší, než program přečte: lekce v\u00A0něm smí mít nejvýše 1\u00A0MB"},
      {"no lesson in the bytes", io::LessonLinkFragment("{\"degree\": 11}"), lessonReason},
  };
  for (const Case& c : cases) {
    Session session;
    // Moves the panel away from its start-up state, so that a refusal which reset it would show.
    session.SetText(PanelControl::SpinEdit1, "3");
    const Panel before = session.GetPanel();
    // Called before the link, so that a change of the surface reported afterwards can only come
    // from the link.
    session.SurfaceShown();
    const std::optional<Outcome> refused = session.StartOpenLink(c.fragment);
    ASSERT_TRUE(refused) << c.name;
    EXPECT_TRUE(refused->refused) << c.name;
    EXPECT_EQ(refused->message, io::LinkOpenError(c.reason)) << c.name;
    EXPECT_FALSE(refused->surfaceChanged) << c.name;
    // A refused link leaves no work behind for ContinuePress.
    EXPECT_FALSE(session.Pressing()) << c.name;
    EXPECT_EQ(session.GetPanel(), before) << c.name;
  }
  // Searching backwards from position 0 can match only at the start, so this checks a prefix.
  EXPECT_EQ(io::LinkOpenError("důvod").rfind("Odkaz na lekci nelze otevřít: důvod", 0), 0u);
  EXPECT_EQ(io::LinkOpenError(broken), "Odkaz na lekci nelze otevřít: je poškozený.");
}

}  // namespace
}  // namespace aprox
