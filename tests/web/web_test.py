#!/usr/bin/env python3
"""The browser build end to end in headless Chromium, as a phone of 390 x 844 with touch: the
page loads (the bytes fetched before its first frame are printed) and reads a store an earlier
build wrote; the first level is won with swipes while the page's storage is full, which keeps
the store of before the win whole and tells the player once, and the win is stored whole once
there is room; after a reload the game goes on from the saved level; a lost WebGL context
stops the game and, given back, draws the same picture again; the showcase draws right-to-left
text; a page opened with #level=CODE plays that level (a wide 16 x 10 board) framed whole on
the phone's screen, and a bad code leaves the player in the menu; a level kept in the page's
storage is listed under My levels and plays; and a reload with the server gone plays from the
service worker's copy.

usage: web_test.py SITE_DIR TANDEM_BINARY CONTENT_DIR [OUT_DIR]
(TANDEM_BINARY is the desktop build, whose solver gives the first level's moves.)
"""
import base64
import collections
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

WIDTH, HEIGHT = 390, 844  # CSS pixels of the phone's page
PREFIX = "tandem/"  # the per-key items of earlier builds
STORE_ITEM = "tandem"  # the whole store, one item
PLAY_BUTTON = (195, 445)  # a new player's play button on the home page
WORLDS_BUTTON = (195, 458)  # a returning player's worlds button
WORLD_CARD = (195, 420)  # the first world's card on the worlds page
WORLD_PICTURE = (60, 225, 330, 495)  # its picture, fetched after the first frame
SECOND_LEVEL = (274, 405)  # level 2 on the world's level select
# Where the showcase's right-aligned Arabic and Hebrew lines stand on the page (left, top,
# right, bottom), on its dark text panel.
ARABIC_LINE = (240, 265, 370, 300)
HEBREW_LINE = (240, 308, 370, 350)
NOT_KEPT = "Progress can't be kept on this device."
MY_LEVELS_BUTTON = (195, 696)  # under the world cards, shown while there are levels of one's own
FIRST_ROW, SECOND_ROW = (195, 220), (60, 270, 330, 330)  # the list's first row; where a second would be
HUD_BOTTOM = 200  # below the HUD's two rows of buttons (CSS pixels)
EDGE = 2  # the board keeps clear of the screen's edges by at least this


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


def wide_level_code(binary):
    """The share code of a generated 16 x 10 level, wider than any shipped one."""
    folder = tempfile.mkdtemp(prefix="tandem-wide-")
    try:
        subprocess.run([binary, "generate", "--size", "16x10", "--optimum", "4-12", "--count", "1",
                        "--seed", "7", "--out", folder], capture_output=True, check=True)
        level = os.path.join(folder, sorted(os.listdir(folder))[0])
        return subprocess.run([binary, "code", level], capture_output=True, text=True,
                              check=True).stdout.strip()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def board_box(picture, top):
    """The box (left, top, right, bottom) of what stands out from the sky below `top`. The sky
    is a smooth vertical gradient: a row of one colour is sky alone, and the sky behind a row
    with more in it is found between the nearest rows of sky above and below."""
    from PIL import Image
    with Image.open(picture) as image:
        rgb = image.convert("RGB")
        width, height = rgb.size
        pixels = rgb.load()
        rows = [[pixels[x, y] for x in range(width)] for y in range(height)]

    def distance(a, b):
        return sum(abs(p - q) for p, q in zip(a, b))

    sky = {}
    for y in range(top, height):
        mode = collections.Counter(rows[y]).most_common(1)[0][0]
        if all(distance(p, mode) <= 24 for p in rows[y]):
            sky[y] = mode
    clear = sorted(sky)
    left, right, low, high = width, -1, height, -1
    for y in range(top, height):
        if y in sky:
            continue
        above = max((r for r in clear if r < y), default=None)
        below = min((r for r in clear if r > y), default=None)
        if above is None or below is None:
            behind = sky[above if above is not None else below] if clear else rows[y][0]
        else:
            t = (y - above) / (below - above)
            behind = tuple(a + (b - a) * t for a, b in zip(sky[above], sky[below]))
        for x in range(width):
            if distance(rows[y][x], behind) > 30:
                left, right, low, high = min(left, x), max(right, x), min(low, y), max(high, y)
    return (left, low, right, high), (width, height)


