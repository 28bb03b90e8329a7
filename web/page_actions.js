// The actions: each runs through the session and what it returns is shown;
// a long press runs in slices; a fault leaves the page only saying so.
"use strict";

/* exported pageActions */
function pageActions(ui) {
  const { layout, page, $, root, dialog, canvas } = ui;
  const { mayDiscardWork, showMessage, showPanel, drawSurface, describePicture, showNotices } = ui;
  // ---- actions -------------------------------------------------------------
  let running = false;
  // After "Konec" nothing more is done.
  ui.ended = false;
  // A fault of the script or of the core leaves the page in no known state:
  // from then on it only says that it must be loaded again.
  ui.failed = false;
  function showFailure() {
    running = false;
    root.dataset.ready = "true";
    if (!dialog.open) showMessage(layout.appTitle, layout.pageFailed, true);
  }
  function fail() {
    ui.failed = true;
    showFailure();
  }
  window.addEventListener("error", fail);
  window.addEventListener("unhandledrejection", fail);
  // Shows what an action of the session returned: the panel, the surface, the
  // result, then its message box. The page is ready again once all is shown.
  async function show(outcome) {
    $("LinkBox").hidden = true;
    if (outcome.changed.length) showPanel();
    if (outcome.surfaceChanged) drawSurface();
    if (outcome.fitChanged || outcome.surfaceChanged) describePicture();
    if (outcome.fitChanged) {
      ui.showResult();
      ui.showFitToolTips();
    }
    ui.showHistory();
    running = false;
    root.dataset.ready = "true";
    await showNotices(outcome.notices);
  }
  // Runs one action of the session; none runs while a message box is open.
  // An action that has not ended at once (null) is a press that goes on in
  // slices.
  function act(action) {
    if (ui.failed) showFailure();
    if (ui.ended || ui.failed || running || dialog.open) return Promise.resolve();
    running = true;
    root.dataset.ready = "false";
    let outcome;
    try {
      outcome = action();
    } catch (error) {
      running = false;
      root.dataset.ready = "true";
      throw error;
    }
    return outcome === null ? pressOn() : show(outcome);
  }

  // ---- a long press --------------------------------------------------------
  // Between the slices of a press the browser has the processor: it paints,
  // and the user may stop the press. Meanwhile the page says that it
  // computes and takes no other action; "Přerušit" leaves everything as it
  // was before the press.
  ui.pressing = false;
  let abortWanted = false;
  $("Abort").textContent = layout.abortCaption;
  $("Abort").title = layout.abortHelp;
  $("Abort").setAttribute("aria-description", layout.abortHelp);
  $("Abort").addEventListener("click", () => { abortWanted = true; });
  // A message posted to itself comes back as a task of its own, after what
  // the browser has waiting, without the delay a timer would add.
  const nextTask = new MessageChannel();
  let resume = null;
  nextTask.port1.onmessage = () => resume();
  function yieldToBrowser() {
    return new Promise((resolve) => {
      resume = resolve;
      nextTask.port2.postMessage(null);
    });
  }
  function computing(on) {
    ui.pressing = on;
    abortWanted = false;
    $("Page").inert = on;
    canvas.setAttribute("aria-busy", String(on));
    root.classList.toggle("computing", on);
    $("BusyText").textContent = on ? layout.computing : "";
    $("Busy").hidden = !on;
  }
  async function pressOn() {
    const focused = document.activeElement;
    computing(true);
    $("Abort").focus();
    let outcome = null;
    try {
      while (outcome === null) {
        await yieldToBrowser();
        outcome = abortWanted ? page.abortPress() : page.continuePress();
      }
    } finally {
      computing(false);
    }
    if (focused && focused.isConnected) focused.focus();
    await show(outcome);
    // A link opened meanwhile, once no message box waits for its OK.
    if (ui.linkWaiting && !dialog.open) {
      ui.linkWaiting = false;
      ui.openLink();
    }
  }

  $("Button3").addEventListener("click", () => act(() => page.construct()));
  $("Button1").addEventListener("click", () => act(() => page.clear()));
  $("Button2").addEventListener("click", async () => {
    if (!(await mayDiscardWork())) return;
    ui.ended = true;
    $("Page").hidden = true;
    $("Ended").hidden = false;
    root.dataset.ended = "true";
  });

  // Enter on a button presses it, as Space does.
  document.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && event.target instanceof HTMLButtonElement && event.target.closest("#Page")) {
      event.preventDefault();
      event.target.click();
    }
  });

  Object.assign(ui, { act, fail });
}
