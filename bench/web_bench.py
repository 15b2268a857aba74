#!/usr/bin/env python3
"""The browser build's benchmarks in headless Chromium on this machine, served from 127.0.0.1 as
`make serve-web` serves it (brotli or gzip), each figure printed against its goal:
- the bytes the page fetches before its first frame, gzipped (goal: at most 1.0 MiB), and as
  the server sent them;
- navigation to the first drawn frame, median of LOADS loads without the browser's cache or
  the service worker: here (goal: under 1.5 s) and on an emulated slow phone link of
  1.6 Mbit/s down, 750 kbit/s up and 150 ms round trips (goal: within 4 s);
- the page's main-thread time per display frame (1/60 s) while the game stands idle on the
  home page and in a level at rest, for a new player (its lesson's gesture loops) and for one
  who has had the lessons (goal: at most 2 ms);
- the processor time of a frame (Engine::Frame with its drawing calls) while a pawn moves,
  over the first level's solution played with the keyboard (goal: under 4 ms).

usage: web_bench.py SITE_DIR TANDEM_BINARY CONTENT_DIR [LOADS]
"""
import gzip
import os
import statistics
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import web_test  # noqa: E402  (the test's server, browser and solver helpers)

KEYS = {"R+": "KeyE", "R-": "KeyD", "B+": "KeyQ", "B-": "KeyA"}  # the keyboard scheme
SLOW_LINK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8,
             "uploadThroughput": 750e3 / 8}
FAST_LINK = {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}
MIB = 1048576
IDLE_SECONDS = 4


def press(driver, code):
    for kind in ("keydown", "keyup"):
        driver.execute_script("window.dispatchEvent(new KeyboardEvent(arguments[0],"
                              " {code: arguments[1], key: arguments[1].slice(-1).toLowerCase()}))",
                              kind, code)
        time.sleep(0.05)


def fresh_load(driver, url, link=None):
    """Loads the page afresh (over `link`, when given) and returns the time of its first
    frame, in seconds. The page before it is left on an open link and given a moment, so
    what it was still fetching (the sounds) does not share the next load's link."""
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", FAST_LINK)
    driver.get("about:blank")
    time.sleep(0.5)
    if link:
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", link)
    driver.get(url)
    web_test.wait_for(driver, "window.Module && Module.tandemFirstFrameAt > 0", 120,
                      "the first frame")
    return driver.execute_script("return Module.tandemFirstFrameAt") / 1000


def fetched_before_first_frame(driver):
    """(path, bytes as sent) of every file of the page that arrived before the first frame,
    each once (without the browser's cache, a picture the page names twice comes twice)."""
    return sorted(driver.execute_script("""
        const first = Module.tandemFirstFrameAt, out = {};
        const all = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
        for (const e of all)
          if (e.responseEnd <= first && new URL(e.name).origin === location.origin)
            out[new URL(e.name).pathname] = e.encodedBodySize;
        return out;""").items())


def gzipped_size(site, path):
    relative = urllib.parse.unquote(path).lstrip("/") or "index.html"
    with open(os.path.join(site, relative), "rb") as f:
        return len(gzip.compress(f.read(), 9))


def first_frames(driver, url, loads, link):
    try:
        return [fresh_load(driver, url, link) for _ in range(loads)]
    finally:
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", FAST_LINK)


def main_thread_per_frame(driver, seconds):
    """The page's main-thread busy time per 1/60 s over `seconds`, in ms, and the game's frames
    run and drawn a second meanwhile (a drawn frame is presented: under a software rasteriser
    the page then waits for the whole picture)."""
    def metrics():
        found = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        frames = driver.execute_script("return Module.tandemFrames || {run: 0, drawn: 0}")
        return dict({m["name"]: m["value"] for m in found}, **frames)
    before = metrics()
    time.sleep(seconds)
    after = metrics()
    busy = after["TaskDuration"] - before["TaskDuration"]
    elapsed = after["Timestamp"] - before["Timestamp"]
    return (1000 * busy / (elapsed * 60), (after["run"] - before["run"]) / elapsed,
            (after["drawn"] - before["drawn"]) / elapsed)


