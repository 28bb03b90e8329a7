// Undo and redo: the buttons, their keys, and the typing pause that ends
// a step.
"use strict";

/* exported pageUndo */
function pageUndo(ui) {
  const { core, layout, page, $, dialog, act } = ui;
  // ---- undo and redo ---------------------------------------------------------
  // "Zpět" and "Znovu" say what they would undo or redo. A field's typing is
  // one step until the field is left or the typing pauses.
  $("Undo").textContent = layout.undoCaption;
  $("Redo").textContent = layout.redoCaption;
  function showHistory() {
    for (const [id, can, label] of [["Undo", page.canUndo(), page.undoLabel()], ["Redo", page.canRedo(), page.redoLabel()]]) {
      $(id).disabled = !can;
      $(id).setAttribute("aria-label", label);
      $(id).title = label;
    }
  }
  // The core's typing pause says when the step ends; the timer runs out
  // when the pause is due.
  const typingPause = new core.TypingPause();
  let typingTimer = 0;
  function followTyping() {
    clearTimeout(typingTimer);
    const due = typingPause.due();
    if (due === null) return;
    typingTimer = setTimeout(() => {
      if (typingPause.ends(performance.now()) && !ui.failed) page.endTyping();
      followTyping();
    }, Math.max(due - performance.now(), 0));
  }
  function endTyping() {
    typingPause.left();
    followTyping();
    if (!ui.failed) page.endTyping();
  }
  document.addEventListener("input", () => {
    typingPause.typed(performance.now());
    followTyping();
  });
  document.addEventListener("focusout", endTyping);
  $("Undo").addEventListener("click", () => act(() => page.undo()));
  $("Redo").addEventListener("click", () => act(() => page.redo()));
  function inTextField(element) {
    return element instanceof HTMLTextAreaElement ||
      (element instanceof HTMLInputElement && !["checkbox", "radio", "button", "file"].includes(element.type));
  }
  document.addEventListener("keydown", (event) => {
    if (dialog.open || ui.ended || !(event.ctrlKey || event.metaKey) || event.altKey || inTextField(event.target)) return;
    const key = event.key.toLowerCase();
    const redo = key === "y" || (key === "z" && event.shiftKey);
    if (key !== "z" && !redo) return;
    event.preventDefault();
    endTyping();
    act(() => (redo ? page.redo() : page.undo()));
  });


  Object.assign(ui, { showHistory });
}
