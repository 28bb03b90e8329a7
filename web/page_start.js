// The page over the core: builds the control panel from the core's layout,
// hands every action of the user to the core's session and shows what it
// returns. Nothing here decides what the program does.
//
// The page's parts are the other page_*.js files, joined before this one.
// Each is a function given one object, ui: the core, the session, the
// layout and a few shared helpers, to which each part adds the elements and
// functions the others use. This start-up makes the parts in order; a part
// takes at its start what the parts made before it added, and reads from ui
// when it needs them what later parts add and the flags that change (such
// as ui.ended). Then it handles the keys and the layout of the whole page.
"use strict";

/* global pageMessage, pagePlot, pagePanel, pageTable, pageActions, pageResult, pageFiles, pageUndo */
(async () => {
  const root = document.documentElement;
  root.dataset.ready = "false";
  const core = await createAproximace();
  const layout = core.layout();
  const page = new core.Page();
  const fileKind = (kind) => layout.fileKinds.find((entry) => entry.kind === kind);
  // The session, for scripts that drive the page.
  window.aproximace = page;
  const $ = (id) => document.getElementById(id);
  root.style.setProperty("--not-a-number", layout.notANumberColor);
  root.style.setProperty("--empty-cell", layout.emptyCellColor);

  const ui = { core, layout, page, $, root, fileKind };
  for (const part of [pageMessage, pagePlot, pagePanel, pageTable, pageActions, pageResult, pageFiles, pageUndo]) part(ui);
  const { dialog, canvas, openedFrom, closeSide, openHelp, openResult, copyPicture } = ui;
  const { showPanel, drawSurface, showHistory, openLink } = ui;

  // ---- keys ----------------------------------------------------------------
  document.addEventListener("keydown", (event) => {
    if (dialog.open || ui.ended || ui.pressing) return;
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
