// The control panel: built from the core's layout, showing the session's
// panel, and handing the typing and choices in it to the session.
"use strict";

/* exported pagePanel */
function pagePanel(ui) {
  const { core, layout, page, $ } = ui;
  const { ControlKind } = core;
  // ---- control panel -------------------------------------------------------
  const inner = document.createElement("div");
  inner.className = "panel-inner";
  inner.style.setProperty("--width", core.panelWidth + "px");
  inner.style.setProperty("--height", core.panelHeight + "px");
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
    input.maxLength = core.maxTextLength;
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
          arrow.addEventListener("click", () => ui.act(() => page.stepSpin(c.name, steps)));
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
  for (const [entries, toolTip] of [[layout.toolTipHelp, true], [layout.otherHelp, false]]) {
    for (const c of entries) {
      if (!$(c.name)) continue;
      if (toolTip) $(c.name).title = c.description;
      describe($(c.name), c);
    }
  }

  // ---- showing the session's panel -----------------------------------------
  // A number edit that "Konstrukce" reads otherwise than it looks shows
  // red, with what the press does with it as its tooltip and description,
  // as the session's panel says.
  function markNumber(input, text) {
    input.classList.toggle("red", text !== "");
    note(input, text);
  }
  function setValue(input, text) {
    if (input.value !== text) input.value = text;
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
        for (const radio of radios) {
          const state = page.radioState(radio.name);
          $(radio.name).checked = state.checked;
          $(radio.name).tabIndex = state.tabStop ? radio.tab + 1 : -1;
        }
      }
    }
    for (const [name, input] of Object.entries(spins)) input.setAttribute("aria-valuenow", panel.texts[name]);
    ui.showGrid(panel.grid);
    if ($("Edit1") !== document.activeElement) markFormula();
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
      ui.act(() => page.setText(c.name, input.value));
    });
    if (c.kind === ControlKind.SpinEdit) {
      input.addEventListener("keydown", (event) => {
        if (event.key === "ArrowUp" || event.key === "ArrowDown") {
          event.preventDefault();
          ui.act(() => page.stepSpin(c.name, event.key === "ArrowUp" ? 1 : -1));
        } else if (event.key === "Enter") {
          event.preventDefault();
        }
      });
      // Left for another control of the page; the page's window losing the
      // focus to another window leaves the text as typed.
      input.addEventListener("blur", () => {
        if (document.hasFocus()) ui.act(() => page.leaveSpin(c.name));
      });
    }
  }

  for (const c of layout.heldControls) {
    if (c.kind === ControlKind.CheckBox) {
      $(c.name).addEventListener("change", () => ui.act(() => page.setCheck(c.name, $(c.name).checked)));
    } else if (c.kind === ControlKind.RadioButton) {
      for (const radio of radios) {
        $(radio.name).addEventListener("change", () => ui.act(() => page.setCheck(c.name, radio.name === c.name)));
      }
    }
  }

  Object.assign(ui, { textInput, shownBy, gridBox, gridTab, showPanel });
}
