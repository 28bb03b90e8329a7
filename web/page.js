// The page over the core: builds the control panel from the core's layout,
// forwards every action of the user to the core and shows what it returns.
"use strict";

(async () => {
  const root = document.documentElement;
  root.dataset.ready = "false";
  const core = await createAproximace();
  const layout = core.layout();
  const program = new core.Program();
  const $ = (id) => document.getElementById(id);

  // ---- the message box ---------------------------------------------------
  const dialog = $("Message");
  let dialogClosed = null;
  dialog.addEventListener("close", () => {
    if (dialogClosed) dialogClosed();
    dialogClosed = null;
  });
  function showMessage(text, isError) {
    $("MessageTitle").textContent = layout.appTitle;
    $("MessageText").textContent = text;
    dialog.classList.toggle("error", Boolean(isError));
    dialog.setAttribute("role", isError ? "alertdialog" : "dialog");
    const closed = new Promise((resolve) => { dialogClosed = resolve; });
    dialog.showModal();
    $("MessageOK").focus();
    return closed;
  }

  // ---- the plot ----------------------------------------------------------
  const canvas = $("Image1");
  const context = canvas.getContext("2d", { alpha: false });
  const size = layout.imageSize;
  function drawSurface() {
    const pixels = program.pixels();
    context.putImageData(new ImageData(new Uint8ClampedArray(pixels), size, size), 0, 0);
  }

  // ---- the panel ---------------------------------------------------------
  const controls = {};
  const panel = document.createElement("div");
  panel.className = "panel-inner";
  panel.style.width = layout.panelWidth + "px";
  panel.style.height = layout.panelHeight + "px";
  $("Panel").appendChild(panel);
  $("PanelCaption").textContent = layout.panelCaption;
  $("PlotCaption").textContent = layout.plotCaption;
  canvas.setAttribute("aria-label", layout.plotCaption);

  function place(element, c) {
    element.style.left = c.left + "px";
    element.style.top = c.top + "px";
    element.style.width = c.width + "px";
    element.style.height = c.height + "px";
  }

  const kMaxColumns = 16;
  const cells = [];
  function buildGrid(c) {
    const box = document.createElement("div");
    box.className = "grid";
    box.id = c.name;
    place(box, c);
    box.setAttribute("role", "group");
    const table = document.createElement("table");
    for (let row = 0; row < 2; ++row) {
      const tr = table.insertRow();
      cells[row] = [];
      for (let column = 0; column < kMaxColumns; ++column) {
        const td = tr.insertCell();
        const input = document.createElement("input");
        input.type = "text";
        input.id = `StringGrid1-${column}-${row}`;
        input.spellcheck = false;
        input.autocomplete = "off";
        if (column === 0) {
          td.className = "fixed";
          input.readOnly = true;
          input.tabIndex = -1;
          input.value = layout.rowLabels[row];
        } else {
          const sample = layout.table[column - 1];
          input.value = sample ? sample[row] : "";
          input.setAttribute("aria-label", `${layout.rowLabels[row]}, bod ${column}`);
        }
        td.appendChild(input);
        cells[row][column] = { td, input };
      }
    }
    box.appendChild(table);
    return box;
  }

  function buildSpin(c) {
    const box = document.createElement("div");
    box.className = "spin";
    place(box, c);
    const input = document.createElement("input");
    input.type = "text";
    input.id = c.name;
    input.value = String(c.value);
    input.setAttribute("role", "spinbutton");
    input.setAttribute("aria-valuemin", c.minimum);
    input.setAttribute("aria-valuemax", c.maximum);
    input.inputMode = "numeric";
    const arrows = document.createElement("div");
    arrows.className = "arrows";
    for (const [sign, mark] of [[1, "▲"], [-1, "▼"]]) {
      const b = document.createElement("button");
      b.type = "button";
      b.tabIndex = -1;
      b.textContent = mark;
      b.setAttribute("aria-hidden", "true");
      b.addEventListener("click", () => stepSpin(c, input, sign));
      arrows.appendChild(b);
    }
    box.append(input, arrows);
    return { box, input };
  }

  for (const c of layout.controls) {
    let element;
    let focusable;
    switch (c.kind) {
      case "label": {
        element = document.createElement("label");
        element.className = "label bold";
        element.id = c.name;
        element.textContent = c.text;
        place(element, c);
        break;
      }
      case "shape": {
        element = document.createElement("div");
        element.className = "shape";
        element.id = c.name;
        element.style.background = c.fill;
        place(element, c);
        break;
      }
      case "spin": {
        const spin = buildSpin(c);
        element = spin.box;
        focusable = spin.input;
        break;
      }
      case "button": {
        element = document.createElement("button");
        element.type = "button";
        element.id = c.name;
        element.textContent = c.text;
        place(element, c);
        focusable = element;
        break;
      }
      case "grid": {
        element = buildGrid(c);
        break;
      }
      case "edit": {
        element = document.createElement("input");
        element.type = "text";
        element.className = "edit";
        element.id = c.name;
        element.value = c.text;
        element.spellcheck = false;
        element.autocomplete = "off";
        place(element, c);
        focusable = element;
        break;
      }
      case "radio":
      case "check": {
        element = document.createElement("label");
        element.className = "choice";
        place(element, c);
        const input = document.createElement("input");
        input.type = c.kind === "radio" ? "radio" : "checkbox";
        if (c.kind === "radio") input.name = "BodyZadany";
        input.id = c.name;
        input.checked = c.checked;
        element.append(input, document.createTextNode(c.text));
        focusable = input;
        break;
      }
      default:
        continue;
    }
    panel.appendChild(element);
    controls[c.name] = { layout: c, element, input: focusable };
  }
  // The labels name the fields beside them.
  const labelFor = { Label1: "SpinEdit1", Label2: "Edit1", Label3: "EditDX1", Label5: "EditX1", Label6: "EditY1",
                     Label9: "SpinEdit2" };
  for (const [label, field] of Object.entries(labelFor)) $(label).htmlFor = field;

  // The Tab order of the desktop: the controls by their place in it, the
  // table's cells where the table stands.
  function applyTabOrder() {
    const ordered = layout.controls.filter((c) => c.tab >= 0).sort((a, b) => a.tab - b.tab);
    let index = 1;
    for (const c of ordered) {
      if (c.kind === "grid") {
        for (let row = 0; row < 2; ++row) {
          for (let column = 1; column < kMaxColumns; ++column) cells[row][column].input.tabIndex = index;
        }
        ++index;
      } else {
        $(c.name).tabIndex = index++;
      }
    }
  }
  applyTabOrder();

  // ---- the panel's values ------------------------------------------------
  function spinValue(name) {
    const c = controls[name].layout;
    const text = $(name).value.trim();
    return /^[+-]?\d+$/.test(text) ? Number(text) : c.minimum;
  }
  function stepSpin(c, input, sign) {
    const value = Math.min(c.maximum, Math.max(c.minimum, spinValue(c.name) + sign));
    input.value = String(value);
    spinChanged();
  }
  function columnCount() { return Math.max(1, spinValue("SpinEdit1") + 1); }
  function spinChanged() {
    const count = columnCount();
    for (let row = 0; row < 2; ++row) {
      for (let column = 1; column < kMaxColumns; ++column) cells[row][column].td.hidden = column >= count;
    }
  }
  for (const name of ["SpinEdit1", "SpinEdit2"]) {
    const input = $(name);
    const c = controls[name].layout;
    input.addEventListener("input", spinChanged);
    input.addEventListener("keydown", (event) => {
      if (event.key === "ArrowUp" || event.key === "ArrowDown") {
        event.preventDefault();
        stepSpin(c, input, event.key === "ArrowUp" ? 1 : -1);
      }
    });
    input.addEventListener("change", () => {
      input.value = String(Math.min(c.maximum, Math.max(c.minimum, spinValue(name))));
      spinChanged();
    });
  }
  spinChanged();

  function panelInputs() {
    const table = [];
    const count = Math.min(kMaxColumns - 1, spinValue("SpinEdit1"));
    for (let column = 1; column <= count; ++column) {
      table.push([cells[0][column].input.value, cells[1][column].input.value]);
    }
    return {
      Edit1: $("Edit1").value, EditDX1: $("EditDX1").value, EditDX2: $("EditDX2").value,
      EditX1: $("EditX1").value, EditX2: $("EditX2").value, EditY1: $("EditY1").value, EditY2: $("EditY2").value,
      MouseMode: $("RadioButton2").checked,
      SpinEdit1: spinValue("SpinEdit1"), SpinEdit2: spinValue("SpinEdit2"),
      Table: table,
      CheckBox1: $("CheckBox1").checked, CheckBox2: $("CheckBox2").checked, CheckBox3: $("CheckBox3").checked,
    };
  }

  // ---- commands ----------------------------------------------------------
  // Runs one command of the core: the page is not ready while it runs; the
  // surface is shown when it ends, then its message box, if any.
  async function command(run) {
    root.dataset.ready = "false";
    let outcome;
    try {
      outcome = run() || {};
    } finally {
      drawSurface();
    }
    if (outcome.message) {
      const closed = showMessage(outcome.message, false);
      root.dataset.ready = "true";
      await closed;
    } else if (outcome.errorBox) {
      const closed = showMessage(outcome.errorBox, true);
      root.dataset.ready = "true";
      await closed;
    } else {
      root.dataset.ready = "true";
    }
  }

  $("Button3").addEventListener("click", () => command(() => program.construct(panelInputs())));
  $("Button1").addEventListener("click", () => command(() => { program.clear(); }));
  $("Button2").addEventListener("click", () => {
    $("Page").hidden = true;
    $("Ended").hidden = false;
    root.dataset.ended = "true";
  });

  // Enter on a button presses it, as Space does.
  panel.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && event.target instanceof HTMLButtonElement) {
      event.preventDefault();
      event.target.click();
    }
  });

  // Mouse, pen and touch: each press on the plot is one point.
  canvas.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    const box = canvas.getBoundingClientRect();
    const column = Math.floor((event.clientX - box.left) * size / box.width);
    const row = Math.floor((event.clientY - box.top) * size / box.height);
    if (column < 0 || row < 0 || column >= size || row >= size) return;
    command(() => { program.click(column, row); });
  });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  drawSurface();
  root.dataset.ready = "true";
})();