def level_link(driver, url, binary, out):
    """#level=CODE plays that level, framed whole; a bad code opens the menu saying why."""
    code = wide_level_code(binary)
    driver.get(url + "#level=" + code)
    driver.refresh()  # a new fragment alone loads nothing
    wait_for(driver, "window.tandemReady === true", 90, "the first frame of the level link")
    time.sleep(5)  # the cover, the board's pause, the board and the turn-in
    picture = os.path.join(out, "level-link.png")
    driver.save_screenshot(picture)
    (left, low, right, high), (width, height) = board_box(picture, HUD_BOTTOM)
    if right < left or (right - left) < width // 2:
        fail("the linked level's board is not drawn across the screen (%s)" % picture)
    if left < EDGE or right > width - 1 - EDGE or high > height - 1 - EDGE:
        fail("the linked level's board is cut at the screen's edge: %s in %d x %d (%s)"
             % ((left, low, right, high), width, height, picture))
    print("web test: the level of #level=%s is framed whole in %s: %s"
          % (code, (left, low, right, high), picture))
    driver.get_log("browser")  # what the good link logged
    driver.get(url + "#level=" + code[:5])
    driver.refresh()
    wait_for(driver, "window.tandemReady === true", 90, "the first frame of a bad level link")
    time.sleep(8)  # the splash, then the message
    bad = os.path.join(out, "level-link-bad.png")
    driver.save_screenshot(bad)
    said = "\n".join(e["message"] for e in driver.get_log("browser"))
    if "level link cannot be played" not in said:
        fail("a bad level link gave no reason (%s)\n%s" % (bad, said))
    print("web test: a bad level link opens the menu and says why: " + bad)


def my_levels_from_storage(driver, url, content, out):
    """A level kept in the page's storage (as the editor saves one) is listed under My levels
    on the worlds page and plays from there; an item whose name could be a path is not."""
    with open(os.path.join(content, "levels", "meadow", "03.png"), "rb") as picture:
        level = base64.b64encode(picture.read()).decode()
    driver.get(url)
    driver.execute_script("localStorage.setItem('tandem-level/Web one', arguments[0]);"
                          " localStorage.setItem('tandem-level/../elsewhere', arguments[0]);", level)
    driver.refresh()
    wait_for(driver, "window.tandemReady === true", 90, "the first frame with a level of one's own")
    time.sleep(7)  # the splash
    tap(driver, *WORLDS_BUTTON)
    time.sleep(1.5)
    tap(driver, *MY_LEVELS_BUTTON)
    time.sleep(1.5)
    listed = os.path.join(out, "my-levels.png")
    driver.save_screenshot(listed)
    if ink_dark(listed, SECOND_ROW) > 0:
        fail("more than the one valid level is listed (%s)" % listed)
    tap(driver, *FIRST_ROW)
    time.sleep(5)
    played = os.path.join(out, "my-level.png")
    driver.save_screenshot(played)
    (left, _, right, _), _ = board_box(played, HUD_BOTTOM)
    if right - left < 150:
        fail("the level of one's own is not played (%s)" % played)
    print("web test: a level kept in the page's storage is listed and played: " + played)


def ink_dark(picture, box):
    """How many dark pixels (text on a light button) a part of a screenshot holds."""
    from PIL import Image
    with Image.open(picture) as image:
        return sum(1 for value in image.convert("L").crop(box).getdata() if value < 80)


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


def colours(picture, box):
    """How many different colours a part of a screenshot holds (a picture: many)."""
    from PIL import Image
    with Image.open(picture) as image:
        return len(set(image.convert("RGB").crop(box).getdata()))


def stored(driver):
    """The game's store as the page's storage holds it: the whole item, else the per-key items
    earlier builds wrote."""
    return driver.execute_script(
        "const whole = localStorage.getItem(arguments[0]);"
        " if (whole !== null) return JSON.parse(whole);"
        " const out = {}; for (const k of Object.keys(localStorage))"
        " if (k.startsWith(arguments[1])) out[k.substring(arguments[1].length)] = localStorage.getItem(k);"
        " return out;", STORE_ITEM, PREFIX)


def fetched_before_first_frame(driver):
    """Each file of the page that arrived before its first frame, with the bytes sent."""
    return driver.execute_script(
        "const first = Module.tandemFirstFrameAt, out = {};"
        " for (const e of performance.getEntriesByType('navigation').concat("
        "   performance.getEntriesByType('resource')))"
        "  if (e.responseEnd <= first) out[new URL(e.name).pathname] = e.encodedBodySize;"
        " return out;")


