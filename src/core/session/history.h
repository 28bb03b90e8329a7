// The steps of a run: the whole state after each action of the user that
// changed the panel, the clicked points or the picture. Undo and redo move
// between the steps and set the panel, the program state and the picture
// back byte for byte; a new step after an undo drops the steps undone.
// The typing of one field is one step: its changes join the step until the
// field is closed (it was left, or the typing paused).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/program_state.h"
#include "panel/panel.h"

namespace aprox {

// The field being typed: a control, and for the table its cell.
struct OpenField {
  PanelControl control;
  int column = 0;
  int row = 0;
  friend bool operator==(const OpenField&, const OpenField&) = default;
};

// The pause of typing that ends a field's step.
inline constexpr int kTypingStepPauseMs = 1000;

class History {
 public:
  // The steps that can be undone; the oldest goes when one more is made.
  static constexpr std::size_t kMaxSteps = 100;

  // The run's start, which no undo goes past.
  History(const Panel& panel, const ProgramState& state);

  // After an action of the user named `name`: a new step when the panel,
  // the clicked points or the picture changed, otherwise the current step
  // takes the state as it is now. A change of the open field `field` joins
  // its step; one that brings the field back to the step before drops it.
  // `description` is the picture in words, kept with the step.
  void Record(std::string_view name, const Panel& panel, const ProgramState& state, std::string_view description,
              std::optional<OpenField> field = std::nullopt);
  // The open field's step is complete: its next change is a new step.
  void CloseField();

  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ + 1 < steps_.size(); }
  // The name of the step an undo or a redo would take back or make again;
  // empty when there is none.
  std::string_view UndoName() const;
  std::string_view RedoName() const;

  // One step back or forward: the panel and the state as they were after
  // the step that is current then. Nothing happens when there is none.
  void Undo(Panel& panel, ProgramState& state, std::string& description);
  void Redo(Panel& panel, ProgramState& state, std::string& description);

 private:
  struct Step {
    std::string name;
    Panel panel;
    // The state without its picture, and the picture coded.
    std::shared_ptr<const ProgramState> state;
    std::shared_ptr<const std::vector<std::uint8_t>> picture;
    std::string description;
    std::optional<OpenField> field;
  };

  static bool SameWork(const Step& a, const Step& b);
  void Restore(Panel& panel, ProgramState& state, std::string& description);

  std::deque<Step> steps_;
  std::size_t current_ = 0;
  // The current step's picture, to tell a changed picture without decoding.
  Surface image_;
};

}  // namespace aprox
