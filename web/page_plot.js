// The plot: the surface's pixels on the canvas, its description, and the
// presses of mouse, pen and finger that put points on it.
"use strict";

/* exported pagePlot */
function pagePlot(ui) {
  const { core, page, $, fileKind } = ui;
  const { FileKind } = core;
  const size = core.imageSize;
  // ---- plot ----------------------------------------------------------------
  const canvas = $("Image1");
  const context = canvas.getContext("2d", { alpha: false });
  function drawSurface() {
    context.putImageData(new ImageData(new Uint8ClampedArray(page.pixels()), size, size), 0, 0);
  }

  // After "Konstrukce" the plot's description tells what it drew, before its
  // help; the help alone before the first press and once the plot is wiped.
  function describePicture() {
    canvas.setAttribute("aria-description", page.plotDescription());
  }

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
    ui.act(() => page.click(column, row));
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

  Object.assign(ui, { canvas, drawSurface, describePicture, copyPicture });
}
