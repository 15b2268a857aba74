#!/usr/bin/env python3
"""The browser build end to end in headless Chromium: the page loads, the first level draws,
the level is won with touch swipes, the win is in the page's storage, and after a reload the
game goes on from the saved level.

usage: web_test.py BUILD_WEB_DIR TANDEM_BINARY CONTENT_DIR [OUT_DIR]
(TANDEM_BINARY is the desktop build, whose solver gives the first level's moves.)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import web_serve  # noqa: E402

WIDTH, HEIGHT = 540, 960  # CSS pixels of the phone-sized page
PREFIX = "tandem/"  # the per-key items of earlier builds
STORE_ITEM = "tandem"  # the whole store, one item
PLAY_BUTTON = (270, 547)  # the home page's play button
WORLD_CARD = (270, 430)  # the first world's card on the worlds page
SECOND_LEVEL = (381, 450)  # level 2 on the world's level select
# Where the showcase's right-aligned Arabic and Hebrew lines stand on the 540 x 960 page
# (left, top, right, bottom), on its dark text panel.
ARABIC_LINE = (300, 160, 505, 205)
HEBREW_LINE = (300, 220, 505, 270)


def fail(message):
    print("web test: FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def serve(folder):
    """The site served as `make serve-web` does (compressed, with validators)."""
    return web_serve.serve(folder)


def solution(binary, content):
    level = os.path.join(content, "levels", "meadow", "01.png")
    out = subprocess.run([binary, "solve", level], capture_output=True, text=True, check=True).stdout
    return out[out.index("moves") + 5:].split()


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ["--headless", "--use-gl=swiftshader", "--enable-unsafe-swiftshader",
                 "--disable-gpu-sandbox", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                 "--autoplay-policy=no-user-gesture-required",
                 "--window-size=%d,%d" % (WIDTH, HEIGHT)]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    driver = webdriver.Chrome(service=service, options=options)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    return driver


def wait_for(driver, condition, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        if driver.execute_script("return " + condition):
            return
        time.sleep(0.1)
    logs = "\n".join(e["message"] for e in driver.get_log("browser"))
    fail("%s did not happen within %d s\n%s" % (what, seconds, logs))


def touch(driver, kind, x, y):
    points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def tap(driver, x, y):
    touch(driver, "touchStart", x, y)
    time.sleep(0.08)
    touch(driver, "touchEnd", x, y)


def play_from_menu(driver, what):
    """The game opens on the menu: past the splash, the play button goes to the saved level."""
    wait_for(driver, "window.tandemReady === true", 90, what)
    time.sleep(6)  # the splash
    tap(driver, *PLAY_BUTTON)
    time.sleep(4)  # the cover, the board's pause, the board and the turn-in


def swipe(driver, move):
    """A vertical swipe on the right half turns red, on the left half blue; up is forward."""
    x = WIDTH * (0.74 if move[0] == "R" else 0.26)
    low, high = HEIGHT - 400, HEIGHT - 520  # page y grows downwards
    start, end = (low, high) if move[1] == "+" else (high, low)
    touch(driver, "touchStart", x, start)
    for step in range(1, 5):
        time.sleep(0.03)
        touch(driver, "touchMove", x, start + (end - start) * step / 4)
    time.sleep(0.03)
    touch(driver, "touchEnd", x, end)


def ink(picture, box):
    """How many light pixels (text on the dark panel) a part of a screenshot holds."""
    from PIL import Image
    with Image.open(picture) as image:
        part = image.convert("L").crop(box)
        return sum(1 for value in part.getdata() if value > 150)


def stored(driver):
    """The game's store as the page's storage holds it: the whole item, else the per-key items
    earlier builds wrote."""
    return driver.execute_script(
        "const whole = localStorage.getItem(arguments[0]);"
        " if (whole !== null) return JSON.parse(whole);"
        " const out = {}; for (const k of Object.keys(localStorage))"
        " if (k.startsWith(arguments[1])) out[k.substring(arguments[1].length)] = localStorage.getItem(k);"
        " return out;", STORE_ITEM, PREFIX)


def main():
    if len(sys.argv) < 4:
        fail(__doc__)
    site, binary, content = sys.argv[1:4]
    out = sys.argv[4] if len(sys.argv) > 4 else tempfile.mkdtemp(prefix="tandem-web-")
    os.makedirs(out, exist_ok=True)
    moves = solution(binary, content)
    if not moves:
        fail("the solver gave no moves for the first level")
    server = serve(site)
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    profile = tempfile.mkdtemp(prefix="tandem-chromium-")
    driver = browser(profile)
    try:
        driver.get(url)
        # The swipe scheme, chosen through the store as the options page does.
        driver.execute_script("localStorage.clear(); localStorage.setItem(arguments[0] + 'Input', 'i:1');", PREFIX)
        driver.refresh()
        play_from_menu(driver, "the first frame")
        first = os.path.join(out, "first-level.png")
        driver.save_screenshot(first)
        print("web test: first level drawn: " + first)
        # The touch started the page's sound, and the mixer has queued some of it.
        wait_for(driver, "Module.tandemAudio.context.state === 'running' && Module.tandemAudio.next > 0",
                 5, "the sound")
        for move in moves:
            swipe(driver, move)
            time.sleep(1.5)
        time.sleep(4)  # the victory pause, the old board leaving, the next board
        driver.save_screenshot(os.path.join(out, "second-level.png"))
        saved = stored(driver)
        if saved.get("Meadow1") != "i:%d" % len(moves):
            fail("the win is not stored as %d moves: %r" % (len(moves), saved))
        if saved.get("MeadowCurrent") != "i:2":
            fail("the next level is not the current one: %r" % saved)
        print("web test: level won in %d swipes and stored: %r" % (len(moves), saved))
        driver.refresh()
        # A returning player's play button opens the worlds: the world's card, then its level
        # select (level 1 done, level 2 open, the rest locked), then level 2.
        play_from_menu(driver, "the first frame after the reload")
        tap(driver, *WORLD_CARD)
        time.sleep(1.5)
        driver.save_screenshot(os.path.join(out, "after-reload-levels.png"))
        tap(driver, *SECOND_LEVEL)
        time.sleep(4)
        again = os.path.join(out, "after-reload.png")
        driver.save_screenshot(again)
        if stored(driver).get("MeadowCurrent") != "i:2":
            fail("the saved level was lost on reload")
        print("web test: after the reload: " + again)
        # The renderer's showcase: Latin, Arabic and Hebrew lines drawn through the page's
        # canvas text (joined Arabic letters, both running right to left), in right-to-left.png.
        driver.get(url + "?scene=showcase")
        wait_for(driver, "window.tandemReady === true", 90, "the showcase's first frame")
        time.sleep(1)
        shaped = os.path.join(out, "right-to-left.png")
        driver.save_screenshot(shaped)
        for line, box in (("Arabic", ARABIC_LINE), ("Hebrew", HEBREW_LINE)):
            if ink(shaped, box) < 150:
                fail("the %s line of the showcase is not drawn (%s)" % (line, shaped))
        print("web test: right-to-left text drawn: " + shaped)
        # The date service is out of reach here: its failed request is expected, and the game
        # goes on without it.
        errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"
                  and not ("Failed to load resource" in e["message"]
                           and not e["message"].startswith("http://127.0.0.1"))]
        if errors:
            fail("the page reported errors:\n" + "\n".join(errors))
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print("web test: ok")


if __name__ == "__main__":
    main()
