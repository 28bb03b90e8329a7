/*
 * Turns an outcome into the boxes and the beep to show, in the order they appear.
 */
#include "session/outcome.h"

namespace aprox {

Notice MessageNotice(std::string text) { return {Notice::Kind::MessageBox, kAppTitle, std::move(text)}; }

std::vector<Notice> Notices(const Outcome& outcome) {
  std::vector<Notice> notices;
  if (!outcome.errorBox.empty()) notices.push_back({Notice::Kind::ErrorBox, kAppTitle, outcome.errorBox});
  if (!outcome.message.empty()) {
    // A message already tells the user of a refusal, so the beep is left for refusals without one.
    notices.push_back({Notice::Kind::MessageBox, outcome.messageTitle, outcome.message});
  } else if (outcome.refused) {
    notices.push_back({Notice::Kind::Beep, {}, {}});
  }
  return notices;
}

}  // namespace aprox
