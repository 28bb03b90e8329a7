#!/usr/bin/python3
"""Takes the README's picture of the page in headless Chromium: the sample
lesson opened by its link, fitted, with "Výsledek aproximace" open.

    screenshot.py build-web/aproximace.html examples/parabola.json docs/web.png
"""
import base64
import os
import shutil
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait


def main():
    page, lesson, output = sys.argv[1:4]
    with open(lesson, "rb") as f:
        fragment = base64.urlsafe_b64encode(f.read()).decode("ascii").rstrip("=")
    profile = tempfile.mkdtemp(prefix="aprox-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", f"--user-data-dir={profile}", "--window-size=1366,768",
                 "--hide-scrollbars"):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.get("file://" + os.path.abspath(page) + "#lekce=" + fragment)
        ready = lambda d: d.execute_script("return document.documentElement.dataset.ready") == "true"
        WebDriverWait(driver, 30).until(ready)
        ActionChains(driver).send_keys(Keys.F2).perform()
        WebDriverWait(driver, 30).until(ready)
        driver.save_screenshot(output)
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
