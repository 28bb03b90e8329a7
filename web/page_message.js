// The page's message box: the core's notices one after another, its beeps,
// and the question before changed work goes.
"use strict";

/* exported pageMessage */
function pageMessage(ui) {
  const { core, layout, page, $ } = ui;
  const { NoticeKind } = core;
  // ---- message box ---------------------------------------------------------
  const dialog = $("Message");
  let dialogClosed = null;
  // A lesson's link opened while a message box is shown waits for its OK.
  ui.linkWaiting = false;
  dialog.addEventListener("close", () => {
    const closed = dialogClosed;
    dialogClosed = null;
    if (closed) closed();
    if (ui.linkWaiting) {
      ui.linkWaiting = false;
      ui.linkChanged();
    }
  });
  // The core's boxes, each once the one before was closed, and its beeps.
  async function showNotices(notices) {
    for (const notice of notices) {
      if (notice.kind === NoticeKind.Beep) beep();
      else await showMessage(notice.title, notice.text, notice.kind === NoticeKind.ErrorBox);
    }
  }
  // A short tone, where the browser lets the page sound one.
  let audio = null;
  function beep() {
    if (typeof AudioContext === "undefined") return;
    audio = audio || new AudioContext();
    const tone = audio.createOscillator();
    tone.connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.1);
  }
  function showMessage(title, text, isError) {
    $("MessageTitle").textContent = title;
    $("MessageText").textContent = text;
    dialog.classList.toggle("error", isError);
    dialog.setAttribute("role", isError ? "alertdialog" : "dialog");
    const closed = new Promise((resolve) => { dialogClosed = resolve; });
    dialog.showModal();
    $("MessageOK").focus();
    return closed;
  }

  // ---- changed work ----------------------------------------------------------
  const okCaption = $("MessageOK").textContent;
  $("MessageCancel").textContent = layout.discardNo;
  // With changed work, the question in the message box: true for "Zahodit".
  async function mayDiscardWork() {
    if (dialog.open) return false;
    if (ui.failed || !page.changedWork()) return true;
    $("MessageOK").textContent = layout.discardYes;
    $("MessageCancel").hidden = false;
    dialog.returnValue = "";
    await showMessage(layout.appTitle, layout.discardQuestion, false);
    $("MessageOK").textContent = okCaption;
    $("MessageCancel").hidden = true;
    return dialog.returnValue === "ok";
  }
  // Leaving the page asks through the browser's own question.
  window.addEventListener("beforeunload", (event) => {
    if (ui.ended || ui.failed || !page.changedWork()) return;
    event.preventDefault();
    event.returnValue = "";
  });

  Object.assign(ui, { dialog, showNotices, showMessage, mayDiscardWork });
}
