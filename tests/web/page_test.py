#!/usr/bin/python3
"""The page build-web/aproximace.html in headless Chromium, driven by
Selenium like a user: every control, the message boxes, entry by mouse and
touch, the result, files and links. Its pictures are compared byte for byte
with the surfaces the desktop's core draws for the same lessons
(surface_dump, a tool of the desktop build).

    page_test.py --page build-web/aproximace.html --dump build/tests/web/surface_dump
"""
import argparse
import base64
import functools
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LESSONS = os.path.join(HERE, "lessons")
SIZE = 500
ARGS = None  # set in main
# The slowest formula there is: 64 powers whose bases do not settle, each
# taking the longest way through the extended type's powers.
SLOWEST = "+".join(["0.9999999^2000000000"] * 64)


def start_browser(download_dir, width=1366, height=768):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    profile = tempfile.mkdtemp(prefix="aprox-chromium-")
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", f"--user-data-dir={profile}", f"--window-size={width},{height}",
                 "--lang=cs-CZ"):
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"download.default_directory": download_dir,
                                              "download.prompt_for_download": False})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": download_dir})
    driver.profile_dir = profile
    return driver


# The name of a value of one of the core's kinds, in a script of the page.
ENUM_NAME = """
    const enumName = (value) =>
      Object.entries(Object.getPrototypeOf(value).constructor).find(([, v]) => v === value)[0];
"""


def base64url(data):
    return base64.urlsafe_b64encode(data).decode("ascii").rstrip("=")


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG as RGB bytes, with its size."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, (depth, colour, interlace)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    out, previous = bytearray(), bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        previous = line
        for x in range(width):
            out += line[x * channels:x * channels + 3]
    return width, height, bytes(out)


