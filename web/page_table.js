// The table of points inside the panel: its cells as the session's table
// gives them, and what is typed or pasted into them.
"use strict";

/* exported pageTable */
function pageTable(ui) {
  const { core, layout, page, $, textInput, gridBox, gridTab } = ui;
  const { MarkKind } = core;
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
  // The text each cell had when entered or was last given by the session.
  const ownCellText = new WeakMap();

  // The table: one input per cell of the shown columns, the fixed ones
  // read-only in the face colour.
  let gridShape = "";
  function showGrid(grid) {
    const shape = `${grid.rowCount}/${grid.colCount}/${grid.fixedCols}`;
    if (shape !== gridShape) {
      const focused = document.activeElement && document.activeElement.id;
      const table = document.createElement("table");
      for (let row = 0; row < grid.rowCount; ++row) {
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
      for (let row = 0; row < grid.rowCount; ++row) {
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

  // The table's cells; a block of several cells pasted into one goes in
  // through the session, which spreads it over the table.
  gridBox.addEventListener("input", (event) => {
    const cell = event.target;
    ui.act(() => page.setCell(Number(cell.dataset.column), Number(cell.dataset.row), cell.value));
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
    ui.act(() => page.paste(text, Number(cell.dataset.column), Number(cell.dataset.row)));
  });

  Object.assign(ui, { showGrid });
}
