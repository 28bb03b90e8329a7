// The result and the help beside the plot, and the exact solution
// computed for the result by a worker.
"use strict";

/* exported pageResult */
function pageResult(ui) {
  const { core, layout, page, $, fileKind, shownBy, act, fail } = ui;
  const { FileKind } = core;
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
    if (ui.failed || ui.ended) return;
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
    const degree = core.degreeOfLink(link.getAttribute("href") || "");
    if (degree !== null) act(() => page.chooseDegree(degree));
  });
  $("SaveReport").addEventListener("click", async () => {
    const report = await arrivedExactReport();
    ui.download(page.reportJsonOf(report), fileKind(FileKind.Report));
  });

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

  Object.assign(ui, { showResult, showFitToolTips, copyText, openResult, openHelp, openedFrom, closeSide });
}