class Desktop:
    """The desktop core's surface for a lesson, and how its press ended."""

    def __init__(self, tool):
        self.tool = tool
        self.work = tempfile.mkdtemp(prefix="aprox-desktop-")

    def run(self, lesson_path, *sheet):
        out = os.path.join(self.work, "surface.rgb")
        args = [self.tool, "--start", out] if lesson_path is None else [self.tool, lesson_path, out, *sheet]
        result = subprocess.run(args, capture_output=True, check=True)
        lines = result.stdout.decode("utf-8").split("\n")
        with open(out, "rb") as f:
            pixels = f.read()
        return pixels, (lines[0] if lines else ""), (lines[1] if len(lines) > 1 else "")

    def written(self, suffix):
        with open(os.path.join(self.work, "surface.rgb" + suffix), "rb") as f:
            return f.read()

    def report(self, lesson_path):
        """The report of --report for the lesson, as the desktop writes it."""
        self.run(lesson_path)
        return self.written(".report.json")

    def summary(self, lesson_path):
        """The lesson's fit in words, as the desktop's tooltips tell it."""
        self.run(lesson_path)
        return self.written(".summary.txt").decode("utf-8")

    def sheet(self, lesson_path, digits, separator):
        """The lesson's result sheet with the digits as the desktop shows it
        (HTML) and copies it with the decimal separator (text)."""
        self.run(lesson_path, str(digits), separator)
        return self.written(".result.html").decode("utf-8"), self.written(".result.txt").decode("utf-8")

    def lesson(self, lesson):
        path = os.path.join(self.work, "lesson.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(lesson, f, ensure_ascii=False)
        return self.run(path)


class PageTest(unittest.TestCase):
    driver = None

    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.mkdtemp(prefix="aprox-downloads-")
        cls.driver = start_browser(cls.downloads)
        cls.desktop = Desktop(ARGS.dump)
        cls.url = "file://" + os.path.abspath(ARGS.page)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.driver.profile_dir, ignore_errors=True)
        shutil.rmtree(cls.downloads, ignore_errors=True)
        shutil.rmtree(cls.desktop.work, ignore_errors=True)

    # ---- helpers -----------------------------------------------------------
    def open(self, fragment=""):
        # A new document each time: a fragment alone would not reload.
        self.driver.get("about:blank")
        self.driver.get(self.url + fragment)
        self.wait_ready()

    def wait_ready(self):
        """Ready for the next action, an open result's exact solution arrived."""
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(
            "return document.documentElement.dataset.ready === 'true' && "
            "document.getElementById('ResultText').getAttribute('aria-busy') !== 'true'"))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def el(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def value(self, element_id):
        return self.el(element_id).get_attribute("value")

    def canvas_pixels(self):
        data = self.js("""
            const c = document.getElementById('Image1');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
            return btoa(s);""")
        return base64.b64decode(data)

    def pixel(self, pixels, column, row):
        i = 3 * (row * SIZE + column)
        return tuple(pixels[i:i + 3])

    def assert_same_picture(self, expected, actual, what):
        if expected != actual:
            differing = [i // 3 for i in range(len(expected)) if expected[i] != actual[i]]
            first = differing[0]
            self.fail(f"{what}: {len(set(differing))} pixels differ from the desktop's, the first at column "
                      f"{first % SIZE}, row {first // SIZE}: page {self.pixel(actual, first % SIZE, first // SIZE)}, "
                      f"desktop {self.pixel(expected, first % SIZE, first // SIZE)}")

    def message(self):
        """The open message box's title and text, or None."""
        if not self.js("return document.getElementById('Message').open"):
            return None
        return self.el("MessageTitle").text, self.el("MessageText").text

    def close_message(self):
        self.el("MessageOK").click()
        self.assertFalse(self.js("return document.getElementById('Message').open"))

    def type_into(self, element_id, text):
        field = self.el(element_id)
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.DELETE)
        if text:
            field.send_keys(text)
        self.wait_ready()

    def press(self, element_id):
        self.el(element_id).click()
        self.wait_ready()

    def shown_columns(self):
        return self.js("return document.querySelectorAll('#StringGrid1 tr:first-child td').length")

    def mouse_at(self, column, row, button="left"):
        """A press of the mouse on pixel (column, row) of the plot."""
        x, y = self.js("""const b = document.getElementById('Image1').getBoundingClientRect();
                          return [b.left, b.top];""")
        for kind in ("mousePressed", "mouseReleased"):
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": x + column + 0.5, "y": y + row + 0.5, "button": button, "clickCount": 1})
        self.wait_ready()

    def touch_at(self, column, row):
        x, y = self.js("""const b = document.getElementById('Image1').getBoundingClientRect();
                          return [b.left, b.top];""")
        point = {"x": x + column + 0.5, "y": y + row + 0.5}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        self.wait_ready()

    def saved_lesson(self):
        return json.loads(bytes(self.js("return Array.from(window.aproximace.saveLesson().bytes)")).decode("utf-8"))

    def download(self, button, name):
        path = os.path.join(self.downloads, name)
        if os.path.exists(path):
            os.remove(path)
        self.press(button)
        deadline = time.time() + 10
        while time.time() < deadline:
            if os.path.exists(path) and not os.path.exists(path + ".crdownload") and os.path.getsize(path) > 0:
                time.sleep(0.1)
                with open(path, "rb") as f:
                    return f.read()
            time.sleep(0.05)
        self.fail(f"{name} was not downloaded")

    def saved_lesson_path(self):
        """The path of the page's lesson as "Uložit lekci" saves it."""
        path = os.path.join(self.downloads, "page-lesson.json")
        with open(path, "wb") as f:
            f.write(self.download("SaveLesson", "lekce.json"))
        return path

    def desktop_sheet(self, digits):
        """The page's lesson's result sheet as the desktop's core makes it:
        its HTML, and its text as copied with the locale's separator."""
        separator = self.js("return new Intl.NumberFormat().formatToParts(1.5)[1].value")
        return self.desktop.sheet(self.saved_lesson_path(), digits, separator)

    def open_through_chooser(self, path):
        self.el("OpenFileInput").send_keys(path)
        self.wait_ready()

    def drop_file(self, name, content):
        """Drops a file of the text (as UTF-8) or of the bytes."""
        self.js("""
            const content = Array.isArray(arguments[1]) ? new Uint8Array(arguments[1]) : arguments[1];
            const transfer = new DataTransfer();
            transfer.items.add(new File([content], arguments[0]));
            for (const type of ['dragover', 'drop']) {
              document.getElementById('Panel').dispatchEvent(
                  new DragEvent(type, {dataTransfer: transfer, bubbles: true, cancelable: true}));
            }""", name, list(content) if isinstance(content, bytes) else content)
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready") == "true")
        time.sleep(0.2)
        self.wait_ready()

    # ---- start-up ----------------------------------------------------------
    def test_start_up_shows_the_panel_and_picture_of_the_desktop(self):
        self.open()
        self.assertEqual(self.el("PanelCaption").text, "Metoda nejmenších čtverců")
        self.assertEqual(self.el("PlotCaption").text, "Aproximace funkce polynomem")
        fields = {"Edit1": "1.00*x^2-0.02*x+1.00", "EditDX1": "-3", "EditDX2": "3", "EditX1": "-3",
                  "EditX2": "3", "EditY1": "-1", "EditY2": "6", "SpinEdit1": "5", "SpinEdit2": "2"}
        for name, text in fields.items():
            self.assertEqual(self.value(name), text, name)
        checks = {"CheckBox1": True, "CheckBox2": True, "CheckBox3": False, "RadioButton1": True,
                  "RadioButton2": False}
        for name, checked in checks.items():
            self.assertEqual(self.el(name).is_selected(), checked, name)
        captions = {"Button1": "Vymaž graf", "Button2": "Konec", "Button3": "Konstrukce", "Label1": "počet bodů",
                    "Label7": "body zadány", "Label8": "Sestroj", "Label9": "stupeň polynomu",
                    "CheckBox3-label": "m. nejmenších čtverců", "RadioButton2-label": "myší",
                    "OpenFile": "Otevřít…", "ShowResult": "Výsledek aproximace", "HelpLink": "Nápověda (F1)"}
        for name, text in captions.items():
            self.assertEqual(self.el(name).text, text, name)
        self.assertEqual(self.shown_columns(), 6)
        self.assertEqual(self.el("OpenFileInput").get_attribute("accept"), ".json,.csv,application/json,text/csv,text/plain")
        table = [("x(i)", "y(i)"), ("-2", "5.1"), ("-1", "1.9"), ("0", "1.1"), ("1", "2.1"), ("2", "4.9")]
        for column, (x, y) in enumerate(table):
            self.assertEqual((self.value(f"StringGrid1-{column}-0"), self.value(f"StringGrid1-{column}-1")), (x, y))
        self.assertTrue(self.el("StringGrid1-0-0").get_attribute("readonly"))
        self.assertEqual(self.js("return [Image1.width, Image1.height]"), [SIZE, SIZE])
        expected, _, _ = self.desktop.run(None)
        self.assert_same_picture(expected, self.canvas_pixels(), "start-up")
        self.assertIsNone(self.message())

    def test_the_page_fits_a_laptop_and_a_tablet_screen(self):
        for width, height in ((1366, 768), (1024, 768), (768, 1024)):
            self.driver.set_window_size(width, height)
            self.open()
            inner = self.js("return [window.innerWidth, document.documentElement.scrollWidth]")
            self.assertLessEqual(inner[1], inner[0], f"no sideways scrolling at {width} x {height}")
            box = self.js("const b = Image1.getBoundingClientRect(); return [b.width, b.height];")
            self.assertEqual(box, [SIZE, SIZE], f"the plot pixel for pixel at {width} x {height}")
        self.driver.set_window_size(1366, 768)
        self.open()
        bottom = self.js("return Math.max(Image1.getBoundingClientRect().bottom,"
                         " Button3.getBoundingClientRect().bottom)")
        self.assertLessEqual(bottom, self.js("return window.innerHeight"), "panel and plot seen whole at 1366 x 768")

    # ---- the same pictures as the desktop ---------------------------------
    def test_lessons_draw_the_desktops_pixels_and_messages(self):
        lessons = sorted(os.listdir(LESSONS)) + [os.path.join(ROOT, "examples", "parabola.json")]
        for name in lessons:
            path = os.path.join(LESSONS, name)
            with self.subTest(lesson=os.path.basename(path)):
                with open(path, "rb") as f:
                    self.open("#lekce=" + base64url(f.read()))
                expected, message, error_box = self.desktop.run(path)
                self.assert_same_picture(expected, self.canvas_pixels(), os.path.basename(path))
                if message:
                    self.assertEqual(self.message(), ("Aproximace", message))
                elif error_box:
                    self.assertEqual(self.message(), ("Aproximace", error_box))
                    self.assertIn("error", self.el("Message").get_attribute("class"))
                else:
                    self.assertIsNone(self.message())

    # ---- every control -----------------------------------------------------
    def test_every_control_reaches_konstrukce(self):
        self.open()
        self.type_into("Edit1", "sin(x)+x/2")
        self.type_into("EditDX1", "-2,5")
        self.type_into("EditDX2", "2.5")
        self.type_into("EditX1", "-4")
        self.type_into("EditX2", "4")
        self.type_into("EditY1", "-3")
        self.type_into("EditY2", "7")
        # The point count by its arrow, the degree by the arrow key.
        self.js("document.querySelector('#SpinEdit1-box .arrows button').click()")
        self.wait_ready()
        self.assertEqual(self.value("SpinEdit1"), "6")
        self.assertEqual(self.shown_columns(), 7)
        self.type_into("StringGrid1-6-0", "3")
        self.type_into("StringGrid1-6-1", "6,5")
        self.type_into("StringGrid1-2-1", "1.5")
        self.el("SpinEdit2").send_keys(Keys.ARROW_UP)
        self.wait_ready()
        self.assertEqual(self.value("SpinEdit2"), "3")
        self.press("CheckBox3")
        self.press("CheckBox1")
        self.press("Button3")
        expected, _, _ = self.desktop.lesson({
            "formula": "sin(x)+x/2", "domain": ["-2,5", "2.5"], "window": {"x": ["-4", "4"], "y": ["-3", "7"]},
            "pointCount": 6, "degree": 3,
            "table": [["-2", "5.1"], ["-1", "1.5"], ["0", "1.1"], ["1", "2.1"], ["2", "4.9"], ["3", "6,5"]],
            "draw": {"points": False, "function": True, "fit": True}, "input": "table"})
        self.assert_same_picture(expected, self.canvas_pixels(), "after every control")
        self.assertIsNone(self.message())
        # "Vymaž graf": white, the axes of the window just drawn.
        self.type_into("EditX1", "-10")
        self.press("Button1")
        pixels = self.canvas_pixels()
        expected_clear, _, _ = self.desktop.lesson({
            "window": {"x": ["-4", "4"], "y": ["-3", "7"]}, "draw": {"points": False, "function": False}})
        self.assert_same_picture(expected_clear, pixels, "after Vymaž graf")

    def test_spin_edits_follow_the_desktops_rules(self):
        self.open()
        spin = self.el("SpinEdit1")
        spin.send_keys("x")  # refused: not a digit, sign or point
        self.assertEqual(self.value("SpinEdit1"), "5")
        self.type_into("SpinEdit1", "20")
        self.assertEqual(self.shown_columns(), 21)
        self.el("Edit1").click()  # leaving pulls it into the range
        self.wait_ready()
        self.assertEqual(self.value("SpinEdit1"), "15")
        self.assertEqual(self.shown_columns(), 16)
        self.type_into("SpinEdit1", "")
        self.assertEqual(self.shown_columns(), 3)  # an empty text reads as the minimum 2
        self.type_into("SpinEdit1", "4")
        self.assertEqual(self.shown_columns(), 5)
        self.type_into("SpinEdit1", "6")
        # The hidden column kept its text.
        self.assertEqual(self.value("StringGrid1-5-0"), "2")
        self.el("SpinEdit2").click()
        for _ in range(12):
            self.el("SpinEdit2").send_keys(Keys.ARROW_UP)
        self.wait_ready()
        self.assertEqual(self.value("SpinEdit2"), "10")
        self.assertEqual(self.shown_columns(), 7, "the degree leaves the table's size")

    def test_numbers_that_are_not_wholly_numbers_are_red(self):
        self.open()
        self.type_into("EditX2", "3abc")
        self.assertIn("red", self.el("EditX2").get_attribute("class"))
        self.assertIn("„3“", self.el("EditX2").get_attribute("title"))
        self.assertEqual(self.el("EditX2").get_attribute("aria-description"), self.el("EditX2").get_attribute("title"))
        self.type_into("StringGrid1-1-1", "1,5")
        self.assertNotIn("red", self.el("StringGrid1-1-1").get_attribute("class"))
        self.type_into("StringGrid1-1-1", "1.2.3")
        self.assertIn("red", self.el("StringGrid1-1-1").get_attribute("class"))
        self.assertNotIn("red", self.el("StringGrid1-0-1").get_attribute("class"))
        # The note comes first, then the control's own help.
        self.assertTrue(self.el("EditX2").get_attribute("title").endswith("\nPravý okraj grafu x2. Desetinná čísla "
                                                                          "pište s\u00a0čárkou nebo s\u00a0tečkou."))
        # An empty cell of a point reads as 0: marked by its background.
        self.type_into("StringGrid1-1-1", "")
        cell = self.el("StringGrid1-1-1")
        self.assertIn("empty", cell.get_attribute("class"))
        self.assertNotIn("red", cell.get_attribute("class"))
        self.assertEqual(cell.get_attribute("title"), "Prázdná buňka: Konstrukce z\u00a0ní přečte 0.")
        # In the desktop's colours.
        self.assertEqual(cell.value_of_css_property("background-color"), "rgba(255, 185, 185, 1)")
        self.assertEqual(self.el("EditX2").value_of_css_property("color"), "rgba(200, 0, 0, 1)")
        self.assertNotIn("empty", self.el("StringGrid1-0-1").get_attribute("class"))
        self.type_into("StringGrid1-1-1", "2")
        self.assertNotIn("empty", self.el("StringGrid1-1-1").get_attribute("class"))

    def test_what_konstrukce_cannot_draw_is_marked_before_the_press(self):
        # A number beyond the 64-bit range, in an edit or a cell, and both
        # ends of D(f) or a range of the graph read as equal or reversed, are
        # marked as the desktop marks them, with what the press will do.
        self.open()
        overflow = ("Číslo je mimo rozsah programu, v\u00a0absolutní hodnotě větší než asi 1,8\u00a0·\u00a010³⁰⁸: "
                    "Konstrukce ohlásí „Floating point overflow.“ a\u00a0graf nedokreslí.")
        self.type_into("StringGrid1-2-1", "1e400")
        self.assertIn("red", self.el("StringGrid1-2-1").get_attribute("class"))
        self.assertEqual(self.el("StringGrid1-2-1").get_attribute("title"), overflow)
        self.type_into("EditY2", "-1e400")
        self.assertIn("red", self.el("EditY2").get_attribute("class"))
        self.assertTrue(self.el("EditY2").get_attribute("title").startswith(overflow + "\n"))
        self.type_into("EditY2", "6")
        self.type_into("StringGrid1-2-1", "2")
        for lower, upper, reversed_note, equal_note, error in (
                ("EditDX1", "EditDX2", "Interval D(f) je obrácený, od > do: Konstrukce zadanou funkci f(x) "
                                       "nenakreslí.", "Interval D(f) je jediný bod, od = do: ", None),
                ("EditX1", "EditX2", "Rozsah osy x je obrácený, x1 > x2: Konstrukce ohlásí „Floating point "
                                     "division by zero.“ a\u00a0graf nedokreslí.",
                 "Rozsah osy x je prázdný, x1 = x2: ", ("Aproximace", "Floating point division by zero."))):
            self.type_into(lower, "4")
            self.type_into(upper, "-4")
            for name in (lower, upper):
                self.assertIn("red", self.el(name).get_attribute("class"), name)
                self.assertTrue(self.el(name).get_attribute("title").startswith(reversed_note + "\n"), name)
                self.assertEqual(self.el(name).get_attribute("aria-description"),
                                 self.el(name).get_attribute("title"))
            # The press does what the note says, as it always has.
            self.press("Button3")
            self.assertEqual(self.message(), error)
            if error:
                self.close_message()
            self.type_into(upper, "4,0")
            for name in (lower, upper):
                self.assertTrue(self.el(name).get_attribute("title").startswith(equal_note), name)
            self.type_into(lower, "-4")
            for name in (lower, upper):
                self.assertNotIn("red", self.el(name).get_attribute("class"), name)

    def test_a_lessons_long_numbers_show_from_their_beginning(self):
        # An edit or cell narrower than its number shows its first digits, in
        # the field that has the cursor as well; a number of the result sheet
        # never breaks across lines.
        lesson = {"domain": ["-7.3942498142", "7.39424981421234"], "pointCount": 3, "degree": 2,
                  "window": {"x": ["-7.3942498142", "7.39424981421234"], "y": ["-123456.78901234", "123456.789"]},
                  "table": [["-1.4758546782052117e-06", "5.1"], ["1", "2.123456789012345"], ["2", "4.9"]],
                  "draw": {"points": True, "function": False, "fit": True}}
        self.open()
        self.el("EditX1").click()
        self.driver.get(self.url + self.lesson_link(lesson))
        self.wait_ready()
        for name in ("EditDX1", "EditDX2", "EditX1", "EditX2", "EditY1", "StringGrid1-1-0", "StringGrid1-2-1"):
            field = self.el(name)
            self.assertGreater(self.js("return arguments[0].scrollWidth", field),
                               self.js("return arguments[0].clientWidth", field), name)
            self.assertEqual(self.js("return arguments[0].scrollLeft", field), 0, name)
        # Opened over a field with the cursor, by a file dropped on the page.
        self.el("EditX1").click()
        moved = {"x": ["-7.3942498143", "7.39424981421234"], "y": lesson["window"]["y"]}
        self.drop_file("lekce.json", json.dumps(dict(lesson, window=moved)))
        self.assertEqual(self.value("EditX1"), "-7.3942498143")
        self.assertEqual(self.js("return document.activeElement.id"), "EditX1")
        self.assertEqual(self.js("return arguments[0].scrollLeft", self.el("EditX1")), 0)
        self.viewport(360, 700)
        ActionChains(self.driver).send_keys(Keys.F2).perform()
        self.wait_ready()
        broken = self.js("""
            const sheet = document.getElementById('ResultText');
            const walker = document.createTreeWalker(sheet, NodeFilter.SHOW_TEXT);
            const number = /[-−]?\\d+([.,]\\d+)?([eE][-+]?\\d+)?/g;
            const found = [];
            let count = 0;
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
              for (const match of node.data.matchAll(number)) {
                ++count;
                const range = document.createRange();
                range.setStart(node, match.index);
                range.setEnd(node, match.index + match[0].length);
                const tops = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
                if (tops.size > 1) found.push(match[0]);
              }
            }
            return [count, found];""")
        self.assertGreater(broken[0], 20)
        self.assertEqual(broken[1], [])

    def test_the_label_column_freed_for_good_is_never_marked(self):
        # Once the point count went down to 0, the label column takes the
        # cursor; "Konstrukce" never reads it, so it is marked neither red
        # nor as an empty point, whatever it holds.
        self.open()
        self.type_into("SpinEdit1", "0")
        self.type_into("SpinEdit1", "3")
        self.assertFalse(self.js("return document.getElementById('StringGrid1-0-1').readOnly"))
        for text in ("abc", ""):
            self.type_into("StringGrid1-0-1", text)
            cell = self.el("StringGrid1-0-1")
            self.assertEqual(self.value("StringGrid1-0-1"), text)
            self.assertNotIn("red", cell.get_attribute("class"))
            self.assertNotIn("empty", cell.get_attribute("class"))
            self.assertFalse(cell.get_attribute("title"))
            # A point's cell beside it is marked as ever.
            self.type_into("StringGrid1-1-1", text)
            self.assertIn("red" if text else "empty", self.el("StringGrid1-1-1").get_attribute("class"))

    def test_a_faulty_formula_is_marked_with_its_diagnosis(self):
        self.open()
        self.type_into("Edit1", "2x")
        edit = self.el("Edit1")
        WebDriverWait(self.driver, 5).until(lambda d: "red" in edit.get_attribute("class"))
        tip = edit.get_attribute("title")
        self.assertTrue(tip.startswith("Chyba na znaku 2: "), tip)
        self.assertIn("Zkuste „2*x“.", tip)
        self.assertEqual(edit.get_attribute("aria-description"), tip)
        # Konstrukce reports it as it always has.
        self.press("Button3")
        _, message, _ = self.desktop.lesson({"formula": "2x"})
        self.assertEqual(self.message(), ("Aproximace", message))
        self.close_message()
        self.type_into("Edit1", "2*x")
        WebDriverWait(self.driver, 5).until(lambda d: "red" not in edit.get_attribute("class"))
        self.assertTrue(edit.get_attribute("title").startswith("Předpis funkce f(x);"), edit.get_attribute("title"))
        # A formula set by opening a lesson is checked at once.
        with open(os.path.join(LESSONS, "bad_formula.json"), "rb") as f:
            self.open("#lekce=" + base64url(f.read()))
        self.close_message()
        self.assertIn("red", self.el("Edit1").get_attribute("class"))

    def test_the_formula_is_not_checked_while_a_key_is_held(self):
        self.open()
        self.type_into("Edit1", "2")
        edit = self.el("Edit1")
        ActionChains(self.driver).key_down("x", edit).perform()
        # Longer than the pause after the change: still held, still unchecked.
        time.sleep(1)
        self.assertEqual(self.value("Edit1"), "2x")
        self.assertNotIn("red", edit.get_attribute("class"))
        ActionChains(self.driver).key_up("x", edit).perform()
        WebDriverWait(self.driver, 5).until(lambda d: "red" in edit.get_attribute("class"))

    def test_a_formula_is_quoted_as_plain_text_and_short(self):
        tg = "Chyba na znaku 1: „tg“ program nezná, tangens se píše tan. "
        cases = [
            ("tg(x)<h1>\u202e</h1><img src=i.png>", tg + "Zkuste „tan(x)<h1>\\u{202E}</h1><img src=i.png>“."),
            ("x" * 32767, "Chyba na znaku 1: „" + "x" * 30 + "…“ program nezná; násobení se píše znakem *. "
                          "Zkuste „" + "x*" * 30 + "…“."),
        ]
        for formula, note in cases:
            with self.subTest(formula=formula[:20]):
                lesson = json.dumps({"formula": formula}).encode("utf-8")
                self.open("#lekce=" + base64url(lesson))
                self.close_message()
                edit = self.el("Edit1")
                WebDriverWait(self.driver, 5).until(lambda d: "red" in edit.get_attribute("class"))
                self.assertEqual(edit.get_attribute("title").split("\n")[0], note)

    def test_tab_order_and_keys_on_buttons(self):
        self.open()
        self.el("SpinEdit1").click()
        order = ["SpinEdit1", "Button1", "Button2", "Button3", "StringGrid1-1-0"]
        for expected in order[1:]:
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            self.assertEqual(self.js("return document.activeElement.id"), expected)
        self.el("EditY2").click()
        for expected in ("RadioButton1", "CheckBox1", "CheckBox2", "CheckBox3", "SpinEdit2"):
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            self.wait_ready()
            self.assertEqual(self.js("return document.activeElement.id"), expected)
        # Enter and Space press the focused button.
        self.press("RadioButton2")
        self.js("Button3.focus()")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.wait_ready()
        self.assertEqual(self.message(), ("Aproximace", "Není zadán dostatek bodů"))
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()  # OK has the focus
        self.assertIsNone(self.message())
        self.js("Button3.focus()")
        ActionChains(self.driver).send_keys(Keys.SPACE).perform()
        self.wait_ready()
        self.assertEqual(self.message(), ("Aproximace", "Není zadán dostatek bodů"))
        self.close_message()

    def test_konec_ends_the_program(self):
        self.open()
        self.press("Button2")
        self.assertFalse(self.el("Page").is_displayed())
        self.assertIn("Program skončil", self.el("Ended").text)

    # ---- mouse and touch ---------------------------------------------------
    def test_a_click_with_no_room_for_a_point_beeps_as_on_the_desktop(self):
        self.open(self.lesson_link({"input": "mouse", "clicked": [[0, 0]] * 801}))
        self.js("""window.beeps = 0;
            const make = AudioContext.prototype.createOscillator;
            AudioContext.prototype.createOscillator = function () { ++window.beeps; return make.call(this); };""")
        self.mouse_at(250, 250)
        self.assertEqual(self.js("return window.beeps"), 1)
        self.assertIsNone(self.message())
        self.assertEqual(len(self.saved_lesson()["clicked"]), 801)

    def test_mouse_and_touch_enter_points(self):
        self.open()
        self.press("RadioButton2")
        self.mouse_at(250, 428)
        pixels = self.canvas_pixels()
        bright = (0, 200, 0)
        # The cross is centred on the pixel the point converts back to.
        for dx in (-10, 0, 10):
            self.assertEqual(self.pixel(pixels, 250 + dx, 427), bright)
        self.assertEqual(self.saved_lesson()["clicked"], [[0, 0.007999999999999773]])
        self.mouse_at(100, 100, button="right")
        self.touch_at(400, 150)
        clicked = self.saved_lesson()["clicked"]
        self.assertEqual(len(clicked), 3)
        self.assertEqual(self.pixel(self.canvas_pixels(), 400, 150), bright)
        # Three points fit a parabola, drawn as the desktop draws it.
        self.press("CheckBox3")
        self.press("Button3")
        self.assertIsNone(self.message())
        lesson = {"input": "mouse", "clicked": clicked, "draw": {"points": True, "function": True, "fit": True}}
        expected, _, _ = self.desktop.lesson(lesson)
        self.assert_same_picture(expected, self.canvas_pixels(), "mouse points fitted")
        # Konstrukce forgot the points: the next press lacks them.
        self.press("Button3")
        self.assertEqual(self.message(), ("Aproximace", "Není zadán dostatek bodů"))
        self.close_message()

    # ---- the result --------------------------------------------------------
    def test_result_panel_copy_residuals_and_use_as_function(self):
        self.open()
        ActionChains(self.driver).send_keys(Keys.F2).perform()
        self.assertTrue(self.el("Result").is_displayed())
        self.assertIn("Zatím nebyl sestrojen žádný polynom", self.el("ResultText").text)
        self.assertFalse(self.el("ButtonUse").is_enabled())
        self.press("CheckBox3")
        self.press("Button3")
        text = self.el("ResultText").text
        self.assertIn("P(x) = ", text)
        for title in ("Koeficienty", "Body a odchylky", "Souhrn"):
            self.assertIn(title, text)
        rows = self.js("return [...document.querySelectorAll('#ResultText table')].map(t => t.rows.length)")
        self.assertEqual(rows[:2], [1 + 3, 1 + 5], "a header, three coefficients, five points")
        # Kopírovat: the sheet as text with tabs, numbers with the locale's separator.
        self.js("window.copied = null; navigator.clipboard.writeText = (t) => { window.copied = t; "
                "return Promise.resolve(); };")
        self.press("ButtonCopy")
        copied = self.js("return window.copied")
        self.assertIn("Koeficienty", copied)
        self.assertIn("\t", copied)
        self.assertEqual(copied, self.desktop_sheet(0)[1])
        # Kreslit odchylky: orange segments at the next press only.
        orange = (255, 128, 0)
        self.assertNotIn(bytes(orange), self.canvas_pixels()[0::1])
        self.press("CheckResiduals")
        self.assertTrue(self.el("CheckResiduals").is_selected())
        self.press("Button3")
        pixels = self.canvas_pixels()
        self.assertTrue(any(self.pixel(pixels, c, r) == orange for r in range(SIZE) for c in range(150, 350)))
        self.press("CheckResiduals")
        # Použít jako f(x): the polynomial becomes f(x) over the graph's x range.
        polynomial = self.el("ResultText").find_element(By.CSS_SELECTOR, "b").text
        self.press("ButtonUse")
        self.assertEqual((self.value("EditDX1"), self.value("EditDX2")), ("-3", "3"))
        formula = self.value("Edit1")
        self.assertNotEqual(formula, "1.00*x^2-0.02*x+1.00")
        self.press("Button3")
        lesson = {"formula": formula, "draw": {"points": True, "function": True, "fit": True}}
        expected, _, _ = self.desktop.lesson(lesson)
        self.assert_same_picture(expected, self.canvas_pixels(), "the fit as f(x)")
        self.assertEqual(polynomial, self.el("ResultText").find_element(By.CSS_SELECTOR, "b").text)

    def test_result_shows_the_exact_solution_and_offers_the_report(self):
        self.open()
        parabola = os.path.join(ROOT, "examples", "parabola.json")
        self.open_through_chooser(parabola)
        ActionChains(self.driver).send_keys(Keys.F2).perform()
        self.wait_ready()
        text = self.el("ResultText").text
        for title in ("Přesné řešení", "Stupně polynomu", "doporučený stupeň", "Zadaná funkce f(x)",
                      "Přesné číslo podmíněnosti"):
            self.assertIn(title, text)
        # Uložit zprávu: the report of --report, byte for byte the desktop's.
        self.assertEqual(self.download("SaveReport", "zprava.json"), self.desktop.report(parabola))
        # Přesnost: the numbers shown and copied with four significant digits.
        Select(self.el("DigitChoice")).select_by_value("4")
        self.wait_ready()
        self.assertNotEqual(self.el("ResultText").text, text)
        self.js("window.copied = null; navigator.clipboard.writeText = (t) => { window.copied = t; "
                "return Promise.resolve(); };")
        self.press("ButtonCopy")
        self.assertEqual(self.js("return window.copied"), self.desktop_sheet(4)[1])
        # A degree of the table of degrees sets it and presses Konstrukce.
        self.el("ResultText").find_element(By.CSS_SELECTOR, "a[href='stupen:3']").click()
        self.wait_ready()
        self.assertEqual(self.value("SpinEdit2"), "3")
        self.assertIn("stupeň polynomu: 3", self.el("ResultText").text)
        # Kreslit přesné řešení: the exact polynomial in its colour from the next press on.
        purple = (160, 0, 160)
        pixels = self.canvas_pixels()
        self.assertFalse(any(self.pixel(pixels, c, r) == purple for r in range(SIZE) for c in range(0, SIZE, 5)))
        self.press("CheckExact")
        self.press("Button3")
        pixels = self.canvas_pixels()
        self.assertTrue(any(self.pixel(pixels, c, r) == purple for r in range(SIZE) for c in range(0, SIZE, 5)))

    def degree_ten_lesson(self):
        table = [[str(x), str(round(0.1 * x * x - x + 3, 2))] for x in range(-7, 8)]
        return self.lesson_link({"pointCount": 15, "degree": 10, "table": table,
                                 "window": {"x": ["-8", "8"], "y": ["-5", "20"]},
                                 "draw": {"points": True, "function": False, "fit": True}})

    def sheet_is_core_html(self, digits):
        """Whether the sheet shows what the desktop's core computes at once."""
        return self.js("""const expected = document.createElement('div');
                          expected.innerHTML = arguments[0];
                          return expected.innerHTML === document.getElementById('ResultText').innerHTML;""",
                       self.desktop_sheet(digits)[0])

    def worker_addresses(self):
        return [t["url"][:5] for t in self.driver.execute_cdp_cmd("Target.getTargets", {})["targetInfos"]
                if t["type"] == "worker"]

    def test_the_exact_solution_comes_from_a_worker_while_the_sheet_waits(self):
        # The workers of the pages before gone, the page starts its own with
        # the first exact solution asked for.
        self.driver.get("about:blank")
        WebDriverWait(self.driver, 20).until(lambda d: not self.worker_addresses())
        self.open(self.degree_ten_lesson())
        self.assertEqual(self.worker_addresses(), [], "no worker before it is needed")
        # Opened, the sheet shows the fit with a note at once: the page's
        # thread does not compute the exact solution.
        opened = self.js("""
            document.dispatchEvent(new KeyboardEvent('keydown', {key: 'F2', bubbles: true}));
            const sheet = document.getElementById('ResultText');
            const expected = document.createElement('div');
            expected.innerHTML = window.aproximace.pendingResultHtml(0);
            return [sheet.getAttribute('aria-busy'), sheet.innerHTML === expected.innerHTML, sheet.innerText];""")
        self.assertEqual(opened[:2], ["true", True])
        self.assertIn("Přesné řešení", opened[2])
        self.assertNotIn("Stupně polynomu", opened[2])
        self.wait_ready()
        self.assertEqual(self.el("ResultText").get_attribute("aria-busy"), "false")
        self.assertEqual(self.worker_addresses(), ["blob:"], "one worker, made from the page's own text")
        for digits in ("0", "4", "10"):
            Select(self.el("DigitChoice")).select_by_value(digits)
            self.wait_ready()
            self.assertTrue(self.sheet_is_core_html(int(digits)), digits)
        # The same lesson again takes the answer kept: no note.
        self.press("ResultClose")
        ActionChains(self.driver).send_keys(Keys.F2).perform()
        self.assertEqual(self.el("ResultText").get_attribute("aria-busy"), "false")
        self.assertTrue(self.sheet_is_core_html(10))

    def test_an_older_exact_solution_never_stands_for_a_newer_lesson(self):
        self.open(self.degree_ten_lesson())
        ActionChains(self.driver).send_keys(Keys.F2).perform()
        self.wait_ready()
        # Three presses of other degrees at once: the worker still computes
        # the first when the last is asked for.
        asked = self.js("""
            const sheet = document.getElementById('ResultText');
            window.sheets = [];
            new MutationObserver(() => window.sheets.push([sheet.getAttribute('aria-busy'), sheet.innerHTML]))
              .observe(sheet, {childList: true, attributes: true});
            const down = document.querySelector('#SpinEdit2-box .arrows button:last-child');
            for (let i = 0; i < 3; ++i) {
              down.click();
              document.getElementById('Button3').click();
            }
            return [window.aproximace.panel().texts.SpinEdit2, sheet.getAttribute('aria-busy')];""")
        self.assertEqual(asked, ["7", "true"])
        self.wait_ready()
        self.assertTrue(self.sheet_is_core_html(0))
        final = self.el("ResultText").get_attribute("innerHTML")
        self.assertIn("stupeň polynomu: 7", self.el("ResultText").text)
        shown = self.js("return window.sheets")
        self.assertEqual([html for busy, html in shown if busy == "false"], [final],
                         "only the newest lesson's exact solution was shown")
        # Kopírovat and Uložit zprávu right after a press wait for its answer.
        self.js("window.copied = null; navigator.clipboard.writeText = (t) => { window.copied = t; "
                "return Promise.resolve(); };")
        self.js("""document.querySelector('#SpinEdit2-box .arrows button:first-child').click();
                   document.getElementById('Button3').click();
                   document.getElementById('ButtonCopy').click();""")
        WebDriverWait(self.driver, 20).until(lambda d: self.js("return window.copied") is not None)
        self.assertEqual(self.js("return window.copied"), self.desktop_sheet(0)[1])
        self.assertIn("Stupně polynomu", self.js("return window.copied"))
        self.js("document.querySelector('#SpinEdit2-box .arrows button:first-child').click();"
                "document.getElementById('Button3').click();")
        report = self.download("SaveReport", "zprava.json")
        lesson = os.path.join(self.downloads, "lekce-9.json")
        with open(lesson, "wb") as f:
            f.write(self.download("SaveLesson", "lekce.json"))
        self.assertEqual(json.loads(report)["degree"], 9)
        self.assertEqual(report, self.desktop.report(lesson))

    # ---- files -------------------------------------------------------------
    def test_files_open_through_the_chooser_and_by_dropping(self):
        self.open()
        parabola = os.path.join(ROOT, "examples", "parabola.json")
        self.open_through_chooser(parabola)
        expected, _, _ = self.desktop.run(parabola)
        self.assert_same_picture(expected, self.canvas_pixels(), "parabola.json opened")
        self.assertEqual(self.value("Edit1"), "0.5*x^2-x+1")
        self.assertEqual(self.value("SpinEdit1"), "7")
        # A point set replaces the table and switches to table input.
        self.press("RadioButton2")
        csv = os.path.join(ROOT, "examples", "mereni.csv")
        self.open_through_chooser(csv)
        self.answer("MessageOK")  # the mouse input chosen is changed work
        self.assertTrue(self.el("RadioButton1").is_selected())
        with open(csv, encoding="utf-8") as f:
            lines = [line for line in f.read().splitlines()[1:] if line.strip()]
        self.assertEqual(self.value("SpinEdit1"), str(len(lines)))
        # A broken file changes nothing and is reported as on the desktop.
        before = self.canvas_pixels(), self.value("Edit1"), self.value("SpinEdit1")
        self.drop_file("zlomena.json", '{"formula": 5}')
        title, text = self.message()
        self.assertEqual(title, "Aproximace")
        self.assertTrue(text.startswith("Soubor „zlomena.json“ nelze otevřít: "), text)
        self.close_message()
        self.assertEqual((self.canvas_pixels(), self.value("Edit1"), self.value("SpinEdit1")), before)
        # A dropped lesson opens.
        with open(parabola, encoding="utf-8") as f:
            self.drop_file("parabola.json", f.read())
        self.assert_same_picture(expected, self.canvas_pixels(), "parabola.json dropped")
        # A point set as a Czech spreadsheet saves it: windows-1250, decimal commas.
        self.drop_file("mereni.csv", "Čas [s];Délka [m]\r\n0,5;1,25\r\n1;2,5\r\n1,5;3,75\r\n".encode("cp1250"))
        self.assertEqual(self.value("SpinEdit1"), "3")
        self.assertEqual((self.value("StringGrid1-1-0"), self.value("StringGrid1-3-1")), ("0.5", "3.75"))

    def test_saved_files_and_picture(self):
        self.open()
        self.press("CheckBox3")
        self.type_into("StringGrid1-3-1", "1,25")
        self.press("Button3")
        self.press("RadioButton2")
        self.mouse_at(300, 200)
        lesson = json.loads(self.download("SaveLesson", "lekce.json").decode("utf-8"))
        self.assertEqual(lesson["table"][2], ["0", "1,25"])
        self.assertEqual(lesson["input"], "mouse")
        self.assertEqual(len(lesson["clicked"]), 1)
        points = self.download("SavePoints", "body.csv").decode("utf-8").splitlines()
        self.assertEqual(points[0], "x;y")
        self.assertEqual(points[3], "0;1,25")
        self.assertEqual(len(points), 6)
        self.download("SavePicture", "graf.png")
        width, height, png = read_png(os.path.join(self.downloads, "graf.png"))
        self.assertEqual((width, height), (SIZE, SIZE))
        self.assertEqual(png, self.canvas_pixels())
        # A point that is not a number cannot be saved.
        self.type_into("StringGrid1-2-0", "abc")
        self.press("SavePoints")
        title, text = self.message()
        self.assertTrue(text.startswith("Body nelze uložit: "), text)
        self.close_message()

    # ---- links -------------------------------------------------------------
    def test_lesson_link_opens_the_lesson_and_presses_konstrukce(self):
        self.open()
        self.type_into("Edit1", "exp(x/2)")
        self.press("CheckBox3")
        self.type_into("SpinEdit2", "3")
        ActionChains(self.driver).send_keys(Keys.F2).perform()
        self.press("CheckResiduals")
        self.js("navigator.clipboard.writeText = (t) => { window.copied = t; return Promise.resolve(); };")
        self.press("LessonLink")
        link = self.js("return window.copied")
        self.assertTrue(self.el("LinkStatus").is_displayed())
        self.assertTrue(link.startswith(self.url + "#lekce="), link)
        # Where the clipboard is refused, the link is shown to be copied by hand.
        self.js("navigator.clipboard.writeText = () => Promise.reject(new Error('no'));")
        self.press("LessonLink")
        WebDriverWait(self.driver, 5).until(lambda d: self.el("LinkText").is_displayed())
        self.assertEqual(self.value("LinkText"), link)
        self.assertNotIn("=", link.split("#lekce=")[1].rstrip(), "base64url without padding")
        self.driver.get("about:blank")
        self.driver.get(link)
        self.wait_ready()
        self.assertEqual(self.value("Edit1"), "exp(x/2)")
        self.assertEqual(self.value("SpinEdit2"), "3")
        # "Kreslit odchylky" goes with the lesson.
        self.assertTrue(self.el("CheckResiduals").is_selected())
        expected, _, _ = self.desktop.lesson({"formula": "exp(x/2)", "degree": 3,
                                              "draw": {"points": True, "function": True, "fit": True,
                                                       "residuals": True}})
        self.assert_same_picture(expected, self.canvas_pixels(), "the linked lesson")
        payload = link.split("#lekce=")[1]
        linked = json.loads(base64.urlsafe_b64decode(payload + "=" * (-len(payload) % 4)))
        self.assertEqual((linked["formula"], linked["draw"]["residuals"]), ("exp(x/2)", True))

    def test_broken_links_leave_the_page_as_it_started(self):
        start, _, _ = self.desktop.run(None)
        cases = {
            "not base64url": "#lekce=%%%",
            "not JSON": "#lekce=" + base64url(b"{\"formula\": "),
            "a wrong value": "#lekce=" + base64url(b"{\"degree\": 11}"),
            "bytes after a NUL": "#lekce=" + base64url(b"{\"degree\": 2}\0garbage {\"degree\": 9}"),
            "a key twice": "#lekce=" + base64url(b"{\"draw\": {\"zz\": 1, \"zz\": 2}}"),
        }
        for what, fragment in cases.items():
            with self.subTest(what):
                self.open(fragment)
                title, text = self.message()
                self.assertEqual(title, "Aproximace")
                self.assertTrue(text.startswith("Odkaz na lekci nelze otevřít: "), text)
                self.close_message()
                self.assertEqual(self.value("Edit1"), "1.00*x^2-0.02*x+1.00")
                self.assertEqual(self.value("SpinEdit2"), "2")
                self.assert_same_picture(start, self.canvas_pixels(), what)

    # ---- pasting and help --------------------------------------------------
    def paste_into(self, cell_id, text):
        """Pastes the text into the cell as Ctrl+V does; whether the page took
        it (or left it to the browser, which puts it into the cell)."""
        taken = self.js("""
            const transfer = new DataTransfer();
            transfer.setData('text/plain', arguments[1]);
            return !document.getElementById(arguments[0]).dispatchEvent(
                new ClipboardEvent('paste', {clipboardData: transfer, bubbles: true, cancelable: true}));""",
                cell_id, text)
        self.wait_ready()
        return taken

    def test_pasted_block_fills_the_table(self):
        self.open()
        self.paste_into("StringGrid1-1-0", "x\ty\n1\t2,5\n2\t3\n3\t4\n4\t4,5\n5\t6\n6\t7\n7\t9\n")
        self.assertEqual(self.value("SpinEdit1"), "7")
        self.assertEqual(self.shown_columns(), 8)
        self.assertEqual((self.value("StringGrid1-1-0"), self.value("StringGrid1-1-1")), ("1", "2.5"))
        self.assertEqual((self.value("StringGrid1-7-0"), self.value("StringGrid1-7-1")), ("7", "9"))

    def test_a_block_goes_to_the_table_while_the_cell_holds_its_own_text(self):
        self.open()
        # One spreadsheet cell, with its line end, into a cell just entered.
        self.el("StringGrid1-1-0").click()
        self.assertTrue(self.paste_into("StringGrid1-1-0", "2,5\n"))
        self.assertEqual(self.value("StringGrid1-1-0"), "2.5")
        self.assertEqual(self.value("SpinEdit1"), "5")
        # After a paste the cell holds the session's text: a block goes in too.
        self.assertTrue(self.paste_into("StringGrid1-1-0", "7\t8\n"))
        self.assertEqual((self.value("StringGrid1-1-0"), self.value("StringGrid1-2-0")), ("7", "8"))
        # A number alone and any text into a cell typed in go into the cell.
        self.assertFalse(self.paste_into("StringGrid1-3-0", "4,5"))
        self.type_into("StringGrid1-3-0", "3")
        self.assertFalse(self.paste_into("StringGrid1-3-0", "1\t2\n3\t4\n"))
        self.assertEqual((self.value("StringGrid1-3-0"), self.value("StringGrid1-4-0")), ("3", "1"))

    def test_help_opens_on_f1_and_by_its_link(self):
        self.open()
        self.assertFalse(self.el("Help").is_displayed())
        ActionChains(self.driver).send_keys(Keys.F1).perform()
        self.assertTrue(self.el("Help").is_displayed())
        self.assertIn("Konstrukce", self.el("HelpText").text)
        self.press("HelpClose")
        self.assertFalse(self.el("Help").is_displayed())
        self.press("HelpLink")
        self.assertTrue(self.el("Help").is_displayed())
        # The manual is the desktop's, with the page's keys and commands.
        text = self.el("HelpText").text
        for part in ("Jazyk vzorců", "Hlášení a co s nimi", "Příkazy stránky", "Odkaz na lekci",
                     "šipky nahoru a dolů", "ARCSIN čísla mimo interval ⟨−1; 1⟩",
                     "pro ln(x) na x > 0, pro ln(x-4) na x > 4"):
            self.assertIn(part, text)
        self.assertNotIn("F12", text)

    def test_controls_carry_the_desktops_names_and_help(self):
        self.open()
        self.assertEqual(self.el("EditX2").get_attribute("aria-label"), "x2, pravý okraj grafu")
        self.assertEqual(self.el("Button3").get_attribute("aria-description"), self.el("Button3").get_attribute("title"))
        self.assertTrue(self.el("Button3").get_attribute("title").startswith("Nakreslí graf znovu"))
        self.assertEqual(self.el("SaveLesson").get_attribute("aria-label"), "Uložit lekci")
        self.assertEqual(self.el("ButtonCopy").get_attribute("aria-label"), "Kopírovat")
        self.assertEqual(self.el("Image1").get_attribute("aria-label"), "Graf")
        # No tooltip covers the picture; the description tells the same.
        self.assertIn("Ctrl+C zkopíruje obrázek", self.el("Image1").get_attribute("aria-description"))
        self.assertEqual(self.el("Image1").get_attribute("title"), "")
        ordinary = self.el("CheckBox3-label").get_attribute("title")
        self.assertTrue(ordinary.startswith("Nakreslí modře polynom"), ordinary)
        # Before the first fit they keep their own help; after it they tell
        # it, as the desktop's tooltips do.
        self.press("Button3")
        self.assertEqual(self.el("CheckBox3-label").get_attribute("title"), ordinary)
        self.press("CheckBox3")
        self.press("Button3")
        summary = self.desktop.summary(self.saved_lesson_path())
        self.assertTrue(summary.startswith("P(x) ="), summary)
        for shown, described in (("CheckBox3-label", "CheckBox3"), ("Shape3", "Shape3")):
            tip = self.el(shown).get_attribute("title")
            self.assertTrue(tip.startswith(ordinary if shown == "CheckBox3-label" else "Modrá: polynom"), tip)
            self.assertIn("\n\nNaposledy sestrojený polynom:\nP(x) =", tip)
            self.assertEqual(self.el(described).get_attribute("aria-description"), tip)

    def test_labels_name_the_fields_beside_them(self):
        self.open()
        named = self.js("""return Object.fromEntries([...document.querySelectorAll('#Panel label.label')]
                               .filter((l) => l.control).map((l) => [l.id, l.control.id]));""")
        self.assertEqual(named, {"Label1": "SpinEdit1", "Label2": "Edit1", "Label3": "EditDX1",
                                 "Label5": "EditX1", "Label6": "EditY1", "Label9": "SpinEdit2"})

    def test_ctrl_c_on_the_plot_copies_the_picture(self):
        self.open()
        self.press("Button3")
        self.js("""
            window.copied = null;
            navigator.clipboard.write = async (items) => {
              const blob = await items[0].getType('image/png');
              const bytes = new Uint8Array(await blob.arrayBuffer());
              let s = '';
              for (const b of bytes) s += String.fromCharCode(b);
              window.copied = btoa(s);
            };
            document.getElementById('Image1').focus();""")
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()
        WebDriverWait(self.driver, 5).until(lambda d: d.execute_script("return window.copied") is not None)
        path = os.path.join(self.desktop.work, "copied.png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(self.js("return window.copied")))
        width, height, pixels = read_png(path)
        self.assertEqual((width, height), (SIZE, SIZE))
        self.assert_same_picture(self.canvas_pixels(), pixels, "copied picture")


    # ---- the page's own windows, keys and limits ---------------------------
    def viewport(self, width, height):
        """The page's viewport exactly width x height, as on such a screen."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})

    def plot_box(self):
        return self.js("const b = Image1.getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom];")

    def stub_clipboard(self):
        self.js("navigator.clipboard.writeText = (t) => { window.copied = t; return Promise.resolve(); };")

    def test_the_result_help_and_link_leave_the_plot_in_place(self):
        self.viewport(1024, 768)
        self.open()
        self.assertLessEqual(self.plot_box()[3], 768, "the whole plot seen at 1024 x 768")
        for width, height in ((1366, 768), (1280, 800)):
            with self.subTest(f"{width} x {height}"):
                self.viewport(width, height)
                self.open()
                start = self.plot_box()
                self.assertLessEqual(start[3], height)
                self.press("CheckBox3")
                ActionChains(self.driver).send_keys(Keys.F2).perform()
                for degree in ("3", "4"):
                    self.type_into("SpinEdit2", degree)
                    self.press("Button3")
                    self.assertEqual(self.plot_box(), start, f"the result of degree {degree} open")
                ActionChains(self.driver).send_keys(Keys.F1).perform()
                self.assertTrue(self.el("Help").is_displayed())
                self.assertEqual(self.plot_box(), start, "the help open")
                self.stub_clipboard()
                self.press("LessonLink")
                self.assertTrue(self.el("LinkBox").is_displayed())
                self.assertEqual(self.plot_box(), start, "the link box open")
                self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), width)

    def lesson_link(self, lesson):
        return "#lekce=" + base64url(json.dumps(lesson).encode("utf-8"))

    def test_a_link_opened_under_a_message_waits_for_its_ok(self):
        self.open()
        self.press("RadioButton2")
        self.press("Button3")
        self.assertEqual(self.message(), ("Aproximace", "Není zadán dostatek bodů"))
        self.js("location.hash = arguments[0]", self.lesson_link({"formula": "sin(x)"}))
        time.sleep(0.3)
        self.assertEqual(self.message(), ("Aproximace", "Není zadán dostatek bodů"))
        self.el("MessageOK").click()
        # The mouse input chosen is changed work: asked about first.
        self.answer("MessageOK")
        WebDriverWait(self.driver, 5).until(lambda d: self.value("Edit1") == "sin(x)")
        self.wait_ready()
        self.assertTrue(self.el("RadioButton1").is_selected())
        # After "Konec" a changed address opens nothing, nor does a key.
        self.press("Button2")
        self.js("location.hash = arguments[0]", self.lesson_link({"formula": "cos(x)"}))
        ActionChains(self.driver).send_keys(Keys.F1).perform()
        time.sleep(0.3)
        self.assertEqual(self.js("return window.aproximace.panel().texts.Edit1"), "sin(x)")
        self.assertIsNone(self.message())
        self.assertFalse(self.el("Page").is_displayed())

    # ---- undo, redo and the question before changed work goes -------------
    def undo_button(self, element_id):
        button = self.el(element_id)
        return button.is_enabled(), button.get_attribute("aria-label")

    def answer(self, button_id):
        """Answers the question before changed work goes; returns its text."""
        WebDriverWait(self.driver, 5).until(lambda d: self.message() is not None)
        text = self.message()[1]
        self.assertEqual((self.el("MessageOK").text, self.el("MessageCancel").text), ("Zahodit", "Zrušit"))
        self.el(button_id).click()
        self.wait_ready()
        self.assertFalse(self.el("MessageCancel").is_displayed())
        return text

    def test_undo_and_redo_by_buttons_and_keys(self):
        self.open()
        self.assertEqual(self.undo_button("Undo"), (False, "Zpět"))
        self.assertEqual(self.undo_button("Redo"), (False, "Znovu"))
        start = self.canvas_pixels()
        self.press("Button3")
        drawn = self.canvas_pixels()
        self.press("Button1")
        cleared = self.canvas_pixels()
        self.assertNotEqual(drawn, cleared)
        self.assertEqual(self.undo_button("Undo"), (True, "Zpět: Vymazání grafu"))

        self.press("Undo")
        self.assertEqual(self.canvas_pixels(), drawn)
        self.assertEqual(self.undo_button("Redo"), (True, "Znovu: Vymazání grafu"))
        self.assertEqual(self.undo_button("Undo"), (True, "Zpět: Konstrukce"))
        self.el("Image1").send_keys(Keys.CONTROL, "y")
        self.wait_ready()
        self.assertEqual(self.canvas_pixels(), cleared)
        self.el("Button1").send_keys(Keys.CONTROL, "z")
        self.wait_ready()
        self.el("Button1").send_keys(Keys.CONTROL, Keys.SHIFT, "z")
        self.wait_ready()
        self.assertEqual(self.canvas_pixels(), cleared)

        # Typing is one step once the field is left; a cell, a check box one each.
        self.type_into("EditX2", "12")
        self.el("CheckBox1").click()
        self.wait_ready()
        self.assertEqual(self.undo_button("Undo"), (True, "Zpět: Volba „zadané body“"))
        self.press("Undo")
        self.assertEqual(self.undo_button("Undo"), (True, "Zpět: Změna měřítka grafu"))
        self.press("Undo")
        self.assertEqual(self.value("EditX2"), "3")
        # Ctrl+Z inside a field is the field's own: the session's steps stay.
        self.el("Edit1").send_keys("1")
        self.el("Edit1").send_keys(Keys.CONTROL, "z")
        self.wait_ready()
        self.assertEqual(self.canvas_pixels(), cleared)
        self.press("Undo")
        self.press("Undo")
        self.press("Undo")
        self.assertEqual(self.canvas_pixels(), start)
        self.assertEqual(self.undo_button("Undo"), (False, "Zpět"))
        self.assertIsNone(self.message())

    def test_changed_work_is_asked_about_before_it_goes(self):
        self.open()
        self.press("Button3")
        self.press("Button1")
        self.assertFalse(self.js("return window.aproximace.changedWork()"))  # the picture is no work
        self.type_into("EditY2", "9")
        self.el("Button3").click()
        self.wait_ready()
        address = self.js("return location.href")

        self.press("Button2")
        self.assertEqual(self.answer("MessageCancel"), "Lekce obsahuje neuložené změny. Chcete je zahodit?")
        self.assertTrue(self.el("Page").is_displayed())

        self.js("location.hash = arguments[0]", self.lesson_link({"formula": "sin(x)"}))
        self.answer("MessageCancel")
        self.assertEqual(self.js("return location.href"), address)
        self.assertEqual(self.value("EditY2"), "9")

        path = os.path.join(self.downloads, "body.csv")
        with open(path, "w", encoding="utf-8") as f:
            f.write("1;1\n2;4\n3;9\n")
        self.el("OpenFileInput").send_keys(path)
        self.answer("MessageCancel")
        self.assertEqual(self.value("SpinEdit1"), "5")

        # Back to the link's address: asked again, and "Ano" opens it.
        self.js("location.hash = arguments[0]", self.lesson_link({"formula": "sin(x)"}))
        self.answer("MessageOK")
        WebDriverWait(self.driver, 5).until(lambda d: self.value("Edit1") == "sin(x)")
        self.wait_ready()
        self.assertFalse(self.js("return window.aproximace.changedWork()"))
        # The lesson just opened is unchanged work: "Konec" ends at once.
        self.press("Button2")
        self.assertIsNone(self.message())
        self.assertFalse(self.el("Page").is_displayed())

    def test_a_switch_lessons_do_not_keep_is_no_changed_work(self):
        self.open(self.lesson_link({"draw": {"fit": True}}))
        ActionChains(self.driver).send_keys(Keys.F2).perform()
        self.wait_ready()
        self.press("CheckExact")
        self.assertTrue(self.el("CheckExact").is_selected())
        self.assertFalse(self.js("return window.aproximace.changedWork()"))
        self.press("CheckResiduals")  # kept by lessons
        self.assertTrue(self.js("return window.aproximace.changedWork()"))

    def leaving_is_asked(self):
        """Whether the page asks the browser to question leaving it."""
        return self.js("""const leaving = new Event('beforeunload', {cancelable: true});
                          window.dispatchEvent(leaving);
                          return leaving.defaultPrevented;""")

    def test_leaving_the_page_asks_only_with_changed_work(self):
        self.open()
        self.press("Button3")
        self.press("Button1")
        self.assertFalse(self.leaving_is_asked())
        self.driver.refresh()  # an untouched page reloads without a question
        self.wait_ready()
        self.type_into("Edit1", "x")
        self.assertTrue(self.leaving_is_asked())
        self.el("Button3").click()
        self.wait_ready()
        self.press("Undo")
        self.press("Undo")
        self.assertNotEqual(self.value("Edit1"), "x")
        self.assertFalse(self.leaving_is_asked())
        self.el("SpinEdit2").send_keys(Keys.ARROW_UP)
        self.wait_ready()
        self.assertTrue(self.leaving_is_asked())
        self.download("SaveLesson", "lekce.json")
        self.assertFalse(self.leaving_is_asked())

    def test_the_security_policy_forbids_connections_and_foreign_scripts(self):
        self.open()
        policy = self.driver.find_element(By.CSS_SELECTOR, 'meta[http-equiv="Content-Security-Policy"]')
        self.assertIn("connect-src 'none'", policy.get_attribute("content"))
        self.assertNotIn("'unsafe-eval'", policy.get_attribute("content"))
        # Its worker only from the page's own text, never a script from a blob.
        directives = dict(d.strip().split(" ", 1) for d in policy.get_attribute("content").split(";"))
        self.assertEqual(directives["worker-src"], "blob:")
        self.assertNotIn("blob:", directives["script-src"])
        blocked = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const seen = [];
            document.addEventListener('securitypolicyviolation', (e) => seen.push(e.effectiveDirective));
            const script = document.createElement('script');
            script.textContent = 'window.injected = true;';
            document.body.appendChild(script);
            const image = new Image();
            image.src = 'https://example.invalid/i.png';
            fetch('data:text/plain,x').then(() => 'fetched', () => 'refused')
              .then((fetched) => setTimeout(() => done([fetched, window.injected === true, seen.sort()]), 200));""")
        self.assertEqual(blocked, ["refused", False, ["connect-src", "img-src", "script-src-elem"]])
        # The page works under it: the core compiled, a press draws.
        self.press("CheckBox3")
        self.press("Button3")
        self.assertIsNone(self.message())
        self.assertTrue(self.js("return window.aproximace.hasFit()"))

    def test_what_comes_in_is_measured_before_the_core_takes_it(self):
        self.open()
        memory = "return window.aproximace.pixels().buffer.byteLength"
        before = self.js(memory)
        self.js("location.hash = '#lekce=' + 'A'.repeat(10 * 1000 * 1000)")
        WebDriverWait(self.driver, 10).until(lambda d: self.message() is not None)
        self.assertTrue(self.message()[1].startswith("Odkaz na lekci nelze otevřít: "))
        self.close_message()
        refused = self.js(ENUM_NAME + """
            return window.aproximace.openFile('x', {length: 1e9}).notices
              .map((notice) => [enumName(notice.kind), notice.title, notice.text]);""")
        self.assertEqual([notice[:2] for notice in refused], [["MessageBox", "Aproximace"]])
        self.assertIn("1\u00a0MB", refused[0][2])
        self.js("window.aproximace.setText('Edit1', 'x'.repeat(10 * 1000 * 1000))")
        self.assertEqual(len(self.js("return window.aproximace.panel().texts.Edit1")), 32767)
        self.assertLessEqual(self.js(memory), before + 2 * 1024 * 1024, "the core's memory kept its size")
        self.assertEqual(self.el("Edit1").get_attribute("maxlength"), "32767")

    def test_what_the_core_returns_leaves_nothing_behind_in_its_memory(self):
        # What the page asks for after every action (the panel with its
        # table, the history, a refusal's boxes, a file, a link) crosses as
        # plain values: asked for many times, the core's memory stays as it
        # was, which it would not if any list were left in it for the page
        # to delete.
        self.open()
        self.open_through_chooser(os.path.join(ROOT, "examples", "parabola.json"))
        memory = "return window.aproximace.pixels().buffer.byteLength"
        for what, call in [("panel", "panel()"), ("history", "undoLabel()"),
                           ("refusal", "openLink('%%%')"), ("points", "savePoints()"),
                           ("link", "lessonLink('https://example.org/')")]:
            with self.subTest(what):
                repeat = "for (let i = 0; i < arguments[0]; ++i) window.aproximace." + call
                self.js(repeat, 100)
                before = self.js(memory)
                self.js(repeat, 100000)
                self.assertEqual(self.js(memory), before)

    def test_a_fault_of_the_core_asks_for_a_reload(self):
        self.open()
        self.js("window.aproximace.delete()")
        for action in (lambda: self.press("Button3"), lambda: self.press("SaveLesson"),
                       lambda: ActionChains(self.driver).send_keys(Keys.F2).perform()):
            action()
            title, text = self.message()
            self.assertEqual(title, "Aproximace")
            self.assertIn("Načtěte ji znovu", text)
            self.assertIn("error", self.el("Message").get_attribute("class"))
            self.close_message()

    def test_escape_closes_the_windows_and_every_control_has_a_czech_name(self):
        self.open()
        self.js("Button3.focus()")
        ActionChains(self.driver).send_keys(Keys.F1).perform()
        self.assertTrue(self.el("Help").is_displayed())
        self.assertEqual(self.js("return document.activeElement.id"), "HelpText")
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertFalse(self.el("Help").is_displayed())
        self.assertEqual(self.js("return document.activeElement.id"), "Button3")
        self.press("ShowResult")
        self.assertTrue(self.el("Result").is_displayed())
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertFalse(self.el("Result").is_displayed())
        self.assertEqual(self.js("return document.activeElement.id"), "ShowResult")
        self.press("ShowResult")
        self.press("ResultClose")
        self.assertEqual(self.js("return document.activeElement.id"), "ShowResult")
        # The file chooser is reached through "Otevřít…" only.
        self.js("OpenFile.focus()")
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertEqual(self.js("return document.activeElement.id"), "SaveLesson")
        self.assertEqual(self.el("OpenFileInput").accessible_name, "Otevřít soubor s lekcí nebo s body")
        self.assertEqual([self.el(f"StringGrid1-0-{row}").accessible_name for row in (0, 1)], ["x(i)", "y(i)"])

    def test_numbers_with_a_minus_sign_and_spin_edits_with_a_comma(self):
        self.open()
        self.type_into("StringGrid1-1-0", "\u22123")
        self.assertNotIn("red", self.el("StringGrid1-1-0").get_attribute("class"))
        self.press("Button3")
        expected, _, _ = self.desktop.lesson({"table": [["-3", "5.1"], ["-1", "1.9"], ["0", "1.1"], ["1", "2.1"],
                                                        ["2", "4.9"]]})
        self.assert_same_picture(expected, self.canvas_pixels(), "x typed with the minus sign")
        # A comma stays as the desktop's spin edit keeps it; it reads as the minimum.
        self.type_into("SpinEdit1", "1,5")
        self.assertEqual(self.value("SpinEdit1"), "1,5")
        self.assertEqual(self.shown_columns(), 3)
        text = self.el("HelpText").get_attribute("textContent")
        self.assertIn("Prázdná buňka bodu je růžová", text)
        self.assertNotIn("úloh", text)

    def test_a_link_to_a_page_on_disk_says_it_opens_only_here(self):
        self.open()
        self.stub_clipboard()
        self.press("LessonLink")
        note = self.el("LinkNote")
        self.assertTrue(note.is_displayed())
        self.assertIn("vystavte stránku na webovém serveru", note.text)
        # Served by a web server, the link needs no note.
        handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=os.path.dirname(
            os.path.abspath(ARGS.page)))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.shutdown)
        self.driver.get(f"http://127.0.0.1:{server.server_port}/{os.path.basename(ARGS.page)}")
        self.wait_ready()
        self.stub_clipboard()
        self.press("LessonLink")
        self.assertTrue(self.el("LinkBox").is_displayed())
        self.assertFalse(self.el("LinkNote").is_displayed())

    # ---- phones, tablets, zoom and paper -----------------------------------
    # The controls a lesson needs, in the order a phone shows them.
    LESSON_CONTROLS = ("StringGrid1", "Edit1", "EditDX1", "SpinEdit1-box", "SpinEdit2-box", "CheckBox1-label",
                       "CheckBox2-label", "CheckBox3-label", "RadioButton1-label", "RadioButton2-label", "Button3",
                       "Button1")

    def device(self, width, height, scale, touch):
        """A screen of width x height CSS pixels, scale device pixels each,
        with a touch screen or a mouse."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": touch})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})

    def box(self, element_id):
        return self.js("const b = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return {left: b.left, top: b.top, right: b.right, bottom: b.bottom,"
                       " width: b.width, height: b.height};", element_id)

    def assert_no_sideways_scroll(self, what):
        inner, scroll = self.js("return [window.innerWidth, document.documentElement.scrollWidth]")
        self.assertLessEqual(scroll, inner, f"no sideways scrolling {what}")
        return inner

    def screenshot(self, name):
        folder = os.environ.get("APROX_WEB_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.driver.save_screenshot(os.path.join(folder, name + ".png"))

    def tap_at(self, column, row):
        """A finger's tap on pixel (column, row) of the plot, however scaled."""
        self.js("Image1.scrollIntoView()")
        b = self.box("Image1")
        point = {"x": b["left"] + (column + 0.5) * b["width"] / SIZE, "y": b["top"] + (row + 0.5) * b["height"] / SIZE}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        self.wait_ready()

    def test_a_lesson_on_a_phone_needs_no_sideways_scroll(self):
        for width, height in ((360, 640), (390, 844), (844, 390)):
            with self.subTest(f"{width} x {height}"):
                self.device(width, height, 3, True)
                self.open()
                self.screenshot(f"phone-{width}x{height}")
                inner = self.assert_no_sideways_scroll(f"at {width} x {height}")
                tops = []
                for name in self.LESSON_CONTROLS + ("Button2", "Image1"):
                    b = self.box(name)
                    self.assertGreaterEqual(b["left"], 0, name)
                    self.assertLessEqual(b["right"], inner, name)
                    tops.append(b["top"])
                self.assertEqual(tops, sorted(tops), "the controls one under another, reached by scrolling down")
                # The plot as wide as the screen allows, its pixels sharp squares.
                plot = self.box("Image1")
                self.assertEqual(plot["width"], plot["height"])
                self.assertGreaterEqual(plot["width"], min(SIZE, inner - 12))
                self.assertEqual(self.js("return getComputedStyle(Image1).imageRendering"), "pixelated")
                # Fifteen points: the table scrolls in itself, not the page.
                self.type_into("SpinEdit1", "15")
                self.assertGreater(self.js("return StringGrid1.scrollWidth - StringGrid1.clientWidth"), 0)
                self.assert_no_sideways_scroll(f"with 15 points at {width} x {height}")
                # The picture is the desktop's, pixel for pixel.
                self.type_into("SpinEdit1", "5")
                self.press("Button3")
                expected, _, _ = self.desktop.lesson({})
                self.assert_same_picture(expected, self.canvas_pixels(), f"at {width} x {height}")

    def test_a_tap_on_the_scaled_plot_is_the_pixel_under_the_finger(self):
        self.device(360, 640, 3, True)
        self.open()
        self.assertLess(self.box("Image1")["width"], SIZE, "the plot is scaled down")
        self.press("RadioButton2")
        self.tap_at(250, 428)
        self.tap_at(400, 150)
        touched = self.saved_lesson()["clicked"]
        self.assertEqual(touched[0], [0, 0.007999999999999773])  # as a mouse press on (250, 428)
        pixels = self.canvas_pixels()
        for column, row in ((250, 427), (400, 150)):
            self.assertEqual(self.pixel(pixels, column, row), (0, 200, 0))
        # A swipe across the plot scrolls the page and enters no point.
        b = self.box("Image1")
        self.driver.execute_cdp_cmd("Input.synthesizeScrollGesture", {
            "x": b["left"] + b["width"] / 2, "y": b["top"] + b["height"] / 2, "yDistance": 200,
            "gestureSourceType": "touch"})
        self.wait_ready()
        self.assertEqual(self.saved_lesson()["clicked"], touched)

    def test_touch_targets_are_large_enough_for_a_finger(self):
        self.device(390, 844, 3, True)
        self.open()
        self.assertTrue(self.js("return matchMedia('(pointer: coarse)').matches"))
        targets = self.js("""
            const named = ['CheckBox1-label', 'CheckBox2-label', 'CheckBox3-label', 'RadioButton1-label',
                           'RadioButton2-label'].map((id) => document.getElementById(id));
            const buttons = [...document.querySelectorAll('#Page button, #Page a')];
            return [...named, ...buttons].filter((e) => e.offsetParent !== null).map((e) => {
              const b = e.getBoundingClientRect();
              return [e.id || e.textContent, e.tagName, b.width, b.height];
            });""")
        self.assertGreater(len(targets), 15)
        for name, tag, width, height in targets:
            with self.subTest(name):
                self.assertGreaterEqual(min(width, height), 24, name)
                if tag == "BUTTON":
                    self.assertGreaterEqual(height, 44, name)
        for spin in ("SpinEdit1-box", "SpinEdit2-box"):
            arrows = self.js("return [...document.querySelectorAll(`#${arguments[0]} button`)]"
                             ".map((e) => [e.getBoundingClientRect().width, e.getBoundingClientRect().height])", spin)
            self.assertEqual(len(arrows), 2)
            for width, height in arrows:
                self.assertGreaterEqual(min(width, height), 44, spin)
        # The spin arrows still step the count.
        self.js("document.querySelector('#SpinEdit1-box button').click()")
        self.wait_ready()
        self.assertEqual(self.value("SpinEdit1"), "6")

    def test_the_diagnosis_and_a_cells_note_stand_as_text(self):
        self.device(390, 844, 3, True)
        self.open()
        for note in ("FormulaNote", "CellNote"):
            self.assertEqual(self.el(note).get_attribute("aria-live"), "polite")
            self.assertEqual(self.el(note).text, "")
        self.type_into("Edit1", "tg(x)")
        note = self.el("FormulaNote")
        WebDriverWait(self.driver, 5).until(lambda d: note.text != "")
        self.assertTrue(note.is_displayed())
        self.assertIn("„tg“ program nezná", note.text)
        self.assertTrue(self.el("Edit1").get_attribute("title").startswith(note.text))
        b, edit = self.box("FormulaNote"), self.box("Edit1")
        self.assertGreaterEqual(b["top"], edit["bottom"], "under the field")
        self.assertLessEqual(b["right"], self.js("return innerWidth"))
        self.type_into("Edit1", "tan(x)")
        WebDriverWait(self.driver, 5).until(lambda d: note.text == "")
        # The note of the cell last entered, under the table.
        self.type_into("StringGrid1-2-0", "12abc")
        cell = self.el("CellNote")
        self.assertTrue(cell.is_displayed())
        # The browser shows a no-break space as a plain one.
        self.assertEqual(cell.text, self.el("StringGrid1-2-0").get_attribute("title").replace("\xa0", " "))
        self.assertNotEqual(cell.text, "")
        self.type_into("StringGrid1-3-0", "")
        self.assertEqual(cell.text, self.el("StringGrid1-3-0").get_attribute("title").replace("\xa0", " "))
        self.assertIn("Prázdná buňka", cell.text)
        self.assertGreaterEqual(self.box("CellNote")["top"], self.box("StringGrid1")["bottom"], "under the table")
        self.el("StringGrid1-1-0").click()
        self.assertEqual(cell.text, "")

    def test_the_plots_description_tells_what_is_drawn(self):
        self.open()
        description = lambda: self.el("Image1").get_attribute("aria-description")
        help_only = description()
        self.press("CheckBox3")
        self.press("Button3")
        told = description()
        summary = self.desktop.summary(self.saved_lesson_path())
        self.assertIn("R²", summary)
        for part in ("Měřítko grafu: x od −3 do 3, y od −1 do 6.", "Počet bodů: 5; body jsou zakresleny", summary,
                     "Zadaná funkce f(x) = 1.00*x^2-0.02*x+1.00 je zakreslena"):
            self.assertIn(part, told)
        self.assertTrue(told.endswith(help_only))
        self.press("RadioButton2")
        self.press("Button3")
        self.close_message()
        told = description()
        self.assertIn("Počet bodů: 0", told)
        self.assertIn("Hlášení: Není zadán dostatek bodů", told)
        self.assertIn("Zadaná funkce f(x) není zakreslena.", told)
        self.press("Button1")
        self.assertEqual(description(), help_only)

    def test_printing_puts_the_picture_and_the_whole_result_each_on_one_page(self):
        table = [[str(x), str(round(0.1 * x * x - x + 3, 2))] for x in range(-7, 8)]
        self.open(self.lesson_link({"pointCount": 15, "degree": 10, "table": table,
                                    "window": {"x": ["-8", "8"], "y": ["-5", "20"]},
                                    "draw": {"points": True, "function": False, "fit": True}}))
        ActionChains(self.driver).send_keys(Keys.F2).perform()
        self.wait_ready()
        self.assertTrue(self.el("Result").is_displayed())
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setEmulatedMedia", {"media": ""})
        for name in ("Control_Panel", "Tools", "ButtonCopy", "ResultClose"):
            self.assertFalse(self.el(name).is_displayed(), name)
        plot = self.box("Image1")
        self.assertEqual((plot["width"], plot["height"]), (SIZE, SIZE))
        self.assertEqual(self.js("return ResultText.scrollHeight - ResultText.clientHeight"), 0, "the sheet whole")
        # The sheet of a degree-10 fit with its exact solution and table of
        # degrees takes a page of its own, never cut: it is kept whole and
        # fits the height of an A4 page (297 mm at 96 pixels an inch, less
        # the printer's margins).
        self.assertEqual(self.js("return getComputedStyle(Result).breakInside"), "avoid")
        self.assertLess(self.box("Result")["height"], 297 / 25.4 * 96 - 2 * 40)
        pdf = base64.b64decode(self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})["data"])
        pages = pdf.count(b"/Type /Page") - pdf.count(b"/Type /Pages")
        self.assertEqual(pages, 2)

    def test_a_page_zoomed_to_200_percent_shows_every_button_whole(self):
        self.device(683, 384, 2, False)  # a 1366 x 768 screen at 200 %
        self.open()
        self.screenshot("zoom-200")
        inner = self.assert_no_sideways_scroll("at 200 %")
        cut = self.js("""
            return [...document.querySelectorAll('button')].filter((e) => e.offsetParent !== null)
              .filter((e) => { const b = e.getBoundingClientRect();
                               return e.scrollWidth > e.clientWidth || b.left < 0 || b.right > innerWidth; })
              .map((e) => e.id || e.textContent);""")
        self.assertEqual(cut, [])
        for name in self.LESSON_CONTROLS:
            self.assertLessEqual(self.box(name)["right"], inner, name)

    def wait_computing(self):
        WebDriverWait(self.driver, 20).until(lambda d: self.el("Busy").is_displayed())

    def test_the_slowest_formula_never_freezes_the_page(self):
        # Opened by a link, the lesson's press goes on in slices under the
        # sign that the page computes; Přerušit leaves the page as it started.
        # Where Přerušit is pressed, the page's processor runs four times
        # slower: the press (a few seconds) outlasts the commands that lead
        # up to the click, which wait for the page between slices.
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setCPUThrottlingRate", {"rate": 1})
        self.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
        self.driver.get("about:blank")
        self.driver.get(self.url + self.lesson_link({"formula": SLOWEST}))
        self.wait_computing()
        self.assertEqual(self.el("BusyText").text, "Počítá se…")
        self.assertEqual(self.el("Abort").text, "Přerušit")
        self.assertTrue(self.js("return document.getElementById('Page').inert"))
        self.el("Abort").click()
        self.wait_ready()
        self.assertFalse(self.el("Busy").is_displayed())
        self.assertFalse(self.js("return document.getElementById('Page').inert"))
        start, _, _ = self.desktop.run(None)
        self.assert_same_picture(start, self.canvas_pixels(), "Přerušit of the opened lesson")
        self.assertNotEqual(self.value("Edit1"), SLOWEST)
        self.assertIsNone(self.message())

        # Konstrukce with the formula put into f(x), at full speed: no task of
        # the page's thread takes long, and the picture is the desktop's.
        self.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
        self.js("const e = document.getElementById('Edit1'); e.value = arguments[0];"
                "e.dispatchEvent(new Event('input'));", SLOWEST)
        self.wait_ready()
        self.assertTrue(self.js("return PerformanceObserver.supportedEntryTypes.includes('longtask')"))
        self.js("""window.longTasks = [];
                   new PerformanceObserver((list) => {
                     for (const task of list.getEntries()) longTasks.push(task.duration);
                   }).observe({type: 'longtask'});""")
        self.el("Button3").click()
        self.wait_computing()
        WebDriverWait(self.driver, 300).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready") == "true")
        drawn = self.canvas_pixels()
        expected, _, _ = self.desktop.lesson({"formula": SLOWEST})
        self.assert_same_picture(expected, drawn, "the slowest formula")
        self.assertIsNone(self.message())
        # A slice is about 50 ms and one sample (some 20 ms) long. On a
        # machine shared with other work a task also holds the time the
        # thread waited for a processor, so the bound on the longest is
        # generous; whole, the press would block the page for seconds.
        tasks = sorted(self.js("return longTasks")) or [0]
        self.assertLess(tasks[len(tasks) // 2], 200, tasks)
        self.assertLess(tasks[-1], 1000, tasks)

        # Přerušit half-way leaves the picture drawn before, byte for byte,
        # and the panel as the user left it.
        self.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
        self.type_into("EditX1", "-5")
        self.el("Button3").click()
        self.wait_computing()
        time.sleep(1)
        self.el("Abort").click()
        self.wait_ready()
        self.assertEqual(self.canvas_pixels(), drawn)
        self.assertEqual(self.value("EditX1"), "-5")
        self.assertIsNone(self.message())


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--dump", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