def fill_storage(driver):
    """Fills the page's storage to the last character with one item of its own."""
    driver.execute_script(
        "let low = 0, high = 1 << 24;"
        " while (low < high) {"
        "  const size = Math.ceil((low + high) / 2);"
        "  try { localStorage.setItem('filler', 'x'.repeat(size)); low = size; }"
        "  catch (e) { high = size - 1; }"
        " }"
        " localStorage.setItem('filler', 'x'.repeat(low));")


def hear_notices(driver):
    """Counts the page's notices; the first one keeps the store as the refused save left it
    and makes room in the storage again, at once, before the game saves anything more."""
    driver.execute_script(
        "window.notices = []; const show = Module.tandemNotice, item = arguments[0];"
        " Module.tandemNotice = function (kind, index) {"
        "  window.notices.push(kind);"
        "  if (window.notices.length === 1) {"
        "   window.refused = JSON.parse(localStorage.getItem(item) || '{}');"
        "   localStorage.removeItem('filler');"
        "  }"
        "  return show(kind, index); };", STORE_ITEM)


def win_with_full_storage(driver, moves, out):
    """The first level won while the storage has no room: the store stays as it was before the
    win, whole, and the player is told once; given room, the win is stored whole."""
    before = stored(driver)
    fill_storage(driver)
    hear_notices(driver)
    for move in moves:
        swipe(driver, move)
        time.sleep(1.5)
    wait_for(driver, "window.notices.length > 0", 5, "the notice that progress is not kept")
    refused = driver.execute_script("return window.refused")
    if refused != before:
        fail("a save refused for want of room changed the store:\nbefore %r\nafter %r"
             % (before, refused))
    notice = driver.execute_script("return document.getElementById('notice').textContent")
    if notice != NOT_KEPT:
        fail("the notice reads %r, not %r" % (notice, NOT_KEPT))
    driver.save_screenshot(os.path.join(out, "storage-full.png"))
    time.sleep(4)  # the victory pause and the next level's save, now with room
    saved = stored(driver)
    if saved.get("Meadow1") != "i:%d" % len(moves) or saved.get("MeadowCurrent") != "i:2":
        fail("the win is not stored whole once there is room: %r" % saved)
    if driver.execute_script("return window.notices.length") != 1:
        fail("the player was told more than once: %r" % driver.execute_script("return window.notices"))
    print("web test: with the storage full the store stayed as before; then stored whole: %r"
          % saved)


def different_pixels(first, second):
    """The share of pixels that differ between two screenshots of the same size."""
    from PIL import Image, ImageChops
    with Image.open(first) as a, Image.open(second) as b:
        diff = ImageChops.difference(a.convert("RGB"), b.convert("RGB")).convert("L")
        return sum(1 for v in diff.getdata() if v > 24) / (a.width * a.height)


def lose_and_restore_context(driver, out):
    """A lost context stops the frames; given back, the same picture is drawn again."""
    before, after = os.path.join(out, "context-before.png"), os.path.join(out, "context-after.png")
    driver.save_screenshot(before)
    driver.execute_script(
        "window.loser = Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context');"
        " loser.loseContext();")
    time.sleep(0.3)  # the page hears of the loss in a task of its own
    driver.execute_script("Module.tandemFrameLog = []")
    time.sleep(1)
    if driver.execute_script("return Module.tandemFrameLog.length") != 0:
        fail("frames went on while the WebGL context was lost")
    driver.execute_script("loser.restoreContext()")
    wait_for(driver, "Module.tandemFrameLog.length > 10", 10, "frames after the context came back")
    driver.execute_script("Module.tandemFrameLog = null")
    time.sleep(0.5)
    driver.save_screenshot(after)
    share = different_pixels(before, after)
    if share > 0.01:
        fail("after the context came back %.1f %% of the picture differs (%s, %s)"
             % (100 * share, before, after))
    print("web test: the lost WebGL context came back and the level is drawn again: " + after)


