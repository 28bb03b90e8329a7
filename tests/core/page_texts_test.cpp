// The page's own captions: each element once, and what a screen reader
// announces for a control is what the control shows.
#include "texts/page_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "help/control_help.h"

namespace aprox {
namespace {

TEST(PageTexts, EachElementHasOneText) {
  std::set<std::string_view> ids;
  for (const PageText& text : kPageCaptions) EXPECT_TRUE(ids.insert(text.id).second) << text.id;
  for (const PageText& text : kPageNames) EXPECT_TRUE(ids.insert(text.id).second) << text.id;
  for (const PageText& text : kPageCaptions) EXPECT_NE(std::string_view(text.text), "") << text.id;
}

// A caption shown beside a check box belongs to the box of the same name.
std::string_view ControlOf(std::string_view id) {
  constexpr std::string_view kCaption = "Caption";
  return id.ends_with(kCaption) ? id.substr(0, id.size() - kCaption.size()) : id;
}

TEST(PageTexts, ControlsAreNamedByTheStartOfTheirCaption) {
  int named = 0;
  for (const PageText& caption : kPageCaptions) {
    for (const auto& entries : {std::span<const help::ControlHelp>(help::kPageCommandHelp),
                                std::span<const help::ControlHelp>(help::kResultHelp)}) {
      for (const help::ControlHelp& entry : entries) {
        if (ControlOf(caption.id) != entry.name) continue;
        ++named;
        EXPECT_TRUE(std::string_view(caption.text).starts_with(entry.accessibleName))
            << caption.id << ": " << caption.text << " / " << entry.accessibleName;
      }
    }
  }
  EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace aprox
