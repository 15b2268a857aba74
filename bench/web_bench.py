#!/usr/bin/env python3
"""The browser build's benchmarks in headless Chromium on this machine, served from 127.0.0.1:
- time from navigation to the first drawn frame, median of LOADS fresh loads without the
  browser's cache (goal: under 1.5 s);
- the processor time of a frame (Engine::Frame with its drawing calls) while a pawn moves,
  over the first level's solution played with the keyboard (goal: under 4 ms).

usage: web_bench.py BUILD_WEB_DIR TANDEM_BINARY CONTENT_DIR [LOADS]
(the download sizes are printed by `make web`.)
"""
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import web_test  # noqa: E402  (the test's server, browser and solver helpers)

KEYS = {"R+": "KeyE", "R-": "KeyD", "B+": "KeyQ", "B-": "KeyA"}  # the keyboard scheme


def press(driver, code):
    for kind in ("keydown", "keyup"):
        driver.execute_script("window.dispatchEvent(new KeyboardEvent(arguments[0],"
                              " {code: arguments[1], key: arguments[1].slice(-1).toLowerCase()}))",
                              kind, code)
        time.sleep(0.05)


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
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        firsts = []
        for _ in range(loads):
            driver.get("about:blank")
            driver.get(url)
            web_test.wait_for(driver, "window.Module && Module.tandemFirstFrameAt > 0", 60,
                              "the first frame")
            firsts.append(driver.execute_script("return Module.tandemFirstFrameAt") / 1000)
        print("navigation to the first drawn frame: median %.3f s over %d loads "
              "(min %.3f, max %.3f; goal under 1.5 s)"
              % (statistics.median(firsts), loads, min(firsts), max(firsts)))

        driver.execute_script("localStorage.clear()")
        driver.get(url)
        web_test.play_from_menu(driver, "the first frame")
        frames = []
        for move in moves:
            driver.execute_script("Module.tandemFrameLog = []")
            press(driver, KEYS[move])
            time.sleep(1.0)
            frames += driver.execute_script("const l = Module.tandemFrameLog; Module.tandemFrameLog = null; return l;")
        time.sleep(3)  # the victory pause, then the win is saved
        if web_test.stored(driver).get("Meadow1") != "i:%d" % len(moves):
            web_test.fail("the key presses did not win the first level: the frames timed are "
                          "not of moves (%r)" % web_test.stored(driver))
        frames.sort()
        print("frame processor time while a pawn moves: median %.2f ms, 95th percentile %.2f ms, "
              "max %.2f ms over %d frames (goal under 4 ms)"
              % (statistics.median(frames), frames[int(len(frames) * 0.95)], frames[-1], len(frames)))
    finally:
        driver.quit()
        server.shutdown()


if __name__ == "__main__":
    main()
