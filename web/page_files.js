// Files and links: opening and saving files, and the lesson's link.
"use strict";

/* exported pageFiles */
function pageFiles(ui) {
  const { core, layout, page, $, root, fileKind, dialog, canvas } = ui;
  const { mayDiscardWork, act, showNotices, copyText } = ui;
  const { FileKind } = core;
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
    const bytes = new Uint8Array(await file.slice(0, core.maxInputBytes + 1).arrayBuffer());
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

  // The link goes to the clipboard; where the browser does not allow that,
  // it is shown selected, to be copied by hand. A page opened from disk
  // gives a link to a file of this computer, which the note beside it says.
  $("LinkNote").textContent = layout.linkFromDisk;
  $("LessonLink").addEventListener("click", async () => {
    const lesson = page.lessonLink(location.href);
    if (lesson.notices.length) return showNotices(lesson.notices);
    const link = new TextDecoder().decode(lesson.bytes);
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
    const payload = core.lessonLinkPayload(location.hash);
    if (ui.ended || payload === null) return null;
    if (dialog.open || ui.pressing) {
      ui.linkWaiting = true;
      return null;
    }
    return act(() => page.openLink(payload));
  }
  // A lesson's link (a changed address, Back, Forward) asks before changed
  // work goes; "Zrušit" puts the address back as it was.
  let shownAddress = location.href;
  async function linkChanged() {
    if (!ui.ended && !dialog.open && core.lessonLinkPayload(location.hash) !== null && !(await mayDiscardWork())) {
      history.replaceState(history.state, "", shownAddress);
      return;
    }
    shownAddress = location.href;
    openLink();
  }
  window.addEventListener("hashchange", linkChanged);


  Object.assign(ui, { download, openLink, linkChanged });
}