def report_load(driver, site, url, loads):
    fresh_load(driver, url)
    files = fetched_before_first_frame(driver)
    sent = sum(size for _, size in files)
    packed = sum(gzipped_size(site, path) for path, _ in files)
    for path, size in files:
        print("  before the first frame: %-14s %8d bytes sent, %8d gzipped"
              % (path.lstrip("/") or "/", size, gzipped_size(site, path)))
    print("bytes before the first frame: %.2f MiB gzipped (goal at most 1.0 MiB: %s), "
          "%.2f MiB as sent" % (packed / MIB, "met" if packed <= MIB else "NOT met", sent / MIB))

    here = first_frames(driver, url, loads, FAST_LINK)
    print("first frame here: median %.3f s over %d loads (min %.3f, max %.3f; goal under 1.5 s: %s)"
          % (statistics.median(here), loads, min(here), max(here),
             "met" if statistics.median(here) < 1.5 else "NOT met"))
    slow = first_frames(driver, url, max(3, loads // 3), SLOW_LINK)
    print("first frame on a slow phone link (1.6 Mbit/s, 150 ms): median %.2f s over %d loads "
          "(min %.2f, max %.2f; goal within 4 s: %s)"
          % (statistics.median(slow), len(slow), min(slow), max(slow),
             "met" if statistics.median(slow) <= 4 else "NOT met"))


def report_idle(driver, url):
    driver.execute_script("localStorage.clear()")
    driver.get(url)
    web_test.wait_for(driver, "window.tandemReady === true", 90, "the first frame")
    time.sleep(8)  # past the splash, on the home page
    gaps = "Module.tandemAudio.gaps || 0"
    before = driver.execute_script("return " + gaps)
    home = main_thread_per_frame(driver, IDLE_SECONDS)
    web_test.tap(driver, *web_test.PLAY_BUTTON)
    time.sleep(6)  # the cover, the board and its turn-in
    level = main_thread_per_frame(driver, IDLE_SECONDS)
    breaks = driver.execute_script("return " + gaps) - before
    # The same level for a player who has had its lessons: nothing on it animates until the
    # control hint comes back after a while without input.
    driver.execute_script("localStorage.clear(); localStorage.setItem(arguments[0],"
                          " JSON.stringify({TipsSeen: 'i:15'}))", web_test.STORE_ITEM)
    driver.get(url)
    web_test.play_from_menu(driver, "the first frame")
    time.sleep(2)
    before = driver.execute_script("return " + gaps)
    still = main_thread_per_frame(driver, IDLE_SECONDS)
    breaks += driver.execute_script("return " + gaps) - before
    for where, (value, run, drawn) in (("on the home page", home),
                                       ("in a level at rest, its lesson looping", level),
                                       ("in a level at rest, its lessons seen", still)):
        print("idle main-thread time %s: %.2f ms per frame (goal at most 2 ms: %s); "
              "%.0f game frames a second, %.0f of them drawn"
              % (where, value, "met" if value <= 2 else "NOT met", run, drawn))
    print("breaks in the music meanwhile: %d (goal 0)" % breaks)


def report_moves(driver, url, moves):
    driver.execute_script("localStorage.clear()")
    driver.get(url)
    web_test.play_from_menu(driver, "the first frame")
    frames = []
    for move in moves:
        driver.execute_script("Module.tandemFrameLog = []")
        press(driver, KEYS[move])
        time.sleep(1.0)
        frames += driver.execute_script(
            "const l = Module.tandemFrameLog; Module.tandemFrameLog = null; return l;")
    time.sleep(3)  # the victory pause, then the win is saved
    if web_test.stored(driver).get("Meadow1") != "i:%d" % len(moves):
        web_test.fail("the key presses did not win the first level: the frames timed are "
                      "not of moves (%r)" % web_test.stored(driver))
    frames.sort()
    median = statistics.median(frames)
    print("frame processor time while a pawn moves: median %.2f ms, 95th percentile %.2f ms, "
          "max %.2f ms over %d frames (goal under 4 ms for the median: %s)"
          % (median, frames[int(len(frames) * 0.95)], frames[-1], len(frames),
             "met" if median < 4 else "NOT met"))


def main():
    if len(sys.argv) < 4:
        web_test.fail(__doc__)
    site, binary, content = sys.argv[1:4]
    loads = int(sys.argv[4]) if len(sys.argv) > 4 else 10
    moves = web_test.solution(binary, content)
    server = web_test.serve(site)
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    driver = web_test.browser(tempfile.mkdtemp(prefix="tandem-bench-"))
    try:
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Performance.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        report_load(driver, site, url, loads)
        report_idle(driver, url)
        report_moves(driver, url, moves)
    finally:
        driver.quit()
        server.shutdown()


if __name__ == "__main__":
    main()
