// The page over the core: builds the control panel from the core's layout,
// hands every action of the user to the core's session and shows what it
// returns. Nothing here decides what the program does.
"use strict";

(async () => {
  const root = document.documentElement;
  root.dataset.ready = "false";
  const core = await createAproximace();
  const layout = core.layout();
  const page = new core.Page();
  const { ControlKind, MarkKind, NoticeKind, FileKind } = core;
  const fileKind = (kind) => layout.fileKinds.find((entry) => entry.kind === kind);
  // The session, for scripts that drive the page.
  window.aproximace = page;
  const $ = (id) => document.getElementById(id);
  const size = layout.imageSize;
  root.style.setProperty("--not-a-number", layout.notANumberColor);
  root.style.setProperty("--empty-cell", layout.emptyCellColor);

  // ---- message box ---------------------------------------------------------
  const dialog = $("Message");
  let dialogClosed = null;
  // A lesson's link opened while a message box is shown waits for its OK.
  let linkWaiting = false;
  dialog.addEventListener("close", () => {
    const closed = dialogClosed;
    dialogClosed = null;
    if (closed) closed();
    if (linkWaiting) {
      linkWaiting = false;
      linkChanged();
    }
  });
  // The core's boxes, each once the one before was closed.
  async function showNotices(notices) {
    for (const notice of notices) await showMessage(notice.title, notice.text, notice.kind === NoticeKind.ErrorBox);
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

  // ---- plot ----------------------------------------------------------------
  const canvas = $("Image1");
  const context = canvas.getContext("2d", { alpha: false });
  function drawSurface() {
    context.putImageData(new ImageData(new Uint8ClampedArray(page.pixels()), size, size), 0, 0);
  }

  // After "Konstrukce" the plot's description tells what it drew, before its
  // help; the help alone before the first press and once the plot is wiped.
  function describePicture() {
    const help = layout.otherHelp.find((c) => c.name === canvas.id).description;
    const picture = page.pictureDescription();
    canvas.setAttribute("aria-description", picture ? picture + "\n" + help : help);
  }

  // ---- control panel -------------------------------------------------------
  const inner = document.createElement("div");
  inner.className = "panel-inner";
  inner.style.setProperty("--width", layout.panelWidth + "px");
  inner.style.setProperty("--height", layout.panelHeight + "px");
  $("Panel").prepend(inner);
  $("PanelCaption").textContent = layout.panelCaption;
  $("PlotCaption").textContent = layout.plotCaption;
  for (const { id, text } of layout.captions) $(id).textContent = text;
  for (const { id, text } of layout.names) $(id).setAttribute("aria-label", text);

  // The desktop's place of a control; the style lays the panel out anew on
  // a small screen.
  function place(element, c) {
    for (const side of ["left", "top", "width", "height"]) element.style.setProperty("--" + side, c[side] + "px");
  }
  function describe(element, c) {
    element.setAttribute("aria-label", c.accessibleName);
    element.setAttribute("aria-description", c.description);
  }
  // A mark's note comes first in the tooltip and description, then the
  // control's ordinary text.
  function note(element, text) {
    const noted = core.notedDescription(element.id, text);
    element.title = noted;
    element.setAttribute("aria-description", noted);
  }
  function textInput(id) {
    const input = document.createElement("input");
    input.type = "text";
    input.id = id;
    input.spellcheck = false;
    input.autocomplete = "off";
    input.maxLength = layout.maxTextLength;
    return input;
  }

  const spins = {};
  // The element that shows each control's tooltip: its box, or the label of
  // a check box or radio button.
  const shownBy = {};
  let gridBox = null;
  let gridTab = 0;
  for (const c of layout.controls) {
    let element;
    switch (c.kind) {
      case ControlKind.Label:
        element = document.createElement("label");
        element.className = "label";
        element.textContent = c.text;
        break;
      case ControlKind.Shape:
        element = document.createElement("div");
        element.className = "shape";
        element.style.background = c.fill;
        break;
      case ControlKind.Button:
        element = document.createElement("button");
        element.type = "button";
        element.textContent = c.text;
        break;
      case ControlKind.Edit:
        element = textInput(c.name);
        element.className = "edit";
        break;
      case ControlKind.StringGrid:
        element = gridBox = document.createElement("div");
        element.className = "grid";
        element.setAttribute("role", "grid");
        gridTab = c.tab;
        break;
      case ControlKind.SpinEdit: {
        element = document.createElement("div");
        element.className = "spin";
        const input = textInput(c.name);
        input.setAttribute("role", "spinbutton");
        input.setAttribute("aria-valuemin", c.minimum);
        input.setAttribute("aria-valuemax", c.maximum);
        input.inputMode = "numeric";
        const arrows = document.createElement("div");
        arrows.className = "arrows";
        for (const [steps, mark] of [[1, "▲"], [-1, "▼"]]) {
          const arrow = document.createElement("button");
          arrow.type = "button";
          arrow.tabIndex = -1;
          arrow.textContent = mark;
          arrow.setAttribute("aria-hidden", "true");
          arrow.addEventListener("mousedown", (event) => event.preventDefault());
          arrow.addEventListener("click", () => act(() => page.stepSpin(c.name, steps)));
          arrows.appendChild(arrow);
        }
        element.append(input, arrows);
        spins[c.name] = input;
        break;
      }
      case ControlKind.RadioButton:
      case ControlKind.CheckBox: {
        element = document.createElement("label");
        element.className = "choice";
        const input = document.createElement("input");
        input.type = c.kind === ControlKind.RadioButton ? "radio" : "checkbox";
        if (c.kind === ControlKind.RadioButton) input.name = "BodyZadany";
        input.id = c.name;
        element.append(input, document.createTextNode(c.text));
        break;
      }
      default:
        continue;
    }
    if (!element.id) element.id = c.kind === ControlKind.SpinEdit ? c.name + "-box" : c.name + (c.kind === ControlKind.RadioButton || c.kind === ControlKind.CheckBox ? "-label" : "");
    place(element, c);
    inner.appendChild(element);
    shownBy[c.name] = element;
    if (c.labelFor) element.htmlFor = c.labelFor;
    if (c.tab >= 0 && c.kind !== ControlKind.StringGrid) $(c.name).tabIndex = c.tab + 1;
    // Every control has its help as its tooltip and description, and its
    // name for screen readers, as on the desktop.
    element.title = c.description;
    describe($(c.name) || element, c);
  }
  for (const c of layout.otherHelp) {
    if (!$(c.name)) continue;
    if (c.toolTip) $(c.name).title = c.description;
    describe($(c.name), c);
  }

  // ---- showing the session's panel -----------------------------------------
  // A number edit that "Konstrukce" reads otherwise than it looks shows
  // red, with what the press does with it as its tooltip and description,
  // as the session's panel says.
  function markNumber(input, text) {
    input.classList.toggle("red", text !== "");
    note(input, text);
  }
  // A cell of a point: also an empty one is marked, by its background, as
  // the session's table last said.
  let cellMarks = [];
  function markCell(input) {
    const mark = cellMarks[input.dataset.column][input.dataset.row];
    const text = mark.note;
    if (input === document.activeElement) $("CellNote").textContent = text;
    input.classList.toggle("empty", mark.kind === MarkKind.EmptyCell);
    input.classList.toggle("red", mark.kind === MarkKind.NotANumber);
    input.title = text;
    if (text) input.setAttribute("aria-description", text);
    else input.removeAttribute("aria-description");
  }
  function setValue(input, text) {
    if (input.value !== text) input.value = text;
  }
  // The text each cell had when entered or was last given by the session.
  const ownCellText = new WeakMap();

  // The table: one input per cell of the shown columns, the fixed ones
  // read-only in the face colour.
  let gridShape = "";
  function showGrid(grid) {
    const shape = `${grid.colCount}/${grid.fixedCols}`;
    if (shape !== gridShape) {
      const focused = document.activeElement && document.activeElement.id;
      const table = document.createElement("table");
      for (let row = 0; row < 2; ++row) {
        const tr = table.insertRow();
        for (let column = 0; column < grid.colCount; ++column) {
          const td = tr.insertCell();
          const input = textInput(`StringGrid1-${column}-${row}`);
          input.dataset.column = column;
          input.dataset.row = row;
          if (column < grid.fixedCols) {
            td.className = "fixed";
            input.readOnly = true;
            input.tabIndex = -1;
            input.setAttribute("aria-label", grid.cells[column][row]);
          } else {
            input.tabIndex = gridTab + 1;
            input.setAttribute("aria-label", layout.cellNames[row] + column);
          }
          td.appendChild(input);
        }
      }
      gridBox.replaceChildren(table);
      gridShape = shape;
      if (focused && $(focused)) $(focused).focus();
    }
    cellMarks = grid.marks;
    for (let column = 0; column < grid.colCount; ++column) {
      for (let row = 0; row < 2; ++row) {
        const input = $(`StringGrid1-${column}-${row}`);
        const text = grid.cells[column][row];
        if (input.value !== text || !ownCellText.has(input)) {
          input.value = text;
          ownCellText.set(input, text);
        }
        markCell(input);
      }
    }
  }

  // A formula the engine cannot compute shows red, with what is wrong and
  // the usual fix as its tooltip and description.
  function markFormula() {
    const edit = $("Edit1");
    const diagnosis = core.diagnoseFormula(edit.value);
    edit.classList.toggle("red", diagnosis !== "");
    note(edit, diagnosis);
    $("FormulaNote").textContent = diagnosis;
  }
  // While the formula is typed it is checked when the core's timing says,
  // not at every key: its changes, keys and leaving go to the timing, and
  // the timer runs out when the check is due.
  const formulaCheck = new core.FormulaCheckTiming();
  let formulaTimer = 0;
  const modifiers = ["Shift", "Control", "Alt", "Meta", "AltGraph"];
  function followFormulaCheck() {
    clearTimeout(formulaTimer);
    const due = formulaCheck.due();
    if (due === null) return;
    formulaTimer = setTimeout(() => {
      formulaCheck.checked();
      markFormula();
    }, Math.max(due - performance.now(), 0));
  }
  for (const [type, feed] of [
    ["input", () => formulaCheck.typed(performance.now())],
    ["keydown", (event) => formulaCheck.keyDown(modifiers.includes(event.key))],
    ["keyup", (event) => formulaCheck.keyUp(modifiers.includes(event.key), false, performance.now())],
    ["blur", () => formulaCheck.left(performance.now())],
  ]) {
    $("Edit1").addEventListener(type, (event) => {
      feed(event);
      followFormulaCheck();
    });
  }

  const radios = layout.controls.filter((c) => c.kind === ControlKind.RadioButton);
  function showPanel() {
    const panel = page.panel();
    for (const c of layout.heldControls) {
      if (c.kind === ControlKind.Edit || c.kind === ControlKind.SpinEdit) {
        setValue($(c.name), panel.texts[c.name]);
        if (c.holdsNumber) markNumber($(c.name), panel.notes[c.name]);
      } else if (c.kind === ControlKind.CheckBox) {
        $(c.name).checked = panel.checks[c.name];
      } else if (c.kind === ControlKind.RadioButton) {
        // The panel's radio buttons are one group: the held one is checked
        // when its value is on, else the other; only the checked one is a
        // Tab stop.
        for (const radio of radios) {
          const on = (radio.name === c.name) === panel.checks[c.name];
          $(radio.name).checked = on;
          $(radio.name).tabIndex = on ? radio.tab + 1 : -1;
        }
      }
    }
    for (const [name, input] of Object.entries(spins)) input.setAttribute("aria-valuenow", panel.texts[name]);
    showGrid(panel.grid);
    if ($("Edit1") !== document.activeElement) markFormula();
  }

  // ---- actions -------------------------------------------------------------
  let running = false;
  // After "Konec" nothing more is done.
  let ended = false;
  // A fault of the script or of the core leaves the page in no known state:
  // from then on it only says that it must be loaded again.
  let failed = false;
  function showFailure() {
    running = false;
    root.dataset.ready = "true";
    if (!dialog.open) showMessage(layout.appTitle, layout.pageFailed, true);
  }
  function fail() {
    failed = true;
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
      showResult();
      showFitToolTips();
    }
    showHistory();
    running = false;
    root.dataset.ready = "true";
    await showNotices(outcome.notices);
  }
  // Runs one action of the session; none runs while a message box is open.
  // An action that has not ended at once (null) is a press that goes on in
  // slices.
  function act(action) {
    if (failed) showFailure();
    if (ended || failed || running || dialog.open) return Promise.resolve();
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
  let pressing = false;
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
    pressing = on;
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
    if (linkWaiting && !dialog.open) {
      linkWaiting = false;
      openLink();
    }
  }

  // Typing into the edits and spin edits; a spin edit refuses what is not a
  // digit, sign or point, and Enter.
  for (const c of layout.controls) {
    if (c.kind !== ControlKind.Edit && c.kind !== ControlKind.SpinEdit) continue;
    const input = $(c.name);
    let accepted = "";
    input.addEventListener("focus", () => { accepted = input.value; });
    input.addEventListener("input", () => {
      if (c.kind === ControlKind.SpinEdit && !core.isSpinText(input.value)) {
        input.value = accepted;
        return;
      }
      accepted = input.value;
      act(() => page.setText(c.name, input.value));
    });
    if (c.kind === ControlKind.SpinEdit) {
      input.addEventListener("keydown", (event) => {
        if (event.key === "ArrowUp" || event.key === "ArrowDown") {
          event.preventDefault();
          act(() => page.stepSpin(c.name, event.key === "ArrowUp" ? 1 : -1));
        } else if (event.key === "Enter") {
          event.preventDefault();
        }
      });
      // Left for another control of the page; the page's window losing the
      // focus to another window leaves the text as typed.
      input.addEventListener("blur", () => {
        if (document.hasFocus()) act(() => page.leaveSpin(c.name));
      });
    }
  }

  // The table's cells; a block of several cells pasted into one goes in
  // through the session, which spreads it over the table.
  gridBox.addEventListener("input", (event) => {
    const cell = event.target;
    act(() => page.setCell(Number(cell.dataset.column), Number(cell.dataset.row), cell.value));
  });
  // The note of the cell last entered stands as text under the table; it
  // stays when the focus moves on, so that a press elsewhere is not moved
  // away under the pointer.
  gridBox.addEventListener("focusin", (event) => {
    ownCellText.set(event.target, event.target.value);
    if (!event.target.readOnly) markCell(event.target);
  });
  // A cell holds its own text until it is typed in: the text the session
  // last gave it, or that it held when entered. Whether a paste goes to the
  // table is the core's rule, as on the desktop.
  gridBox.addEventListener("paste", (event) => {
    const cell = event.target;
    const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
    if (!core.pastesAsBlock(text, cell.value === ownCellText.get(cell))) return;
    event.preventDefault();
    act(() => page.paste(text, Number(cell.dataset.column), Number(cell.dataset.row)));
  });

  for (const c of layout.heldControls) {
    if (c.kind === ControlKind.CheckBox) {
      $(c.name).addEventListener("change", () => act(() => page.setCheck(c.name, $(c.name).checked)));
    } else if (c.kind === ControlKind.RadioButton) {
      for (const radio of radios) {
        $(radio.name).addEventListener("change", () => act(() => page.setCheck(c.name, radio.name === c.name)));
      }
    }
  }

  $("Button3").addEventListener("click", () => act(() => page.construct()));
  $("Button1").addEventListener("click", () => act(() => page.clear()));
  $("Button2").addEventListener("click", async () => {
    if (!(await mayDiscardWork())) return;
    ended = true;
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

  // Mouse and pen: each press on the plot is one point, whatever the
  // button. A finger's tap is one point where it touched, and a swipe
  // scrolls the page (the browser then cancels the touch). The page's
  // pixels may be scaled on a small screen: the point is the surface's
  // pixel under the pointer.
  function clickAt(event) {
    const box = canvas.getBoundingClientRect();
    const column = Math.floor((event.clientX - box.left) * size / box.width);
    const row = Math.floor((event.clientY - box.top) * size / box.height);
    if (column < 0 || row < 0 || column >= size || row >= size) return;
    act(() => page.click(column, row));
  }
  const touches = new Map();
  // How far a finger may move, in CSS pixels, and still tap.
  const kTapSlop = 10;
  canvas.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "touch") {
      touches.set(event.pointerId, event);
      return;
    }
    event.preventDefault();
    clickAt(event);
  });
  canvas.addEventListener("pointerup", (event) => {
    const tap = touches.get(event.pointerId);
    if (!tap) return;
    touches.delete(event.pointerId);
    event.preventDefault();
    if (Math.hypot(event.clientX - tap.clientX, event.clientY - tap.clientY) <= kTapSlop) clickAt(tap);
  });
  canvas.addEventListener("pointercancel", (event) => touches.delete(event.pointerId));
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  // ---- the exact solution, from a worker ------------------------------------
  // The exact solution takes a moment: a worker running the same core
  // computes it from the job of the lesson as it stands, and this thread
  // goes on meanwhile. An answer is kept with its job's bytes and stands for
  // the lesson only while the lesson still gives that job, so that an answer
  // to an older job never shows for a newer one. The worker has one job at
  // a time; of those asked for meanwhile only the newest goes to it next.
  function exactWork() {
    const ready = createAproximace();
    onmessage = async (event) => {
      const core = await ready;
      postMessage(core.exactReport(event.data));
    };
  }
  let worker = null;
  let answered = null;
  let inWorker = null;
  let nextJob = null;
  const arrivalWaits = [];
  const sameBytes = (a, b) => a !== null && a.length === b.length && a.every((byte, i) => byte === b[i]);
  function answer(event) {
    answered = { job: inWorker, report: event.data };
    inWorker = null;
    if (nextJob) sendJob(nextJob);
    nextJob = null;
    if (failed || ended) return;
    showResult();
    for (const resolve of arrivalWaits.splice(0)) resolve();
  }
  // The worker starts with the first job, so that it never slows the start.
  function sendJob(job) {
    if (!worker) {
      worker = new Worker(URL.createObjectURL(new Blob(
        [$("Core").textContent, "\n(", exactWork.toString(), ")();\n"], { type: "text/javascript" })));
      worker.addEventListener("error", fail);
      worker.addEventListener("message", answer);
    }
    inWorker = job;
    worker.postMessage(job);
  }
  // The exact report of the lesson as it stands: null without a fit,
  // undefined while it is on its way.
  function exactReport() {
    const job = page.exactJob();
    if (job === null) return null;
    if (answered && sameBytes(answered.job, job)) return answered.report;
    if (sameBytes(inWorker, job)) nextJob = null;
    else if (inWorker) nextJob = job;
    else sendJob(job);
    return undefined;
  }
  async function arrivedExactReport() {
    for (;;) {
      const report = exactReport();
      if (report !== undefined) return report;
      await new Promise((resolve) => arrivalWaits.push(resolve));
    }
  }

  // ---- result and help -----------------------------------------------------
  // The sheet comes from the core as HTML, its texts escaped there. While
  // the exact solution is on its way, it has a note in its place.
  for (const choice of layout.digitChoices) $("DigitChoice").add(new Option(choice.caption, choice.digits));
  $("DigitChoice").value = "0";
  const digits = () => Number($("DigitChoice").value);
  function showResult() {
    if ($("Result").hidden) return;
    const report = exactReport();
    const sheet = $("ResultText");
    sheet.innerHTML = report === undefined ? page.pendingResultHtml(digits()) : page.resultHtmlOf(digits(), report);
    sheet.setAttribute("aria-busy", String(report === undefined));
    $("ButtonUse").disabled = !page.hasFit();
  }
  // After a fit, the fit controls tell it in their tooltip and description.
  function showFitToolTips() {
    for (const name of layout.fitControls) {
      const text = page.fitToolTip(name);
      shownBy[name].title = text;
      $(name).setAttribute("aria-description", text);
    }
  }
  // The result and the help close by "Zavřít" or Escape, and the focus goes
  // back to where it was when they opened.
  const openedFrom = new Map();
  function openSide(side, sheet) {
    if (side.hidden) openedFrom.set(side, document.activeElement);
    side.hidden = false;
    sheet.focus();
  }
  function closeSide(side) {
    side.hidden = true;
    const opener = openedFrom.get(side);
    openedFrom.delete(side);
    if (opener && opener.isConnected) opener.focus();
  }
  function openResult() {
    openSide($("Result"), $("ResultText"));
    showResult();
  }
  $("ShowResult").addEventListener("click", openResult);
  $("Shape3").addEventListener("dblclick", openResult);
  $("ResultClose").addEventListener("click", () => closeSide($("Result")));
  $("ButtonUse").addEventListener("click", () => act(() => page.useFitAsFunction()));
  // Text meant for a spreadsheet: its numbers with the user's decimal separator.
  const decimalSeparator = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === "decimal").value;
  $("ButtonCopy").addEventListener("click", async () => {
    const report = await arrivedExactReport();
    copyText(page.resultTextOf(decimalSeparator, digits(), report));
  });
  $("DigitChoice").addEventListener("change", showResult);
  // A degree of the table of degrees is a link that chooses it.
  $("ResultText").addEventListener("click", (event) => {
    const link = event.target.closest("a");
    if (!link) return;
    event.preventDefault();
    const href = link.getAttribute("href") || "";
    if (href.startsWith(layout.degreeLink)) act(() => page.chooseDegree(Number(href.slice(layout.degreeLink.length))));
  });
  $("SaveReport").addEventListener("click", async () => {
    const report = await arrivedExactReport();
    download(page.reportJsonOf(report), fileKind(FileKind.Report));
  });

  // The picture to the clipboard as PNG, the surface's pixels as they are.
  function copyPicture() {
    if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem === "undefined") {
      return Promise.resolve(false);
    }
    const type = fileKind(FileKind.Picture).mediaType;
    return new Promise((resolve) => canvas.toBlob(resolve, type))
      .then((blob) => navigator.clipboard.write([new ClipboardItem({ [type]: blob })]))
      .then(() => true, () => false);
  }
  function copyText(text) {
    if (navigator.clipboard && navigator.clipboard.writeText) {
      return navigator.clipboard.writeText(text).then(() => true, () => false);
    }
    return Promise.resolve(false);
  }

  $("HelpText").innerHTML = layout.helpHtml;  // escaped in the core
  function openHelp() {
    openSide($("Help"), $("HelpText"));
  }
  $("HelpLink").addEventListener("click", (event) => {
    event.preventDefault();
    openHelp();
  });
  $("HelpClose").addEventListener("click", () => closeSide($("Help")));

  // ---- files and links -----------------------------------------------------
  // A download of a kind of file, under its name and media type.
  function download(bytes, kind) {
    const url = URL.createObjectURL(new Blob([bytes], { type: kind.mediaType }));
    const a = document.createElement("a");
    a.href = url;
    a.download = kind.downloadName;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }
  async function openFile(file) {
    if (!(await mayDiscardWork())) return;
    // One byte past the limit is enough for the core to refuse a larger file.
    const bytes = new Uint8Array(await file.slice(0, layout.maxInputBytes + 1).arrayBuffer());
    await act(() => page.openFile(file.name, bytes));
  }
  $("OpenFileInput").accept = layout.openTypes;
  $("OpenFile").addEventListener("click", () => $("OpenFileInput").click());
  $("OpenFileInput").addEventListener("change", () => {
    const file = $("OpenFileInput").files[0];
    $("OpenFileInput").value = "";
    if (file) openFile(file);
  });
  document.addEventListener("dragover", (event) => {
    if (event.dataTransfer && [...event.dataTransfer.types].includes("Files")) {
      event.preventDefault();
      root.classList.add("drop");
    }
  });
  document.addEventListener("dragleave", () => root.classList.remove("drop"));
  document.addEventListener("drop", (event) => {
    root.classList.remove("drop");
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (!file) return;
    event.preventDefault();
    openFile(file);
  });

  function saveFile(saved, kind) {
    if (saved.notices.length) return showNotices(saved.notices);
    download(saved.bytes, kind);
    return Promise.resolve();
  }
  $("SaveLesson").addEventListener("click", () => saveFile(page.saveLesson(), fileKind(FileKind.Lesson)));
  $("SavePoints").addEventListener("click", () => saveFile(page.savePoints(), fileKind(FileKind.Points)));
  // The canvas holds the surface's pixels as they are, opaque: its PNG is
  // the surface pixel for pixel.
  $("SavePicture").addEventListener("click", () => {
    canvas.toBlob((blob) => download(blob, fileKind(FileKind.Picture)), fileKind(FileKind.Picture).mediaType);
  });

  const kLinkKey = "#lekce=";
  // The link goes to the clipboard; where the browser does not allow that,
  // it is shown selected, to be copied by hand. A page opened from disk
  // gives a link to a file of this computer, which the note beside it says.
  $("LinkNote").textContent = layout.linkFromDisk;
  $("LessonLink").addEventListener("click", async () => {
    const lesson = page.lessonLink();
    if (lesson.notices.length) return showNotices(lesson.notices);
    const link = location.href.split("#")[0] + kLinkKey + lesson.fragment;
    const copied = await copyText(link);
    $("LinkStatus").hidden = !copied;
    $("LinkText").hidden = copied;
    $("LinkText").value = link;
    $("LinkNote").hidden = location.protocol !== "file:";
    $("LinkBox").hidden = false;
    $("LinkBox").scrollIntoView({ block: "nearest" });
    if (!copied) $("LinkText").select();
  });
  function openLink() {
    if (ended || !location.hash.startsWith(kLinkKey)) return null;
    if (dialog.open || pressing) {
      linkWaiting = true;
      return null;
    }
    return act(() => page.openLink(location.hash.slice(kLinkKey.length)));
  }
  // A lesson's link (a changed address, Back, Forward) asks before changed
  // work goes; "Zrušit" puts the address back as it was.
  let shownAddress = location.href;
  async function linkChanged() {
    if (!ended && !dialog.open && location.hash.startsWith(kLinkKey) && !(await mayDiscardWork())) {
      history.replaceState(history.state, "", shownAddress);
      return;
    }
    shownAddress = location.href;
    openLink();
  }
  window.addEventListener("hashchange", linkChanged);

  // ---- undo and redo ---------------------------------------------------------
  // "Zpět" and "Znovu" say what they would undo or redo. A field's typing is
  // one step until the field is left or the typing pauses.
  const okCaption = $("MessageOK").textContent;
  $("Undo").textContent = layout.undoCaption;
  $("Redo").textContent = layout.redoCaption;
  $("MessageCancel").textContent = layout.discardNo;
  function showHistory() {
    const steps = page.history();
    for (const [id, can, label] of [["Undo", steps.canUndo, steps.undoLabel], ["Redo", steps.canRedo, steps.redoLabel]]) {
      $(id).disabled = !can;
      $(id).setAttribute("aria-label", label);
      $(id).title = label;
    }
  }
  let typingPause = 0;
  function endTyping() {
    clearTimeout(typingPause);
    if (!failed) page.endTyping();
  }
  document.addEventListener("input", () => {
    clearTimeout(typingPause);
    typingPause = setTimeout(endTyping, layout.typingStepPauseMs);
  });
  document.addEventListener("focusout", endTyping);
  $("Undo").addEventListener("click", () => act(() => page.undo()));
  $("Redo").addEventListener("click", () => act(() => page.redo()));
  function inTextField(element) {
    return element instanceof HTMLTextAreaElement ||
      (element instanceof HTMLInputElement && !["checkbox", "radio", "button", "file"].includes(element.type));
  }
  document.addEventListener("keydown", (event) => {
    if (dialog.open || ended || !(event.ctrlKey || event.metaKey) || event.altKey || inTextField(event.target)) return;
    const key = event.key.toLowerCase();
    const redo = key === "y" || (key === "z" && event.shiftKey);
    if (key !== "z" && !redo) return;
    event.preventDefault();
    endTyping();
    act(() => (redo ? page.redo() : page.undo()));
  });

  // ---- changed work ----------------------------------------------------------
  // With changed work, the question in the message box: true for "Zahodit".
  async function mayDiscardWork() {
    if (dialog.open) return false;
    if (failed || !page.changedWork()) return true;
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
    if (ended || failed || !page.changedWork()) return;
    event.preventDefault();
    event.returnValue = "";
  });

  // ---- keys ----------------------------------------------------------------
  document.addEventListener("keydown", (event) => {
    if (dialog.open || ended || pressing) return;
    if (event.key === "Escape") {
      // The window that holds the focus, else the one opened last.
      const open = [...openedFrom.keys()];
      const side = open.find((s) => s.contains(document.activeElement)) || open[open.length - 1];
      if (side) {
        event.preventDefault();
        closeSide(side);
      }
    } else if (event.key === "F1") {
      event.preventDefault();
      openHelp();
    } else if (event.key === "F2") {
      event.preventDefault();
      openResult();
    } else if ((event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey) {
      const key = event.key.toLowerCase();
      if (key === "o") {
        event.preventDefault();
        $("OpenFileInput").click();
      } else if (key === "s") {
        event.preventDefault();
        (event.target === canvas ? $("SavePicture") : $("SaveLesson")).click();
      } else if (key === "c" && event.target === canvas) {
        event.preventDefault();
        copyPicture();
      }
    }
  });

  // ---- layout --------------------------------------------------------------
  // The plot beside the panel where both fit across the screen, else under
  // it. Beside the plot, the windows under the panel scroll within the
  // screen's height rather than the page.
  function arrange() {
    const main = $("Page");
    const sides = $("Sides");
    root.classList.remove("narrow");
    const narrow = main.scrollWidth > main.clientWidth;
    root.classList.toggle("narrow", narrow);
    const gap = parseFloat(getComputedStyle(main).paddingBottom);
    sides.style.maxHeight = narrow ? "" : `${Math.max(innerHeight - sides.offsetTop - gap, 0)}px`;
  }
  window.addEventListener("resize", arrange);

  // ---- start ---------------------------------------------------------------
  arrange();
  showPanel();
  drawSurface();
  showHistory();
  performance.mark("aproximace-first-picture");
  if (!openLink()) root.dataset.ready = "true";
})();
