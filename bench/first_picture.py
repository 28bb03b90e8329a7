#!/usr/bin/python3
"""Opens the page from disk in headless Chromium a few times and prints the
best and the median time from the start of loading to the first picture on
the plot, in milliseconds.

    first_picture.py build-web/aproximace.html
"""
import os
import shutil
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait


def main():
    url = "file://" + os.path.abspath(sys.argv[1])
    profile = tempfile.mkdtemp(prefix="aprox-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", f"--user-data-dir={profile}", "--window-size=1366,768"):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        times = []
        for _ in range(7):
            driver.get("about:blank")
            driver.get(url)
            WebDriverWait(driver, 30).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready") == "true")
            times.append(driver.execute_script(
                "return performance.getEntriesByName('aproximace-first-picture')[0].startTime"))
        print(f"{min(times):.0f} {statistics.median(times):.0f}")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