def offline_reload(driver, server, out):
    """With the server gone, a reload plays from the service worker's copy of the build."""
    wait_for(driver, "navigator.serviceWorker.controller !== null", 30,
             "the service worker taking charge of the page")
    wait_for(driver, "caches.keys().then(k => window.cachedVersions = k.length) && "
             "window.cachedVersions === 1", 30, "one cached version of the build")
    server.shutdown()
    server.server_close()
    driver.refresh()
    wait_for(driver, "window.tandemReady === true", 60, "the first frame offline")
    wait_for(driver, "Module.tandemSounds && Module.tandemSounds.fetched.size > 0", 20,
             "the sounds fetched offline")
    time.sleep(7)  # the splash
    picture = os.path.join(out, "offline-home.png")
    driver.save_screenshot(picture)
    print("web test: the reload with no server played from the service worker: " + picture)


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
        # The swipe scheme, chosen in a store as an earlier build wrote it: one item a key.
        driver.execute_script("localStorage.clear(); localStorage.setItem(arguments[0] + 'Input', 'i:1');", PREFIX)
        driver.refresh()
        wait_for(driver, "window.Module && Module.tandemFirstFrameAt > 0", 90, "the first frame")
        files = fetched_before_first_frame(driver)
        print("web test: fetched before the first frame: %d bytes (%s)"
              % (sum(files.values()), ", ".join("%s %d" % kv for kv in sorted(files.items()))))
        play_from_menu(driver, "the first frame")
        first = os.path.join(out, "first-level.png")
        driver.save_screenshot(first)
        print("web test: first level drawn: " + first)
        # The touch started the page's sound, and the mixer has queued some of it.
        wait_for(driver, "Module.tandemAudio.context.state === 'running' && Module.tandemAudio.next > 0",
                 5, "the sound")
        # The music, fetched after the first frame and decoded as it is mixed, is heard.
        wait_for(driver, "Module.tandemAudio.loudest > 0.05", 10, "the music")
        win_with_full_storage(driver, moves, out)
        driver.refresh()
        # A returning player's worlds button: the world's card, then its level select (level 1
        # done, level 2 open, the rest locked), then level 2.
        wait_for(driver, "window.tandemReady === true", 90, "the first frame after the reload")
        time.sleep(6)  # the splash
        tap(driver, *WORLDS_BUTTON)
        time.sleep(1.5)
        worlds = os.path.join(out, "worlds.png")
        driver.save_screenshot(worlds)
        if colours(worlds, WORLD_PICTURE) < 50:
            fail("the world's picture is not drawn on its card (%s)" % worlds)
        tap(driver, *WORLD_CARD)
        time.sleep(1.5)
        driver.save_screenshot(os.path.join(out, "after-reload-levels.png"))
        tap(driver, *SECOND_LEVEL)
        time.sleep(4)
        again = os.path.join(out, "after-reload.png")
        driver.save_screenshot(again)
        if stored(driver).get("MeadowCurrent") != "i:2":
            fail("the saved level was lost on reload")
        if any(k.startswith(PREFIX) for k in driver.execute_script("return Object.keys(localStorage)")):
            fail("the per-key items of the earlier build are still there")
        print("web test: after the reload: " + again)
        lose_and_restore_context(driver, out)
        # The renderer's showcase: Latin, Arabic and Hebrew lines drawn through the page's
        # canvas text (joined Arabic letters, both running right to left), in right-to-left.png.
        driver.get(url + "?scene=showcase")
        wait_for(driver, "window.tandemReady === true", 90, "the showcase's first frame")
        time.sleep(1)
        shaped = os.path.join(out, "right-to-left.png")
        driver.save_screenshot(shaped)
        for line, box in (("Arabic", ARABIC_LINE), ("Hebrew", HEBREW_LINE)):
            if ink(shaped, box) < 100:
                fail("the %s line of the showcase is not drawn (%s)" % (line, shaped))
        print("web test: right-to-left text drawn: " + shaped)
        # The date service is out of reach here: its failed request is expected, and the game
        # goes on without it.
        errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"
                  and not ("Failed to load resource" in e["message"]
                           and not e["message"].startswith("http://127.0.0.1"))]
        if errors:
            fail("the page reported errors:\n" + "\n".join(errors))
        level_link(driver, url, binary, out)
        my_levels_from_storage(driver, url, content, out)
        driver.get(url)
        wait_for(driver, "window.tandemReady === true", 90, "the first frame")
        offline_reload(driver, server, out)
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print("web test: ok")


if __name__ == "__main__":
    main()
